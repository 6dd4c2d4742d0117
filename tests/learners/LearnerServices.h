#pragma once

#include "app/AppStartup.h"
#include "course/CPlayerPrefs.h"
#include "learners/Learners.h"
#include "learners/StoredValues.h"
#include "platform/core/Log.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PrefixedLearnerStores.h"
#include "platform/services/ScopedServices.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Orvane {

// Every key of a store with its value, kind included.
inline std::map<std::string, StoredValue> Contents(const PreferencesStore& store) {
    std::map<std::string, StoredValue> contents;
    for (const std::string& key : store.Keys())
        if (std::optional<StoredValue> value = StoredValues::Read(store, key)) contents.emplace(key, *value);
    return contents;
}

// A device whose learners live in one store in memory beside its own keys, as
// on the web, with the real cipher and the packaged resources; the app's
// shared keys. Learners::Start is the test's to call.
class LearnerServices : public ::testing::Test {
protected:
    LearnerServices() {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
    }
    ~LearnerServices() override {
        Learners::Stop();
        SetLogSink(previousSink_);
    }

    void Start() { Learners::Start(AppStartup::DeviceKeys()); }
    // The store of a learner as the runtime keeps it (not through the app's store).
    std::map<std::string, StoredValue> StoreOf(const std::string& id) {
        return Contents(*stores.Open(id).preferences);
    }

    LogSink previousSink_ = SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    std::vector<std::string> logLines;
    MemoryPreferencesStore device;
    PrefixedLearnerStores stores{device};
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    OpenSslStringCipher cipher{CipherSettings::Load(resources).Value().cipherSalt};
    ScopedServices services{
        {.preferences = &device, .resources = &resources, .cipher = &cipher, .learnerStores = &stores}};
};

}  // namespace Orvane
