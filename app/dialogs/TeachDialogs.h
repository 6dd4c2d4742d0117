#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// The teaching screen, a full-screen dialog ("TeachDialog"; its offer is one
// of ShellDialogs). Node names are in docs/automation.md.
class TeachDialogs {
public:
    TeachDialogs() = delete;

    // The card of a digit is 260 x 128 units: two fit across a phone held
    // upright (the home screen's canvas is 567 units across on a 390x844
    // phone), four across a tablet held sideways.
    static constexpr float CARD_WIDTH = 260.0f;
    static constexpr float CARD_HEIGHT = 128.0f;

    static std::unique_ptr<Node> Teach();
    // "MisreadDialog": the child's drawing ("MisreadDrawing") beside the printed
    // digit ("MisreadDigit"), a title asking, "NoButton" and "YesButton".
    static std::unique_ptr<Node> Misread();
};

}  // namespace Orvane
