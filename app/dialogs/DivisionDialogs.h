#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Orvane {

// Templates of the settings dialog and of the division style question: two
// option cards, each a worked example of one written form. Node names (the
// automation contract): "DivOption0" (long division), "DivOption1" (bracket
// division), "Tick0", "Tick1" (settings only), "CloseButton".
class DivisionDialogs {
public:
    DivisionDialogs() = delete;

    static std::unique_ptr<Node> Settings();
    static std::unique_ptr<Node> DivOption();
};

}  // namespace Orvane
