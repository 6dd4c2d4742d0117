#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// Templates of the grown-up gate and of the grown-ups' settings behind it.
// Node names (the automation contract) are listed in docs/automation.md.
class GrownUpDialogs {
public:
    GrownUpDialogs() = delete;

    // "GrownUpGate": the hold step ("HoldStep" with "HoldButton" and its
    // "HoldRing"), then the question step ("QuestionStep": "Question", the
    // "Answer", the keys "Key_0".."Key_9", "EraseKey" and "GateOkButton").
    static std::unique_ptr<Node> Gate();
    // "GrownUpsDialog": "CountdownButton", "VideoToggle", "GiftToggle", "LearnersButton", "ReportButton".
    static std::unique_ptr<Node> GrownUps();
};

}  // namespace Orvane
