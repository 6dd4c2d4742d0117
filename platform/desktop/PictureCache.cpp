#include "platform/desktop/PictureCache.h"

#include "platform/core/Log.h"
#include "platform/desktop/BoundedSvg.h"

#include <algorithm>
#include <cassert>

namespace Orvane {

// A parsed SVG, or a remembered failure so a missing file is read (and
// reported) once; one that was not drawn within the budget is not drawn again.
struct PictureCache::Document {
    RsvgHandle* handle = nullptr;
    bool overBudget = false;
    ~Document() {
        if (handle) g_object_unref(handle);
    }
};

namespace {

// Multiplies the colour channels of a premultiplied raster; alpha stays.
cairo_surface_t* Tinted(cairo_surface_t* plain, Color tint) {
    const int width = cairo_image_surface_get_width(plain);
    const int height = cairo_image_surface_get_height(plain);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const int stride = cairo_image_surface_get_stride(plain);
    const unsigned char* src = cairo_image_surface_get_data(plain);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const unsigned factors[3] = {static_cast<unsigned>(tint.b * 256.0f),
                                 static_cast<unsigned>(tint.g * 256.0f),
                                 static_cast<unsigned>(tint.r * 256.0f)};
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        auto* result = reinterpret_cast<std::uint32_t*>(dst + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = in[x];
            const std::uint32_t b = ((p & 0xFF) * factors[0]) >> 8;
            const std::uint32_t g = (((p >> 8) & 0xFF) * factors[1]) >> 8;
            const std::uint32_t r = (((p >> 16) & 0xFF) * factors[2]) >> 8;
            result[x] =
                (p & 0xFF000000u) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

bool IsWhite(Color c) { return c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f; }
bool SameRgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

PictureCache::PictureCache(std::filesystem::path resourceRoot)
    : root_(std::move(resourceRoot)), placeholder_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)) {
    // A faint grey, premultiplied: where a picture could not be drawn.
    *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(placeholder_)) = 0x40303030u;
    cairo_surface_mark_dirty(placeholder_);
}

PictureCache::~PictureCache() {
    cairo_surface_destroy(placeholder_);
    for (auto& [key, raster] : rasters_) {
        cairo_surface_destroy(raster.plain);
        if (raster.tinted) cairo_surface_destroy(raster.tinted);
    }
}

int PictureCache::QuantisedExtent(int pixels) {
    if (pixels <= 1) return 1;
    if (pixels <= 64) return (pixels + 7) / 8 * 8;
    int step = 1;
    while (step * 2 <= pixels) step *= 2;
    step /= 8;  // eight steps per octave: at most 12.5% oversampling
    return (pixels + step - 1) / step * step;
}

PictureCache::Document* PictureCache::Find(std::string_view name) {
    auto found = documents_.find(name);
    if (found == documents_.end()) {
        auto document = std::make_unique<Document>();
        document->handle = BoundedSvg::Load(root_ / "pictures" / (std::string(name) + ".svg"));
        found = documents_.emplace(std::string(name), std::move(document)).first;
    }
    return found->second.get();
}

cairo_surface_t* PictureCache::Raster(std::string_view name, int pixelWidth, int pixelHeight, Color tint) {
    Document* document = Find(name);
    if (!document->handle) return nullptr;
    if (document->overBudget) return placeholder_;
    Key key{std::string(name), std::min(QuantisedExtent(pixelWidth), MAX_EXTENT),
            std::min(QuantisedExtent(pixelHeight), MAX_EXTENT)};
    auto found = rasters_.find(key);
    if (found == rasters_.end()) {
        const std::optional<cairo_surface_t*> plain =
            BoundedSvg::Render(document->handle, std::get<1>(key), std::get<2>(key));
        if (!plain) {
            document->overBudget = true;
            Log("PictureCache: pictures/" + std::string(name) + ".svg: not drawn within " +
                std::to_string(BoundedSvg::RENDER_BUDGET.count()) + " ms; a placeholder stands in");
            return placeholder_;
        }
        if (rasters_.size() >= CAPACITY) EvictLeastRecentlyUsed();
        CachedRaster raster;
        raster.plain = *plain;
        found = rasters_.emplace(std::move(key), raster).first;
    }
    CachedRaster& raster = found->second;
    raster.lastUse = ++useCounter_;
    if (IsWhite(tint)) return raster.plain;
    if (!raster.tinted || !SameRgb(raster.tint, tint)) {
        if (raster.tinted) cairo_surface_destroy(raster.tinted);
        raster.tinted = Tinted(raster.plain, tint);
        raster.tint = tint;
    }
    return raster.tinted;
}

void PictureCache::EvictLeastRecentlyUsed() {
    assert(!rasters_.empty());
    auto oldest = std::min_element(rasters_.begin(), rasters_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    cairo_surface_destroy(oldest->second.plain);
    if (oldest->second.tinted) cairo_surface_destroy(oldest->second.tinted);
    rasters_.erase(oldest);
}

}  // namespace Orvane
