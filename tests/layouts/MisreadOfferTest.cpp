// Wrong digits of real handwriting: a drawing of the digit needed that the box
// read, closely, as another counts as a misread, and the second of one digit
// opens the card; a clearly written other digit is a mistake and never does.
#include "LayoutStage.h"
#include "lesson/MisreadOffer.h"
#include "recognition/MisreadTally.h"
#include "recognition/OwnPatterns.h"
#include "recognition/offline/FoldResources.h"
#include "tests/recognition/RealDigits.h"

#include <gtest/gtest.h>

#include <string>

namespace Orvane {
namespace {

// The boxes read with a writer fold's patterns and network, and the drawings
// come from that fold's writers, whom neither ever saw: misreads happen as they
// do for a new child (the packaged set reads its own writers nearly faultlessly).
class MisreadOfferTest : public LayoutStage {
protected:
    void SetUp() override {
        SKIP_WITHOUT_REAL_DIGITS();
        OwnPatterns::CheckPackaged();
    }
    ~MisreadOfferTest() override {
        Services::Install(withPackaged_);
        OwnPatterns::CheckPackaged();
    }

    // The k-th recording of `label` that the answer box of `question` reads as
    // `wanted` says, written there; false when the recordings hold none.
    template <typename Wanted>
    bool WriteFound(const Question& question, int label, int skip, Wanted wanted) {
        for (const UnipenReader::Digit& digit : AllRealDigits()) {
            if (digit.label != label || !FOLD_A_WRITERS.contains(digit.writer)) continue;
            Show(question);
            WriteBox& box = *Current().numberBoxes[0];
            WriteStrokes(Fit(digit, box.GetNode()));
            if (wanted(box) && skip-- == 0) return true;
        }
        return false;
    }
    bool Offered(const Question& question) {
        layout->EnableDrawing(false);
        layout->ShowText();
        EXPECT_FALSE(layout->CheckAnswer(question));
        return MisreadOffer::AfterWrongAnswer(*layout, question);
    }

    FoldResources fold{ORVANE_RESOURCE_DIR, ORVANE_SOURCE_DIR "/tests/data/patterns-holdout-a/Numbers",
                       ORVANE_SOURCE_DIR "/tests/data/trajectory-holdout-a.txt"};
    Services::Set withPackaged_ = Services::Install([this] {
        Services::Set set = Services::Current();
        set.resources = &fold;
        return set;
    }());
};

TEST_F(MisreadOfferTest, TheSecondCloseMisreadOfADigitOpensTheCardAndMistakesNever) {
    // Fold A's writers' 9s are the digit those readers misread most.
    const Question nine{4, 5, Operation::Add, 9, 0};
    const auto misread = [](const WriteBox& box) {
        return box.recognizeNumber != 9 && MisreadTally::IsClose(box.Closeness(9));
    };
    ASSERT_TRUE(WriteFound(nine, 9, 0, misread));
    EXPECT_FALSE(Offered(nine)) << "one misread is not enough";
    EXPECT_EQ(MisreadTally::Counted(9), 1);
    ASSERT_TRUE(WriteFound(nine, 9, 1, misread));
    EXPECT_TRUE(Offered(nine));
    EXPECT_EQ(MisreadTally::Counted(9), 0) << "the count starts again once asked";

    // A child who wrote another digit, read right, made a mistake: no count.
    struct Mistake {
        Question question;
        int written;
    };
    const Mistake mistakes[] = {
        {{5, 3, Operation::Add, 8, 0}, 3},
        {{9, 0, Operation::Sub, 9, 0}, 4},
        {{2, 3, Operation::Mul, 6, 0}, 0},
    };
    for (const Mistake& m : mistakes) {
        SCOPED_TRACE(std::to_string(m.written) + " for " + std::to_string(m.question.answer));
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(WriteFound(m.question, m.written, k,
                                   [&](const WriteBox& box) { return box.recognizeNumber == m.written; }));
            EXPECT_FALSE(Offered(m.question));
        }
        EXPECT_EQ(MisreadTally::Counted(m.question.answer), 0);
    }
}

}  // namespace
}  // namespace Orvane
