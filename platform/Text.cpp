/*
 * Breaks a text into lines, measures them and draws them inside a given size. PreferredWidth
 * measures the unwrapped text and keeps the result in preferredWidth_; Draw calls it first and
 * wraps only if that width does not fit.
 */
#include "platform/Text.h"

#include "platform/TextLines.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvane {

TextStyle Text::Style() const {
    return {fontSize, bold, DrawColor(), alignment};
}

float Text::PreferredWidth(Canvas& canvas) const {
    TextStyle style = Style();
    preferredWidth_ = 0.0f;
    // A width of 0 asks for no wrapping, so the widest unwrapped line decides.
    for (const std::string& line : BreakLines(text, 0.0f, {}))
        preferredWidth_ = std::max(preferredWidth_, canvas.MeasureText(line, style).width);
    return preferredWidth_;
}

void Text::Draw(Canvas& canvas, Vector2 size) const {
    TextStyle style = Style();
    // Comes before the early return, so preferredWidth_ is refreshed even for an empty or fully
    // transparent text.
    float shownWidth = PreferredWidth(canvas);
    if (text.empty() || style.color.a <= 0.0f) return;
    auto width = [&](std::string_view piece) { return canvas.MeasureText(piece, style).width; };
    std::vector<std::string> lines = BreakLines(text, wrap && shownWidth > size.x ? size.x : 0.0f, width);
    TextMetrics metrics = canvas.MeasureText(lines.front(), style);
    float lineHeight = fontSize * lineSpacing;
    // With ascent 16, descent 4, line height 24 and three lines the block is 16 + 4 + 48 = 68
    // high. Centred in a height of 100 it starts at 16, and the first baseline lies at 32.
    float block = metrics.ascent + metrics.descent + lineHeight * static_cast<float>(lines.size() - 1);
    float top = verticalAlignment == VerticalAlign::Top      ? 0.0f
                : verticalAlignment == VerticalAlign::Bottom ? size.y - block
                                                             : (size.y - block) * 0.5f;
    // This is the anchor, not always the left edge; the style carries the same alignment to
    // DrawText, and the two must agree.
    float x = alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Center ? size.x * 0.5f : size.x;
    for (std::size_t i = 0; i < lines.size(); ++i)
        canvas.DrawText(lines[i], {x, top + metrics.ascent + lineHeight * static_cast<float>(i)}, style);
}

void Text::Describe(nlohmann::json& state) const {
    state["text"] = text;
    state["color"] = {color.r, color.g, color.b, color.a};
}

}  // namespace Orvane
