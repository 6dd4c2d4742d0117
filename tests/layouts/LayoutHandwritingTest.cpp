// Real handwriting into the boxes of a written division, through pointer
// events as a finger writes: the layout reads and checks what the boxes read.
#include "LayoutStage.h"
#include "layouts/DivisionTypeLayout.h"
#include "recognition/DigitClassifier.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"
#include "tests/recognition/RealDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Orvane {
namespace {

// The shared training recordings, read once.
const std::vector<UnipenReader::Digit>& Recordings() {
    static const std::vector<UnipenReader::Digit> all = [] {
        std::string error;
        auto digits = UnipenReader::Load(ORVANE_SHARED_DATA_DIR "/pendigits-train.unipen", error);
        EXPECT_TRUE(digits) << error;
        return digits ? std::move(*digits) : std::vector<UnipenReader::Digit>{};
    }();
    return all;
}

class LayoutHandwritingTest : public LayoutStage {
protected:
    void SetUp() override { SKIP_WITHOUT_REAL_DIGITS(); }

    // What the recogniser reads from these strokes, in the device pixels the box records.
    int Reads(const std::vector<std::vector<Vector2>>& world) const {
        std::vector<TimedStroke> device;
        for (const auto& stroke : world) {
            auto& out = device.emplace_back();
            for (Vector2 p : stroke) out.push_back({p * stage.PixelRatio(), 0.0f});
        }
        return classifier.CheckNumber(LiveProtocol::DrawingFeatures(device));
    }
    // Writes a real `label` into the named box: the first sample of the
    // recordings the recogniser reads right there (the test is about the layout).
    void Write(const std::string& boxName, int label) {
        const Node& box = Cell(boxName);
        // Where the figure is taller than the area (the bracket form on a tablet), the child scrolls to the
        // box.
        layout->scrollView->ScrollIntoView(box);
        for (const UnipenReader::Digit& digit : Recordings()) {
            if (digit.label != label) continue;
            const auto strokes = Fit(digit, box);
            if (Reads(strokes) != label) continue;
            WriteStrokes(strokes);
            return;
        }
        ADD_FAILURE() << "no sample of " << label << " reads right";
    }

    DigitClassifier classifier{PackagedPatterns::Shared()};
};

TEST_F(LayoutHandwritingTest, WrittenQuotientAndRemainderAreChecked) {
    struct Case {
        Question question;
        bool writeRemainder;
        bool right;
    };
    const Case cases[] = {
        {{156, 12, Operation::Div, 13, 0}, false, true},
        {{157, 12, Operation::Div, 13, 1}, false, false},
        {{157, 12, Operation::Div, 13, 1}, true, true},
    };
    for (int style : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.question.A) + " style " + std::to_string(style));
            Show(c.question, style);
            int raised = 0;
            layout->onTextChanged = [&] { ++raised; };
            if (c.writeRemainder) Write("Remainder_0", 1);
            EXPECT_EQ(raised, 0) << "a remainder digit alone does not enable the check";
            Write("Quotient_1", 1);
            Write("Quotient_0", 3);
            EXPECT_GE(raised, 2);
            const auto& div = dynamic_cast<const DivisionTypeLayout&>(Current());
            EXPECT_EQ(TypeLayout::GetNumberAtListBox(div.numberBoxes), 13);
            layout->EnableDrawing(false);
            layout->ShowText();
            EXPECT_EQ(layout->CheckAnswer(c.question), c.right);
        }
    }
}

}  // namespace
}  // namespace Orvane
