#pragma once

#include <string_view>

namespace Orvane {

// Wrong digits that were more likely misread than mistaken, counted per digit
// the answer needed, in the learner's store under KEY. A wrong digit is close
// when the drawing's score for the digit read beat its score for the digit
// needed by less than CLOSE_BOUND: over the handwriting data's writer folds
// that lets 1 real mistake in 312 pass and catches 41 % of misreads
// (docs/recognizer.md). Needing OFFER_AFTER close misreads of one digit before
// the child is asked keeps a real mistake from ever being learned alone.
class MisreadTally {
public:
    static constexpr std::string_view KEY = "close_misreads";
    static constexpr float CLOSE_BOUND = 10.0f;
    static constexpr int OFFER_AFTER = 2;

    static bool IsClose(float closeness) { return closeness < CLOSE_BOUND; }
    // Counts one close misread of `needed`; true when it is that digit's
    // OFFER_AFTER-th, and then its count starts again.
    static bool Count(int needed);
    // The close misreads of `needed` counted so far.
    static int Counted(int needed);
};

}  // namespace Orvane
