#pragma once

#include "app/AppScenes.h"
#include "learners/Learners.h"
#include "platform/scene/Stage.h"
#include "platform/services/ScopedServices.h"
#include "platform/videos/BuiltInRewardedVideos.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Orvane {

class AudioDevice;
class UrlOpener;

// How every runtime starts the app: the runtime's audio device and URL opener
// become those services, the learners' stores of the runtime are installed
// behind the preferences store (Learners::Start), the app's own reward clips
// the rewarded videos (unless a provider is installed already: a test's), the scenes are
// registered and the first one is queued (it is built at the start of the
// first frame). Install the other services before, build this before handing
// GetStage() to the runtime; the services are put back once the stage has gone.
class AppStartup {
public:
    // How the app was started: Plain as a child starts it; Shaped when a
    // launch option or a script chose what comes first (a dialog, automation).
    // Only a plain start on the home screen makes a first start's teaching
    // offer: never one a child did not start into, nor one in front of a script.
    enum class Launch { Plain, Shaped };

    AppStartup(AudioDevice& audio, UrlOpener& urls, SceneIndex first, Launch launch = Launch::Plain);
    AppStartup(const AppStartup&) = delete;
    AppStartup& operator=(const AppStartup&) = delete;

    Stage& GetStage() { return stage_; }

    // For a start straight into a lesson (a launch option, a page parameter):
    // "TOPIC:N" (a topic id of the catalogue, a colon, one of its lesson
    // indexes from 0) becomes the current lesson as the lesson list would make
    // it. Nothing, and nothing changed, for any other text.
    static std::optional<SceneIndex> OpenLesson(std::string_view lesson);

    // The keys every learner of the device shares: sound, music, language,
    // reading aloud, the rating prompt and the stored remote configuration.
    static Learners::SharedKeys DeviceKeys();

private:
    // The learners' stores installed for the app's life (Learners::Start), put back once the stage has gone.
    class LearnersRun {
    public:
        LearnersRun();
        ~LearnersRun();
        LearnersRun(const LearnersRun&) = delete;
        LearnersRun& operator=(const LearnersRun&) = delete;
    };

    ScopedServices runtimeServices_;  // declared first: outlives the stage's components
    LearnersRun learners_;            // the stage's components write to the learner's store
    Stage stage_;
    std::unique_ptr<Node> clipTemplate_;
    BuiltInRewardedVideos clipVideos_;
    ScopedServices videoService_;
};

}  // namespace Orvane
