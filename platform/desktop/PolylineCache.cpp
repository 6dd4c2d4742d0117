/*
 * Keeps antialiased A8 masks of polylines so that an unchanged line is rasterised once and reused
 * over many frames. Find looks a line up by its points and width, has Rasterise draw it segment by
 * segment through CoverSegment when it is new, and marks it used. EndFrame must run once per
 * frame: it drops the unmarked masks and clears the marks on the others. Surfaces belong to the
 * cache, so a returned Mask must not be destroyed by the caller.
 */
#include "platform/desktop/PolylineCache.h"

#include "platform/core/Vector2.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace Orvane {
namespace {

// Coverage of a pixel by a round-capped segment: its centre's distance to
// the segment against the radius, with a one-pixel ramp for antialiasing.
// The line is the union of its segments, so each pixel keeps its largest
// coverage; joins and caps come out round by construction.
void CoverSegment(cairo_surface_t* surface, int originX, int originY, Vector2 a, Vector2 b, float radius) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const float reach = radius + 1.0f;
    // Only pixels the segment can touch are visited, clipped to the surface. Points are in device
    // pixels, and subtracting the origin gives surface pixels.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)) - originX);
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)) - originX);
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)) - originY);
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)) - originY);
    const Vector2 along = b - a;
    const float lengthSquared = along.x * along.x + along.y * along.y;
    // A segment of no length gets 0 here, which avoids a division by zero and pins t to 0, so the
    // distance is measured to the point a.
    const float inverse = lengthSquared > 0.0f ? 1.0f / lengthSquared : 0.0f;
    const float outside = (radius + 0.5f) * (radius + 0.5f);  // no coverage from here on
    const float inside =
        radius > 0.5f ? (radius - 0.5f) * (radius - 0.5f) : 0.0f;  // full coverage up to here
    for (int y = y0; y <= y1; ++y) {
        unsigned char* row = data + y * stride;
        const float py = originY + y + 0.5f - a.y;
        for (int x = x0; x <= x1; ++x) {
            const float px = originX + x + 0.5f - a.x;
            // t is the place of the nearest point on the segment, 0 at a and 1 at b; the clamp is
            // what makes the ends round.
            const float t = std::clamp((px * along.x + py * along.y) * inverse, 0.0f, 1.0f);
            const float dx = px - along.x * t, dy = py - along.y * t;
            const float distanceSquared = dx * dx + dy * dy;
            if (distanceSquared >= outside || row[x] == 255) continue;
            // Squared distances settle most cases, leaving the square root to the edge ramp. With
            // radius 2, coverage is full up to 1.5 and gone from 2.5; a distance of 2 gives 0.5,
            // stored as 128.
            const float coverage =
                distanceSquared <= inside ? 1.0f : radius + 0.5f - std::sqrt(distanceSquared);
            row[x] = std::max(row[x], static_cast<unsigned char>(coverage * 255.0f + 0.5f));
        }
    }
}

// Sizes the mask to the line's bounding box plus reach, rounded outwards to whole pixels. A dot at
// (10, 10) of width 4 has reach 3, so its mask is 6x6 with its top-left at (7, 7).
PolylineCache::Mask Rasterise(const std::vector<float>& points, float width) {
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        left = std::min(left, points[i]);
        right = std::max(right, points[i]);
        top = std::min(top, points[i + 1]);
        bottom = std::max(bottom, points[i + 1]);
    }
    const float radius = width * 0.5f;
    const float reach = radius + 1.0f;  // the caps and the antialiased edge
    PolylineCache::Mask mask;
    mask.x = static_cast<int>(std::floor(left - reach));
    mask.y = static_cast<int>(std::floor(top - reach));
    const int w = static_cast<int>(std::ceil(right + reach)) - mask.x;
    const int h = static_cast<int>(std::ceil(bottom + reach)) - mask.y;
    if (w > PolylineCache::MAX_EXTENT || h > PolylineCache::MAX_EXTENT)
        return mask;  // no surface: stroke it directly
    // A new image surface starts out all zero, which the largest-coverage rule in CoverSegment
    // relies on.
    mask.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(w, 1), std::max(h, 1));
    cairo_surface_flush(mask.surface);
    auto at = [&](std::size_t i) { return Vector2{points[2 * i], points[2 * i + 1]}; };
    const std::size_t count = points.size() / 2;
    // A single point has no segment for the loop below, so it is drawn as one from the point to
    // itself.
    if (count == 1) CoverSegment(mask.surface, mask.x, mask.y, at(0), at(0), radius);  // a dot
    for (std::size_t i = 1; i < count; ++i)
        CoverSegment(mask.surface, mask.x, mask.y, at(i - 1), at(i), radius);
    // CoverSegment wrote to the pixels directly, so cairo has to be told that they changed.
    cairo_surface_mark_dirty(mask.surface);
    return mask;
}

}  // namespace

std::size_t PolylineCache::KeyHash::operator()(const Key& key) const {
    // FNV-1a over the bytes of the width and the points.
    std::size_t hash = 1469598103934665603ull;
    auto mix = [&](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    // Both calls feed the same running hash. A collision costs only time, since the map still
    // compares whole keys.
    mix(&key.width, sizeof key.width);
    mix(key.points.data(), key.points.size() * sizeof(float));
    return hash;
}

PolylineCache::~PolylineCache() {
    for (auto& [key, entry] : masks_) cairo_surface_destroy(entry.mask.surface);
}

// The returned surface is borrowed and stays valid until an EndFrame drops its entry or the cache
// is destroyed.
PolylineCache::Mask PolylineCache::Find(const std::vector<float>& devicePoints, float deviceWidth) {
    assert(devicePoints.size() >= 2 && devicePoints.size() % 2 == 0);
    Key key{devicePoints, deviceWidth};
    auto found = masks_.find(key);
    if (found == masks_.end()) {
        const Mask mask = Rasterise(devicePoints, deviceWidth);
        // Oversized lines are not stored, so every entry in masks_ has come with a surface; such a
        // line is measured again on each call.
        if (!mask.surface) return mask;
        found = masks_.emplace(std::move(key), Entry{mask}).first;
    }
    // New entries need the mark too, or the next EndFrame would drop a mask made in this very
    // frame.
    found->second.used = true;
    return found->second.mask;
}

// A mask last asked for in frame 1 survives that frame's EndFrame with its mark cleared, and goes
// at the end of frame 2.
void PolylineCache::EndFrame() {
    for (auto it = masks_.begin(); it != masks_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            // Entry does not release its surface, so this has to happen before the erase, which
            // then gives the next position to visit.
            cairo_surface_destroy(it->second.mask.surface);
            it = masks_.erase(it);
        }
    }
}

}  // namespace Orvane
