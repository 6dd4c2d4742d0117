#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "recognition/NumberData.h"
#include "recognition/OwnPatterns.h"
#include "screens/TeachBox.h"
#include "shell/Dialog.h"

#include <array>
#include <vector>

namespace Orvane {

// "Teach me your writing": the child writes each digit once into a box of the
// answer box's size, beside a picture of the digit. Each drawing is read with
// the packaged patterns: a right reading earns a tick; another reading keeps
// the drawing but invites the child to write it again, except that a first
// drawing both readers are sure is another digit is not kept until written
// again (an odd drawing taught would make the boxes read worse; written the
// same way twice, it is the child's hand and is kept). Done saves the
// drawings as the learner's own patterns (OwnPatterns::FromDrawing: each as
// written and slanted); digits not written keep what they had.
class TeachDialog final : public Cloneable<TeachDialog, Dialog> {
public:
    static constexpr int DIGITS = 10;
    // Tuning: the drawings kept per digit (the latest ones; a store read keeps
    // no more), and whether a drawing read as another digit asks to be written again.
    static constexpr int DRAWINGS_PER_DIGIT = OwnPatterns::TAUGHT_PER_DIGIT;
    static constexpr bool ASK_AGAIN_WHEN_MISREAD = true;
    static constexpr int NOT_WRITTEN = -2;

    TeachDialog() { readings_.fill(NOT_WRITTEN); }

    // Scene data, one card per digit.
    struct Card {
        Ref<TeachBox> box;
        Ref<Text> reading;  // what the packaged patterns read, "?" for no digit
        Ref<Node> tick;     // shown for a right reading
        Ref<Button> again;  // bound to WriteAgain; its parent (face and shadow) shows when asking again
        Ref<Image> face;    // its border colour says right or write again
    };
    std::array<Card, DIGITS> cards;
    Ref<Button> doneButton;  // bound to Done
    // A card's border before, after a right reading and when it asks again; the reading takes the last two.
    Color quietColor;
    Color rightColor;
    Color againColor;

    // `sure`: both readers agree on `read`, confidently (DigitReader::BothSure).
    void OnDrawing(int digit, const CanonicalDigit::Strokes& drawing, int read, bool sure = false);
    // Empties the card: its drawings go and the box starts afresh.
    void WriteAgain(int digit);
    // Saves the written digits as own patterns and closes.
    void Done();

    // The drawings kept for a digit, as the screen delivered them.
    const std::vector<CanonicalDigit::Strokes>& Drawings(int digit) const { return drawings_[digit]; }
    // The digit the last drawing was read as, -1 for none, NOT_WRITTEN before any.
    int Reading(int digit) const { return readings_[digit]; }

    void Show() override;
    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;

private:
    void ShowCard(int digit);

    std::array<std::vector<CanonicalDigit::Strokes>, DIGITS> drawings_;
    std::array<int, DIGITS> readings_;
    std::array<bool, DIGITS> askedAgain_{};  // a drawing surely of another digit was put aside
};

}  // namespace Orvane
