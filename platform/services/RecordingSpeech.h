#pragma once

#include "platform/services/Speech.h"

#include <set>
#include <string>
#include <vector>

namespace Orvane {

// What a recording voice was asked to say, in order.
struct SpeechRecord {
    enum class Action { Speak, Stop };
    Action action = Action::Speak;
    std::string text;      // empty for Stop
    std::string language;  // empty for Stop
};

// The headless runtime's voice: says nothing and keeps what it would have
// said, for tests and automation (the speech log). It has a voice for every
// language unless given the list of those it has; a text in any other is
// dropped unrecorded, as a device without that voice stays silent.
class RecordingSpeech final : public Speech {
public:
    RecordingSpeech() = default;
    explicit RecordingSpeech(std::set<std::string> voices) : voices_(std::move(voices)), limited_(true) {}

    void Speak(std::string_view text, std::string_view language) override;
    void Stop() override;
    const std::vector<SpeechRecord>& Records() const { return records_; }

private:
    std::set<std::string> voices_;
    bool limited_ = false;
    std::vector<SpeechRecord> records_;
};

}  // namespace Orvane
