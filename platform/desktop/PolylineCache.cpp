#include "platform/desktop/PolylineCache.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

namespace Orvane {
namespace {

PolylineCache::Mask Rasterise(const std::vector<float>& points, float width) {
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        left = std::min(left, points[i]);
        right = std::max(right, points[i]);
        top = std::min(top, points[i + 1]);
        bottom = std::max(bottom, points[i + 1]);
    }
    const float reach = width * 0.5f + 1.0f;  // the caps and the antialiased edge
    PolylineCache::Mask mask;
    mask.x = static_cast<int>(std::floor(left - reach));
    mask.y = static_cast<int>(std::floor(top - reach));
    const int w = static_cast<int>(std::ceil(right + reach)) - mask.x;
    const int h = static_cast<int>(std::ceil(bottom + reach)) - mask.y;
    mask.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(w, 1), std::max(h, 1));
    cairo_t* cr = cairo_create(mask.surface);
    cairo_translate(cr, -mask.x, -mask.y);
    cairo_move_to(cr, points[0], points[1]);
    if (points.size() == 2) cairo_line_to(cr, points[0], points[1]);  // a dot
    for (std::size_t i = 2; i + 1 < points.size(); i += 2) cairo_line_to(cr, points[i], points[i + 1]);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask.surface);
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
    mix(&key.width, sizeof key.width);
    mix(key.points.data(), key.points.size() * sizeof(float));
    return hash;
}

PolylineCache::~PolylineCache() {
    for (auto& [key, entry] : masks_) cairo_surface_destroy(entry.mask.surface);
}

PolylineCache::Mask PolylineCache::Find(const std::vector<float>& devicePoints, float deviceWidth) {
    assert(devicePoints.size() >= 2 && devicePoints.size() % 2 == 0);
    Key key{devicePoints, deviceWidth};
    auto found = masks_.find(key);
    if (found == masks_.end()) found = masks_.emplace(std::move(key), Entry{Rasterise(devicePoints, deviceWidth)}).first;
    found->second.used = true;
    return found->second.mask;
}

void PolylineCache::EndFrame() {
    for (auto it = masks_.begin(); it != masks_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            cairo_surface_destroy(it->second.mask.surface);
            it = masks_.erase(it);
        }
    }
}

}  // namespace Orvane
