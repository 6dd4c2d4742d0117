#pragma once

namespace Orvane {

// What happens to the current dialog when another one is shown.
enum class DialogShow {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,  // the new one is destroyed unshown if a dialog is current
    REPLACE_CURRENT = 1,              // the current one closes with its animation
    STACK_CURRENT = 2,                // the current one is hidden at once and comes back later
    SHOW_PREVIOUS = 3,                // brings a stacked dialog back (the controller's own use)
    OVER_CURRENT = 4,                 // the current one stays on screen underneath
};

}  // namespace Orvane
