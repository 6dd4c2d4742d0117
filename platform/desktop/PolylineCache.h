#pragma once

#include <cairo.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Orvane {

// Coverage masks of polylines kept from one frame to the next: stroking a
// thick line with round joins costs far more than blending a mask, and most
// strokes on screen (the digits already written) do not change between
// frames. A mask is keyed by the exact device-pixel points and width, so a
// moved, grown or rescaled line makes a new one; masks not drawn in a frame
// are dropped when it ends.
class PolylineCache {
public:
    struct Mask {
        cairo_surface_t* surface = nullptr;  // A8 coverage
        int x = 0, y = 0;                    // device pixel of the surface's top-left
    };

    // Lines reaching further are not kept (the canvas strokes them directly).
    static constexpr int MAX_EXTENT = 4096;

    PolylineCache() = default;
    ~PolylineCache();
    PolylineCache(const PolylineCache&) = delete;
    PolylineCache& operator=(const PolylineCache&) = delete;

    // The mask of the line through devicePoints (device pixels, at least one
    // point) with round caps and joins; made on first use. No surface when
    // the line reaches beyond MAX_EXTENT.
    Mask Find(const std::vector<float>& devicePoints, float deviceWidth);
    // Drops the masks that were not asked for since the previous EndFrame.
    void EndFrame();
    std::size_t MaskCount() const { return masks_.size(); }

private:
    struct Key {
        std::vector<float> points;
        float width = 0.0f;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Mask mask;
        bool used = false;
    };

    std::unordered_map<Key, Entry, KeyHash> masks_;
};

}  // namespace Orvane
