/*
 * Opens the mixer output, or a silent device when that fails, and keeps one cache of decoded clips
 * for the whole device. Channels are created with a reference to the device; the chunks Clip
 * returns stay owned by the cache until the destructor frees them.
 */
#include "platform/native/SdlAudioDevice.h"

#include "platform/core/Log.h"
#include "platform/native/SdlAudioChannel.h"
#include "platform/services/SilentAudioDevice.h"

#include <SDL.h>

namespace Orvane {

std::unique_ptr<AudioDevice> SdlAudioDevice::Open(const std::filesystem::path& resourceRoot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log(std::string("SdlAudioDevice: no audio output (") + SDL_GetError() + "), sounds stay silent");
        return std::make_unique<SilentAudioDevice>();
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(VOICES);
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<AudioDevice>(new SdlAudioDevice(resourceRoot));
}

SdlAudioDevice::SdlAudioDevice(std::filesystem::path resourceRoot) : root_(std::move(resourceRoot)) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Voices stop before the chunks they play are freed, and the chunks go while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioChannel> SdlAudioDevice::CreateChannel() {
    return std::make_unique<SdlAudioChannel>(*this);
}

Mix_Chunk* SdlAudioDevice::Clip(std::string_view name) {
    auto found = clips_.find(name);
    if (found != clips_.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    bool packaged = false;
    // An .ogg wins over a .wav of the same name; if it cannot be decoded, the .wav is not tried.
    for (const char* extension : {".ogg", ".wav"}) {
        const std::filesystem::path file = root_ / "sounds" / (std::string(name) + extension);
        if (!std::filesystem::exists(file)) continue;
        packaged = true;
        chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) Log("SdlAudioDevice: " + file.string() + ": cannot decode (" + Mix_GetError() + ")");
        break;
    }
    if (!packaged)
        Log("SdlAudioDevice: no clip \"" + std::string(name) + "\" in " + (root_ / "sounds").string());
    // Null is cached too, so a failed clip is not searched for again.
    clips_.emplace(std::string(name), chunk);
    return chunk;
}

}  // namespace Orvane
