#pragma once

#include "platform/services/Speech.h"

#include <memory>
#include <string>

namespace Orvane {

// Speech through speech-dispatcher, the Linux desktop's speech service. The
// connection is opened and the installed voices' languages listed on a thread
// of their own from the start: with espeak-ng that list holds thousands of
// voices and takes about a second, which neither a frame nor the app's exit
// may wait for. What is said before the connection is ready is said as soon
// as it is (the latest message only). A message is handed to the service,
// which speaks on its own. Without the service, or without a voice for the
// language, nothing is said.
class SpeechDispatcherSpeech final : public Speech {
public:
    SpeechDispatcherSpeech();
    ~SpeechDispatcherSpeech() override;
    SpeechDispatcherSpeech(const SpeechDispatcherSpeech&) = delete;
    SpeechDispatcherSpeech& operator=(const SpeechDispatcherSpeech&) = delete;

    // Waits for the connection; false without the service.
    bool Connected();
    void Speak(std::string_view text, std::string_view language) override;
    void Stop() override;

private:
    // What the opening thread and the app share; the thread keeps it alive
    // when the app ends first.
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Orvane
