#pragma once

#include "platform/services/Speech.h"

#include <memory>
#include <set>
#include <string>

namespace Orvane {

// Speech through speech-dispatcher, the Linux desktop's speech service. The
// connection is opened once at start (before the first frame, so a slow
// start of the service never costs one); a message is then handed to the
// service, which speaks on its own. Without the service, or without a voice for
// the language, nothing is said.
class SpeechDispatcherSpeech final : public Speech {
public:
    SpeechDispatcherSpeech();
    ~SpeechDispatcherSpeech() override;
    SpeechDispatcherSpeech(const SpeechDispatcherSpeech&) = delete;
    SpeechDispatcherSpeech& operator=(const SpeechDispatcherSpeech&) = delete;

    bool Connected() const { return connection_ != nullptr; }
    void Speak(std::string_view text, std::string_view language) override;
    void Stop() override;

private:
    // The library's connection (an unnamed struct, so held behind our own).
    struct Connection;
    std::unique_ptr<Connection> connection_;
    std::set<std::string> languages_;  // of the installed voices, "de", "en"
    std::string current_;              // the language set on the connection
};

}  // namespace Orvane
