#include "app/AppStartup.h"

namespace Orvane {
namespace {

Services::Set WithRuntime(AudioDevice& audio, UrlOpener& urls) {
    Services::Set set = Services::Current();
    set.audio = &audio;
    set.urlOpener = &urls;
    return set;
}

}  // namespace

AppStartup::AppStartup(AudioDevice& audio, UrlOpener& urls, SceneIndex first)
    : runtimeServices_(WithRuntime(audio, urls)) {
    RegisterScenes(stage_);
    stage_.LoadScene(static_cast<int>(first));
}

}  // namespace Orvane
