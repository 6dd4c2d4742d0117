#pragma once

#include <string_view>

namespace Orvane {

// Reads texts aloud to a child who cannot read yet, in the current language,
// through the platform's voice. On by default ("read_aloud"); the sound
// setting silences it too. Saying something replaces what was being said.
class ReadAloud {
public:
    static constexpr std::string_view ENABLED_KEY = "read_aloud";

    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    // Says the text when reading aloud and sound are on and a voice is installed.
    static void Say(std::string_view text);
    // Says a word that stands in for a recorded sound (the praise outside the
    // recordings' language): the sound setting silences it, the read-aloud
    // switch does not. False when the runtime has no voice to say it with.
    static bool SayInPlaceOfSound(std::string_view text);
    // Stops what is being said (a screen left, sound switched off).
    static void Stop();
};

}  // namespace Orvane
