/*
 * Appends each request to a list instead of speaking, after checking the available voices.
 */
#include "platform/services/RecordingSpeech.h"

namespace Orvane {

void RecordingSpeech::Speak(std::string_view text, std::string_view language) {
    const std::string code(language);
    // "pt_BR" is also served by a voice for "pt"; a code without an underscore is simply looked up
    // whole twice.
    if (limited_ && !voices_.count(code) && !voices_.count(code.substr(0, code.find('_')))) return;
    records_.push_back({SpeechRecord::Action::Speak, std::string(text), code});
}

void RecordingSpeech::Stop() { records_.push_back({SpeechRecord::Action::Stop, {}, {}}); }

}  // namespace Orvane
