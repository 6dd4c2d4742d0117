/*
 * Opens a channel on the current audio device; without a device it logs the player's name and
 * returns null, which callers must check.
 */
#include "shell/AudioChannels.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"

#include <string>

namespace Orvane {

std::unique_ptr<AudioChannel> AudioChannels::Open(std::string_view player) {
    if (AudioDevice* device = Services::Current().audio) return device->CreateChannel();
    Log(std::string(player) + ": no audio device installed, playing nothing");
    return nullptr;
}

}  // namespace Orvane
