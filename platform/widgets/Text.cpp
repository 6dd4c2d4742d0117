/*
 * Measures, aligns and draws a block of text through the canvas it is given. LayOut breaks the
 * text into lines and places the block vertically, and both Draw and DrawnArea work from its
 * result when there is text. PreferredWidth(canvas) stores the widest unwrapped line in the
 * mutable preferredWidth_, so const methods can refresh the width that the overload without a
 * canvas returns.
 */
#include "platform/widgets/Text.h"

#include "platform/widgets/TextLines.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvane {

TextStyle Text::Style() const { return {fontSize, bold, DrawColor(), alignment}; }

float Text::PreferredWidth(Canvas& canvas) const {
    TextStyle style = Style();
    preferredWidth_ = 0.0f;
    // Width 0 breaks at newlines only, so BreakLines never calls the empty measuring function
    // passed here.
    for (const std::string& line : BreakLines(text, 0.0f, {}))
        preferredWidth_ = std::max(preferredWidth_, canvas.MeasureText(line, style).width);
    return preferredWidth_;
}

Text::Layout Text::LayOut(Canvas& canvas, Vector2 size) const {
    TextStyle style = Style();
    float shownWidth = PreferredWidth(canvas);
    auto width = [&](std::string_view piece) { return canvas.MeasureText(piece, style).width; };
    Layout layout;
    layout.lines = BreakLines(text, wrap && shownWidth > size.x ? size.x : 0.0f, width);
    layout.first = canvas.MeasureText(layout.lines.front(), style);
    float lineHeight = fontSize * lineSpacing;
    // Three lines at size 24 and spacing 1.2 add 2 * 28.8 = 57.6 to the first line's ascent and
    // descent.
    layout.height =
        layout.first.ascent + layout.first.descent + lineHeight * static_cast<float>(layout.lines.size() - 1);
    layout.top = verticalAlignment == VerticalAlign::Top      ? 0.0f
                 : verticalAlignment == VerticalAlign::Bottom ? size.y - layout.height
                                                              : (size.y - layout.height) * 0.5f;
    return layout;
}

void Text::Draw(Canvas& canvas, Vector2 size) const {
    TextStyle style = Style();
    if (text.empty() || style.color.a <= 0.0f) {
        PreferredWidth(canvas);  // layouts read the width of hidden text too
        return;
    }
    Layout layout = LayOut(canvas, size);
    float lineHeight = fontSize * lineSpacing;
    float x = alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Center ? size.x * 0.5f : size.x;
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        canvas.DrawText(layout.lines[i],
                        {x, layout.top + layout.first.ascent + lineHeight * static_cast<float>(i)}, style);
}

std::optional<Rect> Text::DrawnArea(Canvas& canvas, Vector2 size) const {
    if (text.empty()) {
        PreferredWidth(canvas);
        return Rect{0.0f, 0.0f, size.x, size.y};
    }
    // LayOut refreshes preferredWidth_, so it has to run before the overload without a canvas is
    // read below.
    Layout layout = LayOut(canvas, size);
    // No line is wider than the widest unwrapped one; glyphs may reach a little past the font's metrics.
    float width = PreferredWidth();
    float left = alignment == TextAlign::Left     ? 0.0f
                 : alignment == TextAlign::Center ? (size.x - width) * 0.5f
                                                  : size.x - width;
    float margin = fontSize * 0.25f;
    // The area is never smaller than the rectangle. Centred text 160 wide in a width of 100 at
    // size 24 has left -30 and margin 6, so x runs from -36 to 136.
    float x0 = std::min(0.0f, left - margin), x1 = std::max(size.x, left + width + margin);
    float y0 = std::min(0.0f, layout.top - margin),
          y1 = std::max(size.y, layout.top + layout.height + margin);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void Text::Describe(nlohmann::json& state) const {
    state["text"] = text;
    state["color"] = {color.r, color.g, color.b, color.a};
}

}  // namespace Orvane
