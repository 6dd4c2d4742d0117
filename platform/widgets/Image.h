#pragma once

#include "platform/scene/Cloneable.h"
#include "platform/scene/Graphic.h"

#include <string>

namespace Orvane {

// A packaged picture stretched over the rectangle, tinted by the colour; without
// a picture, a filled (optionally rounded) rectangle of the colour. A fill shows
// only part: from the left (Horizontal), from the bottom (Vertical), or clockwise
// from the top (Radial360), by fillAmount 0..1.
class Image : public Cloneable<Image, Graphic> {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    std::string picture;
    float cornerRadius = 0.0f;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;

    void Draw(Canvas& canvas, Vector2 size) const override;
    std::optional<Rect> DrawnArea(Canvas&, Vector2 size) const override {
        return Rect{0.0f, 0.0f, size.x, size.y};
    }
    void Describe(nlohmann::json& state) const override;

private:
    void ClipToFill(Canvas& canvas, Vector2 size) const;
};

}  // namespace Orvane
