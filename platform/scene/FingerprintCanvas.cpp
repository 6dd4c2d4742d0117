/*
 * Hashes drawing calls in the order they come. Each operation mixes its own code first and then
 * its arguments in a fixed order, so different operations with equal arguments give different
 * input. Data of variable length is preceded by its count. Measuring text leaves the hash alone
 * and goes through the cache.
 */
#include "platform/scene/FingerprintCanvas.h"

#include <cstring>

namespace Orvane {
namespace {

// A measurement cache this large means text that keeps changing (a clock, a
// counter): start afresh rather than grow without end.
constexpr std::size_t MAX_MEASURED = 4096;

// The float's bits (the web build's C++ library has no std::bit_cast).
std::uint32_t Bits(float value) {
    // Bits are stricter than ==: 0.0f and -0.0f compare equal but hash differently, which costs at
    // most a needless redraw.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

void FingerprintCanvas::Mix(std::uint64_t value) {
    // FNV-1a over the value's eight bytes.
    for (int i = 0; i < 8; ++i) {
        // Shifting takes the low byte first on any machine, and the unsigned product wraps modulo
        // 2^64.
        hash_ ^= (value >> (8 * i)) & 0xFF;
        hash_ *= 0x100000001b3ull;
    }
}

void FingerprintCanvas::Mix(float value) { Mix(std::uint64_t{Bits(value)}); }

void FingerprintCanvas::Mix(std::string_view text) {
    // The length marks where the text ends, so its bytes cannot run together with the values mixed
    // after it.
    Mix(std::uint64_t{text.size()});
    for (unsigned char c : text) {
        hash_ ^= c;
        hash_ *= 0x100000001b3ull;
    }
}

void FingerprintCanvas::Mix(const Path& path) {
    Mix(std::uint64_t{path.Commands().size()});
    for (const Path::Command& command : path.Commands()) {
        Mix(static_cast<std::uint64_t>(command.verb));
        Mix(command.p0);
        Mix(command.p1);
        Mix(command.p2);
    }
}

void FingerprintCanvas::Mix(const TextStyle& style) {
    Mix(style.size);
    Mix(std::uint64_t{style.bold});
    Mix(style.color);
    Mix(static_cast<std::uint64_t>(style.align));
}

void FingerprintCanvas::FillRoundedRect(const Rect& rect, float radius, Color color) {
    Mix(Op::FillRoundedRect);
    Mix(rect);
    Mix(radius);
    Mix(color);
}

void FingerprintCanvas::StrokeRoundedRect(const Rect& rect, float radius, float lineWidth, Color color) {
    Mix(Op::StrokeRoundedRect);
    Mix(rect);
    Mix(radius);
    Mix(lineWidth);
    Mix(color);
}

void FingerprintCanvas::StrokePath(const Path& path, float lineWidth, Color color) {
    Mix(Op::StrokePath);
    Mix(path);
    Mix(lineWidth);
    Mix(color);
}

void FingerprintCanvas::DrawPolyline(std::span<const Vector2> points, float lineWidth, Color color) {
    Mix(Op::DrawPolyline);
    Mix(std::uint64_t{points.size()});
    for (Vector2 point : points) Mix(point);
    Mix(lineWidth);
    Mix(color);
}

void FingerprintCanvas::DrawPicture(std::string_view name, const Rect& dest, Color tint) {
    Mix(Op::DrawPicture);
    Mix(name);
    Mix(dest);
    Mix(tint);
}

void FingerprintCanvas::DrawText(std::string_view text, Vector2 origin, const TextStyle& style) {
    Mix(Op::DrawText);
    Mix(text);
    Mix(origin);
    Mix(style);
}

void FingerprintCanvas::Transform(const Transform2D& map) {
    Mix(Op::Transform);
    // The six numbers are hashed as given: a map and the equivalent Translate, Rotate and Scale
    // calls paint alike but have different fingerprints.
    for (float value : {map.a, map.b, map.c, map.d, map.tx, map.ty}) Mix(value);
}

TextMetrics FingerprintCanvas::MeasureText(std::string_view text, const TextStyle& style) {
    // The key is the text, a NUL, the size's bits in decimal and a weight letter: "a" at 24
    // regular ends in 1103101952r. Colour and alignment are left out, so styles differing only
    // there share an entry.
    key_.assign(text);
    key_.push_back('\0');
    key_.append(std::to_string(Bits(style.size)));
    key_.push_back(style.bold ? 'b' : 'r');
    if (auto found = cache_.find(key_); found != cache_.end()) return found->second;
    // Clearing happens only on a miss, before the insertion, so a hit never loses its entry.
    if (cache_.size() >= MAX_MEASURED) cache_.clear();
    const TextMetrics metrics = measure_.MeasureText(text, style);
    cache_.emplace(key_, metrics);
    return metrics;
}

}  // namespace Orvane
