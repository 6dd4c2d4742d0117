// A packaged sound, as a damaged package may hold it: the bytes go to the
// checks and the decoder the native app loads its clips with (SoundFile, then
// SDL_mixer for WAV and Ogg), as it calls them, and decode or are refused
// without a fault, a leak or a huge allocation.
#include "fuzz/FuzzInput.h"
#include "platform/desktop/SoundFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool opened = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
            std::abort();
        Mix_Init(MIX_INIT_OGG);
        return true;
    }();
    (void)opened;
    // As SdlAudioDevice loads a clip.
    if (!SoundFile::Fault(Fuzz::Text(data, size)).empty()) return 0;
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!source) return 0;  // no bytes
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0)) Mix_FreeChunk(chunk);
    SDL_RWclose(source);
    return 0;
}
