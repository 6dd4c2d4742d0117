#pragma once

#include "platform/services/AudioDevice.h"

namespace Orvane {

// Audio channels on WebAudio. Browsers keep sound suspended until the user
// touches the page; the device resumes it on the first touch, click or key.
// Until then a playing clip waits and starts with the resume, while one-shot
// effects are dropped (they would all burst out at once). Clips are decoded
// once from the packaged files and shared by every channel.
class WebAudioDevice final : public AudioDevice {
public:
    WebAudioDevice();
    std::unique_ptr<AudioChannel> CreateChannel() override;
};

}  // namespace Orvane
