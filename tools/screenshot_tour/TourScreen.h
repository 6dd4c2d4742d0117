#pragma once

#include "TourShot.h"

#include "app/AppStartup.h"
#include "platform/core/ManualWallClock.h"
#include "platform/core/Result.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/core/Vector2.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PrefixedLearnerStores.h"
#include "platform/services/ScopedServices.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Orvane {

// One shot of the tour on the headless runtime, as a first launch would show
// it: fresh services (preferences in memory only, a fixed day, a fixed seed),
// the app started on the shot's scene, prepared and settled.
class TourScreen {
public:
    // A screen a picture is taken on: its logical size and its pixel density.
    struct Screen {
        Vector2 size;
        float pixelRatio = 1.0f;
    };

    // language: a catalogue's code ("de"); empty for English.
    static Result<std::unique_ptr<TourScreen>> Show(const TourShot& shot, const Screen& screen,
                                                    const std::filesystem::path& resources,
                                                    const std::string& language = "");
    // The packaged catalogue whose texts run longest, where texts are likeliest not to fit.
    static std::string LongestLanguage(const std::filesystem::path& resources);

    HeadlessRuntime& Runtime() { return runtime_; }
    Stage& GetStage() { return app_->GetStage(); }

private:
    TourScreen(const Screen& screen, const std::filesystem::path& resources, const CipherSettings& settings);

    FileResourceReader reader_;
    MemoryPreferencesStore store_;
    PrefixedLearnerStores learnerStores_{store_};  // learners as on the web, in the same store
    ManualWallClock clock_;
    SeededRandomSource random_{1};
    OpenSslStringCipher cipher_;
    HeadlessRuntime runtime_;
    ScopedServices services_;
    std::unique_ptr<AppStartup> app_;
};

}  // namespace Orvane
