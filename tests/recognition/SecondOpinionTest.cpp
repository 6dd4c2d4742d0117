// The second opinion beside the template matcher: its packaged model is read
// back exactly and refused when damaged (the boxes then read with the template
// matcher alone, logged once), and the combination decides as its rule says on
// real drawings, the child's own patterns deciding over both.
#include "BoxStage.h"
#include "RealDigits.h"
#include "platform/core/Log.h"
#include "recognition/DigitReader.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/PatternSet.h"
#include "recognition/SecondOpinion.h"
#include "recognition/TextFile.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/WriterReplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Orvane {
namespace {

// Reports a failed read and returns an empty text, since gtest's ASSERT macros cannot be used in a
// function that returns a value.
std::string PackagedModelText() {
    std::string error;
    const auto text =
        TextFile::Read(std::string(ORVANE_RESOURCE_DIR) + "/" + SecondOpinion::RESOURCE + ".txt", error);
    EXPECT_TRUE(text) << error;
    return text.value_or("");
}

TEST(TrajectoryModelTest, ThePackagedModelReadsBackAsWrittenAndADamagedOneIsRefusedSayingWhy) {
    const std::string text = PackagedModelText();
    const Result<TrajectoryModel> model = TrajectoryModel::Parse(text);
    ASSERT_TRUE(model) << model.ErrorMessage();
    // Comparing the whole text, not single weights, also catches a number that is written in
    // another form than it was read.
    EXPECT_EQ(model->Text(), text) << "written with enough digits to read back alike";

    std::string changedWeight = text;
    // The newline's position plus 3 is the third character of the line after the one with
    // "outputs". It becomes 1, or 2 if it was 1 already, so the text is sure to change while its
    // length stays the same.
    const size_t weight = changedWeight.find('\n', changedWeight.find("outputs")) + 3;
    changedWeight[weight] = changedWeight[weight] == '1' ? '2' : '1';
    const struct {
        const char* what;
        std::string text;
        const char* error;
    } damages[] = {
        {"empty", "", "cut short"},
        {"cut short", text.substr(0, text.size() / 2), "cut short"},
        {"a weight changed", changedWeight, "damaged"},
        {"text after the checksum", text + "0.5\n", "damaged"},
        {"the header alone", std::string(TrajectoryModel::MAGIC) + "\n", "cut short"},
    };
    for (const auto& damage : damages) {
        const Result<TrajectoryModel> refused = TrajectoryModel::Parse(damage.text);
        // Has to stop the test here: the next check asks for an error message, which an accepted
        // model would not have.
        ASSERT_FALSE(refused) << damage.what;
        EXPECT_NE(refused.ErrorMessage().find(damage.error), std::string::npos)
            << damage.what << ": " << refused.ErrorMessage();
    }
}

// The packaged resources, the model's text damaged by one changed weight.
class DamagedModelResources : public ResourceReader {
public:
    // Changes the model's text alone; other paths and failed reads pass through as they are. The
    // middle character becomes 3, or 4 if it was 3, so the copy differs from the packaged text
    // whatever stood there.
    Result<std::string> ReadText(std::string_view path) const override {
        Result<std::string> text = files.ReadText(path);
        if (path != SecondOpinion::RESOURCE || !text) return text;
        std::string damaged = *text;
        damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == '3' ? '4' : '3';
        return damaged;
    }
    // Folders come back intact, so the template matcher still has its packaged patterns and the
    // model is the one thing that fails.
    Result<std::vector<ResourceText>> ReadFolder(std::string_view folder) const override {
        return files.ReadFolder(folder);
    }
    // The damaged text gets a location of its own and can be told from the intact model, while the
    // other resources keep theirs.
    std::string Location(std::string_view path) const override {
        return path == SecondOpinion::RESOURCE ? "damaged/" + files.Location(path) : files.Location(path);
    }

    FileResourceReader files{ORVANE_RESOURCE_DIR};
};

// A real digit as a box of 80 px receives it, and the reading the combination
// gives it with the packaged patterns and model.
struct Drawn {
    // The strokes after rounding, kept so that a test can write the very points that gave the
    // reading into a box.
    std::vector<TimedStroke> screen;
    DigitReader::Reading reading;
};

Drawn Read(const UnipenReader::Digit& digit, const DigitClassifier& classifier,
           const TrajectoryModel* model) {
    Drawn drawn;
    // Positions are rounded to eighths of a pixel, for example 12.34 * 8 = 98.72, rounded to 99,
    // gives 12.375. Eighths are exact in a float and stay exact when WriteIntoBox adds its
    // whole-number offset, so moving the drawing does not change its shape.
    for (const TimedStroke& stroke : LiveProtocol::ToScreen(digit.strokes, 80.0f)) {
        auto& out = drawn.screen.emplace_back();
        for (const TimedPoint& p : stroke)
            out.push_back(
                {{std::round(p.position.x * 8.0f) / 8.0f, std::round(p.position.y * 8.0f) / 8.0f}, p.t});
    }
    // The count passed is that of all the classifier's patterns, so none of them is taken as the
    // child's own here. The held-out test passes a smaller count on purpose.
    const DigitReader reader(classifier, static_cast<int>(classifier.NumberDatas().size()), model);
    drawn.reading =
        reader.Read(LiveProtocol::DrawingFeatures(drawn.screen), LiveProtocol::Points(drawn.screen));
    return drawn;
}

using Wanted = std::function<bool(const DigitReader::Reading&, int label)>;

// The first recorded digit of `writers` (every writer when empty) whose reading passes `wanted`.
std::optional<Drawn> FirstWhere(const DigitClassifier& classifier, const TrajectoryModel* model,
                                const std::set<int>& writers, const Wanted& wanted) {
    // Goes through the recordings in their order and stops at the first match, so the same data
    // gives the same drawing on each run. Writers are filtered before Read, which spares the cost
    // of reading their digits.
    for (const UnipenReader::Digit& digit : AllRealDigits()) {
        if (!writers.empty() && !writers.contains(digit.writer)) continue;
        Drawn drawn = Read(digit, classifier, model);
        if (wanted(drawn.reading, digit.label)) return drawn;
    }
    return std::nullopt;
}

std::optional<Drawn> FirstPackagedWhere(const Wanted& wanted) {
    // The empty set lets every writer in. Patterns and model come from the packaged resources, so
    // a caller that installs other resources has to search before doing so.
    return FirstWhere(DigitClassifier(PackagedPatterns::Shared()), SecondOpinion::Packaged(), {}, wanted);
}

const std::set<int>& HELD_OUT = FOLD_A_WRITERS;

// Loads the model that goes with the held-out writers. A missing file becomes an empty text, which
// Parse refuses; either failure is recorded, and the substitute model lets the caller go on
// without reading a value that is not there.
TrajectoryModel HeldOutModel() {
    std::string error;
    const auto text = TextFile::Read(ORVANE_SOURCE_DIR "/tests/data/trajectory-holdout-a.txt", error);
    EXPECT_TRUE(text) << error;
    Result<TrajectoryModel> model = TrajectoryModel::Parse(text.value_or(""));
    EXPECT_TRUE(model) << model.ErrorMessage();
    return model ? std::move(*model) : TrajectoryModel(1);
}

class SecondOpinionBoxTest : public BoxStage {
protected:
    // Draws the strokes into a new box and returns what it read. The offset is the box position
    // less 40 on each axis, half of the 80 px the drawing was scaled to. Just the positions are
    // passed on, not the recorded times.
    int WriteIntoBox(const std::vector<TimedStroke>& screen) {
        NumberBox& box = AddNumberBox({640.0f, 400.0f});
        for (const TimedStroke& stroke : screen) {
            std::vector<Vector2> world;
            for (const TimedPoint& p : stroke) world.push_back(p.position + Vector2{600.0f, 360.0f});
            Stroke(world);
        }
        // Taken before Destroy, because the reference to the box must not be used afterwards.
        const int read = box.recognizeNumber;
        Destroy(box.GetNode());
        // Lets the stage run past the clearing delay, so nothing still waiting from this box meets
        // the next one.
        Seconds(NumberBox::CLEAR_DELAY + 0.1f);
        return read;
    }
};

TEST(DigitReaderTest, TheCombinationDecidesAsItsRuleSaysOnHeldOutDrawings) {
    SKIP_WITHOUT_REAL_DIGITS();
    const DigitClassifier classifier(
        PatternSet::Shared(ORVANE_SOURCE_DIR "/tests/data/patterns-holdout-a/Numbers"));
    const TrajectoryModel model = HeldOutModel();
    const auto first = [&](const Wanted& wanted) { return FirstWhere(classifier, &model, HELD_OUT, wanted); };
    // The template unsure and the second opinion sure: the second opinion is taken.
    const auto confident = [](const DigitReader::Reading& r) {
        // Indexes by modelDigit, so it may be called only when that is not negative; the search in
        // the loop below checks this first. At the limits, a margin equal to MARGIN counts as
        // sure, and so does a probability equal to CONFIDENCE.
        return r.margin < DigitReader::MARGIN && r.probabilities[r.modelDigit] >= DigitReader::CONFIDENCE;
    };
    // The label serves to find drawings on which the two readers disagree and one is right; the
    // rule itself cannot know it. That is why the last case expects the second opinion to win
    // although it is wrong: sureness decides, not truth.
    const struct {
        const char* what;
        Wanted wanted;
        bool secondOpinionWins;
    } cases[] = {
        {"template wrong and unsure, second opinion right and sure",
         [&](auto& r, int label) {
             return r.templateDigit != label && r.modelDigit == label && confident(r);
         },
         true},
        {"template wrong, sure or the second opinion unsure",
         [&](auto& r, int label) {
             return r.templateDigit != label && r.modelDigit == label && !confident(r);
         },
         false},
        {"template right, sure or the second opinion unsure",
         [&](auto& r, int label) {
             return r.templateDigit == label && r.modelDigit != label && !confident(r);
         },
         false},
        {"template right and unsure, second opinion wrong and sure",
         [&](auto& r, int label) {
             return r.templateDigit == label && r.modelDigit != label && confident(r);
         },
         true},
    };
    for (const auto& c : cases) {
        // The test for a negative modelDigit must come first, as the conditions use it as an index
        // into the probabilities.
        const auto drawn = first([&](auto& r, int label) { return r.modelDigit >= 0 && c.wanted(r, label); });
        // A case without a matching drawing fails, so no part of the rule can go untested
        // unnoticed.
        ASSERT_TRUE(drawn) << "no held-out drawing where " << c.what;
        EXPECT_EQ(drawn->reading.digit,
                  c.secondOpinionWins ? drawn->reading.modelDigit : drawn->reading.templateDigit)
            << c.what;
    }

    // Taught as the digit the template matcher read, a drawing the second opinion
    // would have read otherwise reads as taught: the child's own pattern decides.
    const auto rescued =
        first([](auto& r, int label) { return r.templateDigit != label && r.digit == label; });
    ASSERT_TRUE(rescued);
    const CanonicalDigit::Strokes strokes = LiveProtocol::Points(rescued->screen);
    std::vector<NumberData> own = OwnPatterns::FromDrawing(strokes, {0.0f});
    ASSERT_EQ(own.size(), 1u);
    // The template's digit is wrong for this drawing and the combination had corrected it.
    // Teaching the wrong digit on purpose therefore shows that the own pattern overrules a second
    // opinion that had won before.
    own[0].number = rescued->reading.templateDigit;
    const DigitClassifier withOwn(WriterReplay::WithOwn(classifier.Patterns(), own));
    // The count is taken from the classifier without the own pattern, one less than withOwn holds.
    // Passing the size of withOwn instead would count the taught pattern among the given ones.
    const DigitReader reader(withOwn, static_cast<int>(classifier.NumberDatas().size()), &model);
    const DigitReader::Reading taught = reader.Read(LiveProtocol::DrawingFeatures(rescued->screen), strokes);
    EXPECT_TRUE(taught.own);
    EXPECT_EQ(taught.digit, rescued->reading.templateDigit);
}

TEST_F(SecondOpinionBoxTest, ABoxReadsAsTheCombination) {
    SKIP_WITHOUT_REAL_DIGITS();
    const auto rescued =
        FirstPackagedWhere([](auto& r, int label) { return r.templateDigit != label && r.digit == label; });
    const auto agreed =
        FirstPackagedWhere([](auto& r, int label) { return r.templateDigit == label && r.digit == label; });
    ASSERT_TRUE(rescued && agreed);
    // One drawing has the template overruled, the other has it confirmed. A box that used the
    // template alone would fail on the first. The expected digits come from Read, which involves
    // no box.
    for (const Drawn* drawn : {&*rescued, &*agreed})
        EXPECT_EQ(WriteIntoBox(drawn->screen), drawn->reading.digit);
}

TEST_F(SecondOpinionBoxTest, ADamagedModelIsLoggedOnceAndBoxesReadWithTheTemplateMatcherAlone) {
    SKIP_WITHOUT_REAL_DIGITS();
    // Searched while the intact resources are still installed: the drawing must be one where the
    // combination differs from the template, or the readings below could not show that the model
    // was left out.
    const auto rescued =
        FirstPackagedWhere([](auto& r, int label) { return r.templateDigit != label && r.digit == label; });
    ASSERT_TRUE(rescued);
    std::vector<std::string> lines;
    const LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Declared outside the inner block, so it outlives the services that point to it.
    DamagedModelResources damaged;
    {
        ScopedServices withDamage(
            ScopedServices::CurrentWith([&](Services::Set& set) { set.resources = &damaged; }));
        EXPECT_EQ(WriteIntoBox(rescued->screen), rescued->reading.templateDigit);
        // The second box gives the reader another chance to log; the count of 1 at the end shows
        // that it stays silent.
        EXPECT_EQ(WriteIntoBox(rescued->screen), rescued->reading.templateDigit);
    }
    SetLogSink(previous);
    int told = 0;
    for (const std::string& line : lines) {
        // Lines about other matters are passed over, so only those on the second opinion are
        // counted.
        if (line.find("Second opinion") == std::string::npos) continue;
        ++told;
        EXPECT_NE(line.find("damaged"), std::string::npos) << line;
        EXPECT_NE(line.find("template matcher alone"), std::string::npos) << line;
    }
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace Orvane
