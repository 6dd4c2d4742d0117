#pragma once

namespace Orvane {

class Analytics;
class AudioDevice;
class FileExchange;
class LearnerStores;
class PracticeHistory;
class PreferencesStore;
class RandomSource;
class ResourceReader;
class RewardedVideoService;
class Speech;
class StringCipher;
class UrlOpener;
class WallClock;
class WebRequest;

// The process-wide platform services. A runtime installs its set at start
// (before the application is built) and keeps the objects alive until it
// ends; tests install doubles with ScopedServices. The registry never owns
// what it points to.
class Services {
public:
    struct Set {
        PreferencesStore* preferences = nullptr;
        ResourceReader* resources = nullptr;
        WallClock* clock = nullptr;
        RandomSource* random = nullptr;
        StringCipher* cipher = nullptr;
        AudioDevice* audio = nullptr;
        WebRequest* webRequest = nullptr;
        UrlOpener* urlOpener = nullptr;
        Analytics* analytics = nullptr;
        // Optional: without it no video is ever ready.
        RewardedVideoService* rewardedVideos = nullptr;
        // Optional: without it nothing is ever said aloud.
        Speech* speech = nullptr;
        // Optional: without it the app has one learner, kept in `preferences`.
        LearnerStores* learnerStores = nullptr;
        // The current learner's finished lessons; optional (kept in memory without it).
        PracticeHistory* history = nullptr;
        // Optional: without it nothing can be exported or imported.
        FileExchange* files = nullptr;
    };

    // Replaces the installed set; returns the one it replaced.
    static Set Install(const Set& set);
    static const Set& Current();

    // The installed service. One the runtime did not install is fatal in every
    // build: a log line naming it, then abort.
    static PreferencesStore& Preferences();
    static ResourceReader& Resources();
    static WallClock& Clock();
    static RandomSource& Random();
    static StringCipher& Cipher();
    static AudioDevice& Audio();
    static WebRequest& Web();
    static UrlOpener& Urls();
    // The installed event log, or a process-wide one in memory when the runtime
    // installed none (headless runs, tests that do not look at events).
    static Analytics& EventLog();
    // The current learner's practice history, or a process-wide one in memory
    // when the runtime installed none.
    static PracticeHistory& History();
};

}  // namespace Orvane
