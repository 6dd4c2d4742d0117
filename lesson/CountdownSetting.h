#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// The grown-up's choice of how the lesson's countdown runs, kept in the
// learner's store: normal, relaxed (every allowance doubled) or off (no bar, and every
// right answer scores as if it had been given at once, so the stars measure
// right answers alone).
class CountdownSetting {
public:
    enum Mode { Normal = 0, Relaxed = 1, Off = 2 };
    static constexpr int MODE_COUNT = 3;
    static constexpr std::string_view KEY = "countdown";

    // The stored mode; Normal when none is stored or the value is not a mode.
    static Mode Get();
    static void Set(Mode mode);
    // The mode after `mode` in the order normal, relaxed, off, normal ...
    static Mode Next(Mode mode);
    // How many times the usual allowance a question gets.
    static int AllowanceFactor(Mode mode);
    // "Countdown: normal", "Countdown: relaxed" or "Countdown: off".
    static std::string Label(Mode mode);
};

}  // namespace Orvane
