#pragma once

#include "app/AppScenes.h"
#include "platform/ScopedServices.h"
#include "platform/Stage.h"

namespace Orvane {

class AudioDevice;
class UrlOpener;

// How every runtime starts the app: the runtime's audio device and URL opener
// become those services, the scenes are registered and the first one is queued
// (it is built at the start of the first frame). Install the other services
// before, build this before handing GetStage() to the runtime; the two services
// are put back once the stage has gone.
class AppStartup {
public:
    AppStartup(AudioDevice& audio, UrlOpener& urls, SceneIndex first);
    AppStartup(const AppStartup&) = delete;
    AppStartup& operator=(const AppStartup&) = delete;

    Stage& GetStage() { return stage_; }

private:
    ScopedServices runtimeServices_;  // declared first: outlives the stage's components
    Stage stage_;
};

}  // namespace Orvane
