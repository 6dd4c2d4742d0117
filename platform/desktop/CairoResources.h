#pragma once

#include "platform/desktop/FontFaces.h"
#include "platform/desktop/PictureCache.h"
#include "platform/desktop/PolylineCache.h"
#include "platform/desktop/TextRunCache.h"

#include <filesystem>

namespace Orvane {

// What a cairo runtime keeps across frames for its canvases: the fonts and
// the caches of pictures, glyph runs and polyline masks. EndFrame after each
// frame's drawing lets the per-frame caches drop what went off screen.
struct CairoResources {
    explicit CairoResources(const std::filesystem::path& resourceRoot)
        : pictures(resourceRoot), fonts(resourceRoot) {}

    void EndFrame() {
        polylines.EndFrame();
        textRuns.EndFrame();
    }

    PictureCache pictures;
    FontFaces fonts;
    PolylineCache polylines;
    TextRunCache textRuns;
};

}  // namespace Orvane
