#pragma once

#include "platform/core/Color.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace Orvane {

// Packaged SVG pictures ("<resources>/pictures/<name>.svg") rasterised once per
// pixel size and kept: live SVG rendering costs far more than blitting an
// image. Sizes are rounded up to a coarse step so a scale tween reuses a few
// rasters instead of making one per frame; the least recently used rasters
// go once the cache is full.
class PictureCache {
public:
    static constexpr std::size_t CAPACITY = 256;
    // Larger pictures are rasterised at this extent and scaled by cairo.
    static constexpr int MAX_EXTENT = 4096;

    explicit PictureCache(std::filesystem::path resourceRoot);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The raster of name at about pixelWidth x pixelHeight (device pixels),
    // its colours multiplied by tint (alpha excluded). Null when the picture is
    // missing or unreadable (logged once per name). Owned by the cache.
    cairo_surface_t* Raster(std::string_view name, int pixelWidth, int pixelHeight, Color tint);

    // Rounds a pixel extent up to the step sizes the cache keeps.
    static int QuantisedExtent(int pixels);
    std::size_t RasterCount() const { return rasters_.size(); }

private:
    struct Document;
    struct CachedRaster {
        cairo_surface_t* plain = nullptr;
        cairo_surface_t* tinted = nullptr;
        Color tint;
        std::uint64_t lastUse = 0;
    };
    using Key = std::tuple<std::string, int, int>;

    Document* Find(std::string_view name);
    void EvictLeastRecentlyUsed();

    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<Document>, std::less<>> documents_;
    std::map<Key, CachedRaster> rasters_;
    std::uint64_t useCounter_ = 0;
};

}  // namespace Orvane
