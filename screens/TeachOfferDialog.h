#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/YesNoDialog.h"

#include <string>

namespace Orvane {

// The offer to teach the app the learner's writing, made on the home screen:
// on the learner's first start (before any points), and once more after the
// first finished lesson if the answer was "Later". Yes opens the teaching
// screen, Later just closes; the settings reach that screen at any time.
class TeachOfferDialog final : public Cloneable<TeachOfferDialog, YesNoDialog> {
public:
    static constexpr const char* OFFERED_AT_START_KEY = "teach_offered_at_start";
    static constexpr const char* OFFERED_KEY = "teach_offered";  // after a lesson: the last offer

    // Scene data: the message on a first start; the template's own is the one after a lesson.
    std::string firstStartMessage;

    // Whether this run of the app makes a first start's offer: not when a
    // launch option or a script chose what comes first (AppStartup sets it).
    static inline bool offerOnFirstStart = true;

    // Nothing taught yet, the offer after a lesson never made, and either a
    // lesson has been finished with a right answer (the total score is above
    // 0) or it is a first start whose offer was not made yet (and this run
    // makes it).
    static bool IsDue();
    // Shows the offer when it is due and no other dialog is open.
    static void OfferIfDue();

    // Takes the first start's message before any points, and records which offer was made.
    void Show() override;

protected:
    void Start() override;
};

}  // namespace Orvane
