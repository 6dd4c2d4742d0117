#pragma once

#include "platform/services/Speech.h"

namespace Orvane {

// Speech through the browser's Web Speech API (speechSynthesis), whose voices
// phones and tablets bring for their languages. speak() queues the utterance
// and returns; a language without a voice, or a browser without the API,
// stays silent. The page's probe (orvaneProbe) is not involved: a test
// installs its own speechSynthesis before the page loads.
class WebSpeech final : public Speech {
public:
    WebSpeech();
    void Speak(std::string_view text, std::string_view language) override;
    void Stop() override;
};

}  // namespace Orvane
