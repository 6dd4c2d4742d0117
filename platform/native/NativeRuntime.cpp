#include "platform/native/NativeRuntime.h"

#include "platform/core/Log.h"
#include "platform/desktop/CairoCanvas.h"
#include "platform/native/SdlAudioDevice.h"
#include "platform/native/SdlInputTranslator.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cassert>
#include <sstream>
#include <string_view>

namespace Orvane {
namespace {

// SDL's window-less video drivers. Debian's SDL falls back to "offscreen" without
// a word when no X11 or Wayland display answers, and a window there is never
// seen: it is only wanted when asked for by name, as tests and screenshots do.
bool IsInvisible(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// True when the comma-separated list holds the driver, in upper or lower case: "x11,Offscreen"
// names "offscreen". An empty list names nothing.
bool Names(const std::string& asked, const char* driver) {
    std::istringstream names(asked);
    for (std::string name; std::getline(names, name, ',');)
        if (SDL_strcasecmp(name.c_str(), driver) == 0) return true;
    return false;
}

// Without WAYLAND_DISPLAY and XDG_RUNTIME_DIR no Wayland display can be reached,
// and trying one makes its client library print an error line of its own.
bool WaylandUnreachable() { return !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"); }
// SDL tries these in order. With "offscreen" last, start-up can succeed without a display, and the
// constructor then turns that into the NO_DISPLAY message.
constexpr const char* DRIVERS_BUT_WAYLAND = "x11,kmsdrm,offscreen";

constexpr const char* NO_DISPLAY =
    "no display to open a window on (DISPLAY and WAYLAND_DISPLAY unset or unreachable): "
    "use --headless --script FILE.json for a scripted run, or play the web build in a browser "
    "(scripts/run serves it when there is no display)";

}  // namespace

// Owns its SDL objects and also the started video and event subsystems, which its destructor
// quits. Create it only after SDL_InitSubSystem has succeeded.
struct NativeRuntime::Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    Vector2 logicalSize;
    float pixelRatio = 1.0f;
    bool sized = false;  // the app has been told the current size
    bool closed = false;
    bool lost = true;  // the window needs the picture again, changed or not
    cairo_surface_t* measureSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    SdlInputTranslator input;
    CairoResources resources;

    explicit Window(const std::filesystem::path& root) : resources(root) {}
    // Renderer and texture go before the window they depend on. The null tests serve a window
    // whose opening failed halfway.
    ~Window() {
        cairo_surface_destroy(measureSurface);
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Reads the window's logical and pixel sizes; true when they changed.
    bool Measure() {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        const Vector2 size{static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
        // A window 1280 wide with 2560 output pixels has ratio 2. Only the width is used, and
        // size.x is at least 1, so the division is defined.
        const float ratio = std::max(1, pw) / size.x;
        const bool changed = !sized || size != logicalSize || ratio != pixelRatio;
        logicalSize = size;
        pixelRatio = ratio;
        input.SetWindowSize(size);
        // A texture that could not be created is tried again at the next call.
        if (pw != textureWidth || ph != textureHeight || !texture) {
            if (texture) SDL_DestroyTexture(texture);
            // A new texture holds no picture, so the next frame must draw even if the app has
            // nothing new.
            lost = true;
            textureWidth = std::max(pw, 1);
            textureHeight = std::max(ph, 1);
            // ARGB8888 is cairo's ARGB32 layout on every little- and big-endian host.
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        textureWidth, textureHeight);
        }
        return changed;
    }

    // Text is measured on a surface of its own, so nothing is locked for a
    // frame that turns out not to need drawing.
    bool NeedsDraw(Application& app) {
        cairo_surface_set_device_scale(measureSurface, pixelRatio, pixelRatio);
        cairo_t* cr = cairo_create(measureSurface);
        bool needed = false;
        {
            CairoCanvas measure(cr, logicalSize, pixelRatio, resources);
            needed = app.NeedsDraw(measure);
        }
        cairo_destroy(cr);
        return needed;
    }

    void Draw(Application& app) {
        void* pixels = nullptr;
        int pitch = 0;
        // lost is cleared only after presenting, so a redraw the window needs is tried again next
        // frame when the lock fails.
        if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
        // Cairo draws straight into the locked texture, with SDL's pitch as the row length. SDL
        // does not promise that the old picture is still there, so the app has to paint all of it.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, textureWidth, textureHeight, pitch);
        cairo_surface_set_device_scale(surface, pixelRatio, pixelRatio);
        cairo_t* cr = cairo_create(surface);
        {
            CairoCanvas canvas(cr, logicalSize, pixelRatio, resources);
            app.Draw(canvas);
        }
        resources.EndFrame();
        cairo_destroy(cr);
        // The surface must be finished and gone before the unlock, after which its pixel memory is
        // no longer valid.
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
        SDL_UnlockTexture(texture);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        lost = false;
    }
};

NativeRuntime::NativeRuntime(Options options) : quitAfterFirstFrame_(options.quitAfterFirstFrame) {
    // A finger also arrives as mouse events, but the mouse does not arrive as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // also reads SDL_VIDEODRIVER
    // A copy, because the hint is changed below while the name is still needed.
    const std::string asked = hint ? hint : "";
    if (asked.empty() && WaylandUnreachable()) SDL_SetHint(SDL_HINT_VIDEODRIVER, DRIVERS_BUT_WAYLAND);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The shortened list applies to this start only; SDL has chosen its driver by now.
    if (asked.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver && IsInvisible(driver) && !Names(asked, driver)) {
        // No Window exists yet whose destructor would do this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error_ = NO_DISPLAY;
        return;
    }
    window_ = std::make_unique<Window>(options.resourceRoot);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (window_->window)
        window_->renderer = SDL_CreateRenderer(window_->window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Without a window no renderer is created, so this one test covers both failures. The error
    // text is read before the reset, whose SDL calls could replace it.
    if (!window_->renderer) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        window_.reset();
        return;
    }
    // Reached only on success: after a failure audio_ stays null, so Audio() may be called only
    // when Ok() is true.
    audio_ = SdlAudioDevice::Open(options.resourceRoot);
}

NativeRuntime::~NativeRuntime() {
    audio_.reset();
    window_.reset();
}

bool NativeRuntime::Ok() const { return window_ != nullptr; }

bool NativeRuntime::RunFrame(Application& app, float deltaSeconds) {
    assert(Ok());
    Window& w = *window_;
    // The app learns a new size before it gets any event of this frame. Setting sized stops
    // Measure from reporting the same size again.
    if (w.Measure()) {
        app.Resize(w.logicalSize, w.pixelRatio);
        w.sized = true;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) w.closed = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) w.lost = true;
        const auto translated = w.input.Translate(event);
        if (const auto* pointer = std::get_if<PointerEvent>(&translated)) app.Pointer(*pointer);
        if (const auto* key = std::get_if<KeyEvent>(&translated)) app.Key(*key);
    }
    if (w.closed || app.WantsQuit()) return false;
    app.Frame(deltaSeconds);
    // Both asked, so the app's fingerprint stays current even when the window forces a draw.
    if (w.NeedsDraw(app) || w.lost) {
        w.Draw(app);
        if (quitAfterFirstFrame_) return false;
    }
    // A quit requested during Frame ends the loop only after that frame's picture has been drawn.
    return !app.WantsQuit();
}

void NativeRuntime::Run(Application& app) {
    if (!Ok()) {
        Log("NativeRuntime: " + error_);
        return;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    float deltaSeconds = 1.0f / std::max(1, app.TargetFrameRate());
    float sinceRetry = 0.0f;
    while (RunFrame(app, deltaSeconds)) {
        // Writes a busy store kept back try again once a second, not with every frame.
        if ((sinceRetry += deltaSeconds) >= STORE_RETRY_SECONDS) {
            sinceRetry = 0.0f;
            if (PreferencesStore* store = Services::Current().preferences) store->RetryPending();
        }
        const double target = 1.0 / std::max(1, app.TargetFrameRate());
        const double spent = (SDL_GetPerformanceCounter() - last) / frequency;
        if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
        const Uint64 now = SDL_GetPerformanceCounter();
        deltaSeconds = std::min(static_cast<float>((now - last) / frequency), Application::MAX_FRAME_SECONDS);
        last = now;
    }
}

}  // namespace Orvane
