/*
 * Checks how BreakLines splits text at newlines and word gaps, with a made-up measure in place of
 * a font.
 */
#include "platform/widgets/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

// At ten units a byte the widths can be counted by hand: "Please complete" is 150 and fits into
// 160, while adding " the" makes 190 and forces a break.
float TenPerByte(std::string_view piece) { return 10.0f * static_cast<float>(piece.size()); }

TEST(TextLinesTest, BreaksAtNewlinesAndBetweenWordsToFit) {
    using Lines = std::vector<std::string>;
    // A width of 0 turns wrapping off, yet newlines still break. Empty text gives one empty line,
    // not an empty list.
    const struct {
        const char* text;
        float maxWidth;
        Lines expected;
    } cases[] = {
        {"Great job", 0.0f, {"Great job"}},
        {"Great\njob", 0.0f, {"Great", "job"}},
        {"Please complete the previous lesson!", 160.0f, {"Please complete", "the previous", "lesson!"}},
        {"Please complete the previous lesson!", 1000.0f, {"Please complete the previous lesson!"}},
        {"Unbelievable", 50.0f, {"Unbelievable"}},  // a long word keeps its own line
        {"a\n\nb", 100.0f, {"a", "", "b"}},
        {"", 100.0f, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(BreakLines(c.text, c.maxWidth, TenPerByte), c.expected) << c.text;
}

}  // namespace
}  // namespace Orvane
