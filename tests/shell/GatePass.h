#pragma once

#include "shell/GrownUpGate.h"
#include "shell/HoldButton.h"

#include <gtest/gtest.h>

#include <string>

namespace Orvane {

// A grown-up at the gate: holds its button `seconds` (advancing the stage
// with `run`), then types `answer` (the right product when empty) and
// presses OK.
template <class Run>
void AnswerGate(GrownUpGate& gate, Run run, float seconds, std::string answer = "") {
    ASSERT_TRUE(gate.hold);
    gate.hold->OnPointerDown({});
    run(seconds);
    gate.hold->OnPointerUp({});
    if (!gate.questionStep || !gate.questionStep->ActiveSelf()) return;
    if (answer.empty()) answer = std::to_string(gate.first * gate.second);
    for (char digit : answer) gate.keypad->Press(std::string(1, digit));
    gate.okButton->onClick();
}

}  // namespace Orvane
