/*
 * Checks that a replaced log sink gets the lines in order, and that putting the previous sink back
 * ends the capture.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {

TEST(LogTest, SinkReceivesLinesAndCanBeRestored) {
    std::vector<std::string> lines;
    LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    Log("first");
    Log("second");
    SetLogSink(previous);
    Log("not captured");
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));
}

}  // namespace Orvane
