#include "app/AppStartup.h"

namespace Orvane {
namespace {

Services::Set WithAudio(AudioDevice& audio) {
    Services::Set set = Services::Current();
    set.audio = &audio;
    return set;
}

}  // namespace

AppStartup::AppStartup(AudioDevice& audio, SceneIndex first) : audio_(WithAudio(audio)) {
    RegisterScenes(stage_);
    stage_.LoadScene(static_cast<int>(first));
}

}  // namespace Orvane
