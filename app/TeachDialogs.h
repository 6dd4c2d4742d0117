#pragma once

#include "platform/Node.h"

#include <memory>

namespace Orvane {

// The teaching screen, a full-screen dialog ("TeachDialog"; its offer is one
// of ShellDialogs). Node names are in docs/automation.md.
class TeachDialogs {
public:
    TeachDialogs() = delete;

    // The card of a digit is 276 x 128 units: two fit across a phone held
    // upright (585 units), four across a tablet held sideways.
    static constexpr float CARD_WIDTH = 276.0f;
    static constexpr float CARD_HEIGHT = 128.0f;

    static std::unique_ptr<Node> Teach();
};

}  // namespace Orvane
