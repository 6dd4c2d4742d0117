#pragma once

#include "platform/scene/Canvas.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Graphic.h"

#include <string>
#include <vector>

namespace Orvane {

// Text in the packaged font, aligned in the rectangle: one line per '\n', and
// with wrap on, lines broken between words to fit the width.
class Text : public Cloneable<Text, Graphic> {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    Text() { color = {0.0f, 0.0f, 0.0f, 1.0f}; }

    std::string text;
    float fontSize = 24.0f;
    bool bold = false;
    TextAlign alignment = TextAlign::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool wrap = false;
    float lineSpacing = 1.2f;  // baseline to baseline, in font sizes

    // The width the text needs unwrapped (its widest line), as measured when it
    // was last drawn (0 before); measure now by passing a canvas.
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredWidth(Canvas& canvas) const;

    void Draw(Canvas& canvas, Vector2 size) const override;
    // The rectangle and the text block, which may overflow it.
    std::optional<Rect> DrawnArea(Canvas& canvas, Vector2 size) const override;
    void Describe(nlohmann::json& state) const override;

private:
    // The lines as drawn, the first line's metrics and the block's top edge.
    struct Layout {
        std::vector<std::string> lines;
        TextMetrics first;
        float top = 0.0f;
        float height = 0.0f;
    };

    TextStyle Style() const;
    Layout LayOut(Canvas& canvas, Vector2 size) const;
    mutable float preferredWidth_ = 0.0f;
};

}  // namespace Orvane
