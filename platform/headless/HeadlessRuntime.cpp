/*
 * Drives an application without a window, drawing into a Cairo image in memory. Attach must come
 * first: it sizes the application and draws once, after which events are passed straight on and
 * time moves only through RunFrame. Each frame advances by the same fixed step and redraws only
 * when the application asks for it. SavePng and PixelAt then read the image left by the latest
 * drawing.
 */
#include "platform/headless/HeadlessRuntime.h"

#include "platform/core/Log.h"
#include "platform/desktop/CairoCanvas.h"

#include <cairo.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace Orvane {

struct HeadlessRuntime::Surface {
    cairo_surface_t* image = nullptr;
    CairoResources resources;

    explicit Surface(const Options& options) : resources(options.resourceRoot) {
        // Logical size times pixel ratio, rounded and at least 1: 100.5 at ratio 2 gives 201
        // pixels.
        const int width = std::max(1, static_cast<int>(std::lround(options.size.x * options.pixelRatio)));
        const int height = std::max(1, static_cast<int>(std::lround(options.size.y * options.pixelRatio)));
        image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        // Lets drawing code work in logical units while the image holds device pixels.
        cairo_surface_set_device_scale(image, options.pixelRatio, options.pixelRatio);
    }
    ~Surface() { cairo_surface_destroy(image); }
};

// The surface is built from options_, so options_ must be declared before surface_ in the class.
HeadlessRuntime::HeadlessRuntime(Options options)
    : options_(std::move(options)), surface_(std::make_unique<Surface>(options_)) {
    assert(options_.pixelRatio > 0.0f);
}

// Defined here because unique_ptr needs the complete Surface to delete it.
HeadlessRuntime::~HeadlessRuntime() = default;

Application& HeadlessRuntime::App() const {
    assert(app_ && "HeadlessRuntime: Attach an application first");
    return *app_;
}

// Only the address is kept, so the application must outlive its use here.
void HeadlessRuntime::Attach(Application& app) {
    app_ = &app;
    app.Resize(options_.size, options_.pixelRatio);
    Draw();
}

void HeadlessRuntime::Pointer(const PointerEvent& event) { App().Pointer(event); }
void HeadlessRuntime::Key(const KeyEvent& event) { App().Key(event); }

void HeadlessRuntime::RunFrame() {
    frameClock_.Advance(FRAME_SECONDS);
    App().Frame(FRAME_SECONDS);
    ++frames_;
    if (NeedsDraw()) Draw();
}

// The canvas is there for measuring. Its block ends before cairo_destroy, so it never outlives its
// context.
bool HeadlessRuntime::NeedsDraw() {
    cairo_t* cr = cairo_create(surface_->image);
    bool needed = false;
    {
        CairoCanvas measure(cr, options_.size, options_.pixelRatio, surface_->resources);
        needed = App().NeedsDraw(measure);
    }
    cairo_destroy(cr);
    return needed;
}

void HeadlessRuntime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

// With frames of 1/60 s, 0.02 s is 1.2 frames and runs 2.
void HeadlessRuntime::RunSeconds(float seconds) {
    // Rounded to whole frames; the tolerance keeps 1.0 s at 60 frames, not 61.
    RunFrames(static_cast<int>(std::ceil(seconds / FRAME_SECONDS - 1e-3f)));
}

void HeadlessRuntime::Draw() {
    cairo_t* cr = cairo_create(surface_->image);
    {
        CairoCanvas canvas(cr, options_.size, options_.pixelRatio, surface_->resources);
        App().Draw(canvas);
    }
    surface_->resources.EndFrame();
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly, as PixelAt does.
    cairo_surface_flush(surface_->image);
    ++draws_;
}

bool HeadlessRuntime::SavePng(const std::filesystem::path& file) const {
    const cairo_status_t status = cairo_surface_write_to_png(surface_->image, file.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    Log("HeadlessRuntime: " + file.string() + ": cannot write PNG (" + cairo_status_to_string(status) + ")");
    return false;
}

// Points outside the image give transparent black.
Color HeadlessRuntime::PixelAt(Vector2 logical) const {
    cairo_surface_t* image = surface_->image;
    const int x = static_cast<int>(logical.x * options_.pixelRatio);
    const int y = static_cast<int>(logical.y * options_.pixelRatio);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(image) ||
        y >= cairo_image_surface_get_height(image))
        return {0.0f, 0.0f, 0.0f, 0.0f};
    // Rows are stride bytes apart, which may be more than four times the width.
    const auto* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    const float a = (p >> 24) / 255.0f;
    if (a == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    // Cairo stores colours multiplied by alpha, so this divides it out: red 64 with alpha 128
    // gives 0.5. Alpha 0 has returned above.
    auto channel = [&](int shift) { return ((p >> shift) & 0xFF) / 255.0f / a; };
    return {channel(16), channel(8), channel(0), a};
}

}  // namespace Orvane
