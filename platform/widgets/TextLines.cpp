/*
 * Splits text into paragraphs at newlines and, given a positive width, fills each line greedily
 * with words. The result has at least one line, since an empty paragraph still yields an empty
 * line.
 */
#include "platform/widgets/TextLines.h"

namespace Orvane {
namespace {

void WrapParagraph(std::string_view paragraph, float maxWidth,
                   const std::function<float(std::string_view)>& width, std::vector<std::string>& lines) {
    std::string line;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        std::string_view word = paragraph.substr(start, end == std::string_view::npos ? end : end - start);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // The empty test keeps a too wide first word from pushing an empty line before it. At 10
        // units per character and maxWidth 50, "aa bb cc" gives "aa bb" (exactly 50 fits) and
        // "cc".
        if (!line.empty() && width(candidate) > maxWidth) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const std::function<float(std::string_view)>& width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (maxWidth > 0.0f)
            WrapParagraph(paragraph, maxWidth, width, lines);
        else
            lines.emplace_back(paragraph);
        // Text ending in a newline gets a last, empty line.
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

}  // namespace Orvane
