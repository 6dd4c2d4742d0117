#include "platform/desktop/BoundedSvg.h"

#include "platform/core/Log.h"

#include <cctype>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>

namespace Orvane {
namespace {

cairo_surface_t* Rasterise(RsvgHandle* handle, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Pictures fill their rectangle the way an image widget stretches a sprite.
    double svgWidth = 0.0, svgHeight = 0.0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &svgWidth, &svgHeight) && svgWidth > 0 &&
        svgHeight > 0) {
        cairo_scale(cr, width / svgWidth, height / svgHeight);
        const RsvgRectangle natural{0.0, 0.0, svgWidth, svgHeight};
        rsvg_handle_render_document(handle, cr, &natural, nullptr);
    } else {
        const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, cr, &viewport, nullptr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

// What the render thread and the waiting caller share; the last one to let
// go of it frees what the other did not take.
struct RenderJob {
    std::mutex mutex;
    std::condition_variable finished;
    cairo_surface_t* surface = nullptr;
    bool done = false;
    bool abandoned = false;

    ~RenderJob() {
        if (surface) cairo_surface_destroy(surface);
    }
};

// The app's pictures are shapes: labels are drawn by the app. Text is
// refused because librsvg 2.54 aborts the process on some of it (a font
// size of 1e20), and a document type because its entities could bring in
// elements no scan of the bytes would see. Answers what was found, or "".
std::string_view RefusedMarkup(std::string_view bytes) {
    for (std::size_t at = bytes.find('<'); at != std::string_view::npos; at = bytes.find('<', at + 1)) {
        const std::string_view rest = bytes.substr(at + 1);
        if (rest.starts_with("!DOCTYPE") || rest.starts_with("!ENTITY")) return "a document type";
        std::size_t end = 0;
        while (end < rest.size() &&
               (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == ':' || rest[end] == '_' ||
                rest[end] == '-' || rest[end] == '.'))
            ++end;
        std::string_view name = rest.substr(0, end);
        if (const auto colon = name.rfind(':'); colon != std::string_view::npos)
            name.remove_prefix(colon + 1);
        if (name == "text" || name == "tspan" || name == "textPath") return "text";
    }
    return "";
}

}  // namespace

RsvgHandle* BoundedSvg::Load(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) {
        Log("PictureCache: " + file.string() + ": no such picture");
        return nullptr;
    }
    if (size > MAX_FILE_BYTES) {
        Log("PictureCache: " + file.string() + ": " + std::to_string(size) + " bytes, more than the " +
            std::to_string(MAX_FILE_BYTES) + " a picture may have; not read");
        return nullptr;
    }
    std::vector<char> bytes(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(std::string_view(bytes.data(), bytes.size()), file.string());
}

RsvgHandle* BoundedSvg::Parse(std::string_view bytes, const std::string& source) {
    if (const std::string_view refused = RefusedMarkup(bytes); !refused.empty()) {
        Log("PictureCache: " + source + ": holds " + std::string(refused) +
            ", which pictures never have; not read");
        return nullptr;
    }
    GError* fault = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &fault);
    if (!handle) {
        Log("PictureCache: " + source + ": not a valid SVG (" + (fault ? fault->message : "unknown") + ")");
        if (fault) g_error_free(fault);
    }
    return handle;
}

// The budget counts the render's own processor time, so a busy machine does
// not turn a slow but ordinary picture into a placeholder; the wall-clock
// limit catches a render that waits rather than works.
std::optional<cairo_surface_t*> BoundedSvg::Render(RsvgHandle* handle, int width, int height) {
    auto job = std::make_shared<RenderJob>();
    g_object_ref(handle);  // the thread's own reference: it may outlive the caller's
    std::thread worker([job, handle, width, height] {
        cairo_surface_t* surface = Rasterise(handle, width, height);
        g_object_unref(handle);
        const std::lock_guard lock(job->mutex);
        job->done = true;
        if (job->abandoned) {
            cairo_surface_destroy(surface);
        } else {
            job->surface = surface;
            job->finished.notify_one();
        }
    });
    clockid_t workerClock{};
    const bool timed = pthread_getcpuclockid(worker.native_handle(), &workerClock) == 0;
    worker.detach();
    const auto wallLimit = std::chrono::steady_clock::now() + WALL_LIMIT;
    std::unique_lock lock(job->mutex);
    // While done is false the worker has not exited (it sets done under the lock), so its clock can be read.
    while (!job->finished.wait_for(lock, std::chrono::milliseconds(5), [&job] { return job->done; })) {
        timespec used{};
        const bool overBudget =
            timed && clock_gettime(workerClock, &used) == 0 &&
            std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec) > RENDER_BUDGET;
        if (overBudget || std::chrono::steady_clock::now() > wallLimit) {
            job->abandoned = true;
            return std::nullopt;
        }
    }
    return std::exchange(job->surface, nullptr);
}

}  // namespace Orvane
