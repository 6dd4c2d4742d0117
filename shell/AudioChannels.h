#pragma once

#include "platform/services/AudioDevice.h"

#include <memory>
#include <string_view>

namespace Orvane {

// Channels for the players from the runtime's audio device.
class AudioChannels {
public:
    AudioChannels() = delete;

    // A new channel, or null (with a log line naming the player) when the
    // runtime installed no audio device: the player then stays silent.
    static std::unique_ptr<AudioChannel> Open(std::string_view player);
};

}  // namespace Orvane
