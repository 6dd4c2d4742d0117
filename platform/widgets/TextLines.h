#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Breaks text into lines: at every '\n', and, when maxWidth > 0, between words
// so that no line is wider than maxWidth (a single word wider than that gets a
// line of its own). `width` measures a piece of text.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const std::function<float(std::string_view)>& width);

}  // namespace Orvane
