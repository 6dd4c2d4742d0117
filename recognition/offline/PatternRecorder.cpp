/*
 * Makes a named pattern from screen strokes. Record reads the digit from the name first, then
 * extracts the features through LiveProtocol, and fills in number and name last; a failure in
 * either of the first two steps returns none with a message.
 */
#include "recognition/offline/PatternRecorder.h"

#include "recognition/offline/LiveProtocol.h"

#include <charconv>

namespace Orvane {

std::optional<int> PatternRecorder::NumberOfName(const std::string& name) {
    // Without a "-" find returns npos and substr keeps the whole name.
    const std::string head = name.substr(0, name.find('-'));
    int number = 0;
    const char* end = head.data() + head.size();
    const auto [stop, failure] = std::from_chars(head.data(), end, number);
    // The parse has to use up the whole head: "7-b" gives 7, while "7a-1", "12-a" and "-3" (empty
    // head) give none.
    if (head.empty() || failure != std::errc() || stop != end || number < 0 || number > 9)
        return std::nullopt;
    return number;
}

std::optional<NumberData> PatternRecorder::Record(const std::string& name,
                                                  const std::vector<TimedStroke>& strokes, std::string& error,
                                                  int rotateAngle, float side) {
    const std::optional<int> number = NumberOfName(name);
    if (!number) {
        error = "model digit \"" + name + "\": the name before its first \"-\" is not a digit 0-9";
        return std::nullopt;
    }
    std::optional<NumberData> data = LiveProtocol::DrawingFeatures(strokes, rotateAngle, side);
    if (!data) {
        error = "model digit \"" + name + "\": its strokes give fewer than 3 distinct points";
        return std::nullopt;
    }
    // The extraction gets only strokes, angle and side, so the pattern's identity is set here.
    data->number = *number;
    data->name = name;
    return data;
}

}  // namespace Orvane
