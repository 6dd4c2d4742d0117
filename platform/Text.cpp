#include "platform/Text.h"

#include <nlohmann/json.hpp>

namespace Orvane {

TextStyle Text::Style() const { return {fontSize, bold, DrawColor(), alignment}; }

float Text::PreferredWidth(Canvas& canvas) const {
    preferredWidth_ = canvas.MeasureText(text, Style()).width;
    return preferredWidth_;
}

void Text::Draw(Canvas& canvas, Vector2 size) const {
    TextStyle style = Style();
    TextMetrics metrics = canvas.MeasureText(text, style);
    preferredWidth_ = metrics.width;
    if (text.empty() || style.color.a <= 0.0f) return;
    float x = alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Center ? size.x * 0.5f : size.x;
    float baseline = verticalAlignment == VerticalAlign::Top      ? metrics.ascent
                     : verticalAlignment == VerticalAlign::Bottom ? size.y - metrics.descent
                                                                  : (size.y + metrics.ascent - metrics.descent) * 0.5f;
    canvas.DrawText(text, {x, baseline}, style);
}

void Text::Describe(nlohmann::json& state) const {
    state["text"] = text;
    state["color"] = {color.r, color.g, color.b, color.a};
}

}  // namespace Orvane
