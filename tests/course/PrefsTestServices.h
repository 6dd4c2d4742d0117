#pragma once

#include "course/CPlayerPrefs.h"
#include "platform/core/Log.h"
#include "platform/core/ManualWallClock.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {

// A fixture with an in-memory store, a manual clock, the packaged resources
// and the real cipher installed; CPlayerPrefs starts with both switches off
// and the packaged salt. Log lines are captured.
class PrefsTestServices : public ::testing::Test {
protected:
    PrefsTestServices()
        : previousSink_(SetLogSink([this](std::string_view line) { logLines.emplace_back(line); })) {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
        CPlayerPrefs::setSalt(PackagedSettings().salt);
    }
    ~PrefsTestServices() override {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
        SetLogSink(previousSink_);
    }

    static CipherSettings PackagedSettings() {
        Result<CipherSettings> settings = CipherSettings::Load(FileResourceReader(ORVANE_RESOURCE_DIR));
        EXPECT_TRUE(settings.Ok());
        return settings.ValueOr({});
    }

    std::vector<std::string> logLines;
    MemoryPreferencesStore store;
    ManualWallClock clock{1'766'500'000.0};
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    OpenSslStringCipher cipher{PackagedSettings().cipherSalt};

private:
    LogSink previousSink_;
    ScopedServices services_{
        {.preferences = &store, .resources = &resources, .clock = &clock, .cipher = &cipher}};
};

}  // namespace Orvane
