/*
 * Colour arithmetic on float channels; nothing here clamps, so a product of channels above 1 stays
 * above 1.
 */
#pragma once

#include <cstdint>

namespace Orvane {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // Reads 0xRRGGBB and ignores the top byte: 0xFF8000 gives r 1, g 128/255 and b 0.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Orvane
