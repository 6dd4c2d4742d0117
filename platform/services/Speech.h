#pragma once

#include <string_view>

namespace Orvane {

// The platform's own text-to-speech. Speak hands the text over and returns at
// once (the voice reads it while frames go on), replacing whatever was being
// said; digits are left to the voice, which reads them in its language. With
// no voice for the language nothing is said and nothing is reported: a
// child is never told that the device lacks a voice.
class Speech {
public:
    virtual ~Speech() = default;
    // language: a code such as "de" or "fr_CA".
    virtual void Speak(std::string_view text, std::string_view language) = 0;
    virtual void Stop() = 0;
};

}  // namespace Orvane
