/*
 * Draws on the page's 2D canvas through small JavaScript functions that share one helper object,
 * Module.orvane2d, installed by the constructor. Coordinates are CSS pixels: SyncSize fits the
 * bitmap to the element and the pixel ratio, and BeginFrame, called after it, sets the matching
 * scale. Paths cross to the page as flat floats, colours as packed integers. Colour texts, picture
 * rasters and text measures are cached, and so is the current font, which has to follow the
 * context through saves, restores and resizes.
 */
#include "platform/web/WebCanvas.h"

#include "platform/core/Log.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Orvane {
namespace {

static_assert(sizeof(Vector2) == 2 * sizeof(float), "polylines are handed to the page as float pairs");

// Colours cross to the page as 0xRRGGBBAA; the page caches their CSS text.
std::uint32_t Pack(Color c) {
    auto channel = [](float v) {
        // Adding 0.5 rounds to the nearest step, as the cast cuts off the fraction: 0.5 becomes
        // 128. The clamp comes first, so a channel cannot spill into its neighbour's bits.
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

// clang-format off
// Shared helpers of the drawing calls below, installed once on the module.
EM_JS(void, JsInstall2d, (), {
    var el = document.getElementById("canvas");
    var colours = new Map();
    var g = {
        el: el,
        ctx: el.getContext("2d"),
        font: "",
        savedFonts: [],
        fontFamily: "Orvane, Quicksand, sans-serif",
        pictures: new Map(),
        rasters: new Map()
    };
    g.css = function(rgba) {
        var text = colours.get(rgba);
        if (text === undefined) {
            // WebAssembly hands 32-bit integers to JavaScript as signed numbers, so opaque red,
            // 0xFF0000FF, arrives negative; the shift by 0 makes it unsigned again.
            var v = rgba >>> 0;
            text = "rgba(" + (v >>> 24) + "," + ((v >>> 16) & 255) + "," + ((v >>> 8) & 255) + "," + ((v & 255) / 255) + ")";
            colours.set(rgba, text);
        }
        return text;
    };
    g.roundRect = function(x, y, w, h, r) {
        var c = g.ctx;
        // Opposite corners may take up no more than the whole side: radius 30 on a 100 by 40 box
        // becomes 20, and a negative radius becomes 0.
        r = Math.max(0, Math.min(r, w / 2, h / 2));
        c.beginPath();
        c.moveTo(x + r, y);
        c.arcTo(x + w, y, x + w, y + h, r);
        c.arcTo(x + w, y + h, x, y + h, r);
        c.arcTo(x, y + h, x, y, r);
        c.arcTo(x, y, x + w, y, r);
        c.closePath();
    };
    g.path = function(ptr, count) {
        var c = g.ctx;
        // The pointer counts bytes and the heap view counts floats, hence the shift by 2. The view
        // is made anew for each call and not kept, since the heap may move when it grows.
        var f = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + count);
        c.beginPath();
        // A command takes seven floats whatever its kind, the verb and three points, as Encode
        // writes them; a move or a line just ignores the last four.
        for (var i = 0; i < count; i += 7) {
            switch (f[i]) {
                case 0: c.moveTo(f[i + 1], f[i + 2]); break;
                case 1: c.lineTo(f[i + 1], f[i + 2]); break;
                case 2: c.bezierCurveTo(f[i + 1], f[i + 2], f[i + 3], f[i + 4], f[i + 5], f[i + 6]); break;
                default: c.closePath();
            }
        }
    };
    g.setFont = function(size, bold) {
        var font = (bold ? "bold " : "") + size + "px " + g.fontFamily;
        // Setting ctx.font makes the browser parse the text, so it is skipped when unchanged. That
        // holds only while g.font matches the context, so code that changes the context's font by
        // another way must update or empty it.
        if (font !== g.font) {
            g.ctx.font = font;
            g.font = font;
        }
    };
    Module.orvane2d = g;
});

// The element's CSS size comes from a ResizeObserver: asking for it every
// frame (getBoundingClientRect) would force a style and layout pass each time.
EM_JS(int, JsSyncSize, (float* out), {
    var g = Module.orvane2d;
    if (!g.observer) {
        // The observer reports later, so the first size is measured directly; otherwise the first
        // frame would have none.
        var box = g.el.getBoundingClientRect();
        g.cssWidth = box.width;
        g.cssHeight = box.height;
        g.observer = new ResizeObserver(function(entries) {
            var size = entries[entries.length - 1].contentRect;
            g.cssWidth = size.width;
            g.cssHeight = size.height;
        });
        g.observer.observe(g.el);
    }
    var ratio = window.devicePixelRatio || 1;
    var width = Math.max(1, Math.round(g.cssWidth * ratio));
    var height = Math.max(1, Math.round(g.cssHeight * ratio));
    var changed = g.el.width !== width || g.el.height !== height || HEAPF32[(out >> 2) + 2] !== Math.fround(ratio);
    if (!changed) return 0;
    if (g.el.width !== width) g.el.width = width;
    if (g.el.height !== height) g.el.height = height;
    HEAPF32[out >> 2] = g.cssWidth;
    HEAPF32[(out >> 2) + 1] = g.cssHeight;
    HEAPF32[(out >> 2) + 2] = ratio;
    g.font = "";
    g.savedFonts = [];
    return 1;
});

// Replaces the transform instead of adding to it, so nothing left from the last frame builds up. A
// clip is not reset here: a clip set in a frame needs its Save and Restore.
EM_JS(void, JsBeginFrame, (float ratio), {
    var c = Module.orvane2d.ctx;
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    c.globalAlpha = 1;
    c.lineCap = "round";
    c.lineJoin = "round";
    c.textBaseline = "alphabetic";
});

/* The font goes with the saved state; reading ctx.font back would make the browser serialise it. */
EM_JS(void, JsSave, (), {
    var g = Module.orvane2d;
    g.ctx.save();
    g.savedFonts.push(g.font);
});
// A resize empties the saved fonts; a Restore after it finds none and clears g.font, so the next
// text sets its font afresh.
EM_JS(void, JsRestore, (), {
    var g = Module.orvane2d;
    g.ctx.restore();
    g.font = g.savedFonts.length > 0 ? g.savedFonts.pop() : "";
});
EM_JS(void, JsTranslate, (float x, float y), { Module.orvane2d.ctx.translate(x, y); });
EM_JS(void, JsRotate, (float radians), { Module.orvane2d.ctx.rotate(radians); });
EM_JS(void, JsScale, (float x, float y), { Module.orvane2d.ctx.scale(x, y); });
EM_JS(void, JsTransform, (float a, float b, float c, float d, float e, float f), {
    Module.orvane2d.ctx.transform(a, b, c, d, e, f);
});
// Nested opacities combine, 0.5 inside 0.5 giving 0.25, and Restore brings the outer one back.
EM_JS(void, JsMultiplyOpacity, (float opacity), { Module.orvane2d.ctx.globalAlpha *= opacity; });

// A clip can only shrink the current one; Restore is the way back to the larger area.
EM_JS(void, JsClipRect, (float x, float y, float w, float h), {
    var c = Module.orvane2d.ctx;
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
});

EM_JS(void, JsClipPath, (const float* ptr, int count), {
    var g = Module.orvane2d;
    g.path(ptr, count);
    g.ctx.clip();
});

// Works in bitmap pixels with the identity transform, so it covers the canvas however the caller
// has moved or scaled. Erasing first keeps a translucent colour from blending with the old
// picture. A clip in force still limits it.
EM_JS(void, JsClear, (std::uint32_t rgba), {
    var g = Module.orvane2d;
    var c = g.ctx;
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.clearRect(0, 0, g.el.width, g.el.height);
    c.fillStyle = g.css(rgba);
    c.fillRect(0, 0, g.el.width, g.el.height);
    c.restore();
});

EM_JS(void, JsFillRoundedRect, (float x, float y, float w, float h, float r, std::uint32_t rgba), {
    var g = Module.orvane2d;
    g.roundRect(x, y, w, h, r);
    g.ctx.fillStyle = g.css(rgba);
    g.ctx.fill();
});

EM_JS(void, JsStrokeRoundedRect, (float x, float y, float w, float h, float r, float lineWidth, std::uint32_t rgba), {
    var g = Module.orvane2d;
    g.roundRect(x, y, w, h, r);
    g.ctx.lineWidth = lineWidth;
    g.ctx.strokeStyle = g.css(rgba);
    g.ctx.stroke();
});

EM_JS(void, JsFillPath, (const float* ptr, int count, std::uint32_t rgba), {
    var g = Module.orvane2d;
    g.path(ptr, count);
    g.ctx.fillStyle = g.css(rgba);
    g.ctx.fill();
});

EM_JS(void, JsStrokePath, (const float* ptr, int count, float lineWidth, std::uint32_t rgba), {
    var g = Module.orvane2d;
    g.path(ptr, count);
    g.ctx.lineWidth = lineWidth;
    g.ctx.strokeStyle = g.css(rgba);
    g.ctx.stroke();
});

// A single point is joined to itself, which the round line caps of JsBeginFrame turn into a dot.
EM_JS(void, JsPolyline, (const float* ptr, int pointCount, float lineWidth, std::uint32_t rgba), {
    var g = Module.orvane2d;
    var c = g.ctx;
    var f = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + pointCount * 2);
    c.beginPath();
    c.moveTo(f[0], f[1]);
    if (pointCount === 1) c.lineTo(f[0], f[1]);
    for (var i = 2; i < pointCount * 2; i += 2) c.lineTo(f[i], f[i + 1]);
    c.lineWidth = lineWidth;
    c.strokeStyle = g.css(rgba);
    c.stroke();
});

// 0 drawn, 1 still decoding, 2 missing or not a picture. Each SVG becomes an
// image once; each (size, tint) a raster once, so a frame only blits.
EM_JS(int, JsDrawPicture, (const char* namePtr, float x, float y, float w, float h, std::uint32_t tint), {
    var g = Module.orvane2d;
    var name = UTF8ToString(namePtr);
    var picture = g.pictures.get(name);
    if (picture === undefined) {
        // State 1 stands until the browser has decoded the image, which happens between calls, so
        // the call that first names an existing picture returns 1 and draws nothing.
        picture = { state: 1, image: new Image() };
        g.pictures.set(name, picture);
        var file = "/pictures/" + name + ".svg";
        if (!FS.analyzePath(file).exists) {
            picture.state = 2;
        } else {
            var blob = new Blob([FS.readFile(file)], { type: "image/svg+xml" });
            picture.image.onload = function() { picture.state = 0; };
            picture.image.onerror = function() { picture.state = 2; };
            picture.image.src = URL.createObjectURL(blob);
        }
    }
    if (picture.state !== 0) return picture.state;
    var c = g.ctx;
    var t = c.getTransform();
    var pw = Math.max(1, Math.round(w * Math.hypot(t.a, t.b)));
    var ph = Math.max(1, Math.round(h * Math.hypot(t.c, t.d)));
    var rgb = tint >>> 8;
    var key = name + "|" + pw + "|" + ph + "|" + rgb;
    var raster = g.rasters.get(key);
    if (raster === undefined) {
        // The key holds the size in pixels, so a picture that grows step by step leaves a raster
        // for each step. Past 256 they are all dropped, and those still in use are made again when
        // next drawn.
        if (g.rasters.size > 256) g.rasters.clear();
        raster = document.createElement("canvas");
        raster.width = pw;
        raster.height = ph;
        var r = raster.getContext("2d");
        // Drawn at the size it covers on screen: a width of 24 under a scale of 2 gives 48 pixels,
        // so the SVG stays sharp.
        r.drawImage(picture.image, 0, 0, pw, ph);
        // Multiplying by white changes nothing, so an untinted picture skips these steps.
        if (rgb !== 0xffffff) {
            r.globalCompositeOperation = "multiply";
            // The tint goes in opaque and its alpha is applied when the raster is drawn; as the
            // key leaves alpha out, a fading picture keeps using one raster.
            r.fillStyle = g.css(tint | 255);
            r.fillRect(0, 0, pw, ph);
            // The fill has also coloured the transparent parts around the picture; this keeps just
            // what lies under the picture's own alpha.
            r.globalCompositeOperation = "destination-in";
            r.drawImage(picture.image, 0, 0, pw, ph);
        }
        g.rasters.set(key, raster);
    }
    var alpha = c.globalAlpha;
    c.globalAlpha = alpha * (tint & 255) / 255;
    c.drawImage(raster, x, y, w, h);
    c.globalAlpha = alpha;
    return 0;
});

// x is the left end, middle or right end of the text, depending on align, and y is its baseline,
// as JsBeginFrame set it.
EM_JS(void, JsDrawText, (const char* textPtr, float x, float y, float size, int bold, int align, std::uint32_t rgba), {
    var g = Module.orvane2d;
    g.setFont(size, bold);
    g.ctx.textAlign = align === 0 ? "left" : align === 1 ? "center" : "right";
    g.ctx.fillStyle = g.css(rgba);
    g.ctx.fillText(UTF8ToString(textPtr), x, y);
});

// Ascent and descent are those of the font, not of the letters given, so "a" and "g" in one style
// measure equally high.
EM_JS(void, JsMeasureText, (const char* textPtr, float size, int bold, float* out), {
    var g = Module.orvane2d;
    g.setFont(size, bold);
    var m = g.ctx.measureText(UTF8ToString(textPtr));
    HEAPF32[out >> 2] = m.width;
    HEAPF32[(out >> 2) + 1] = m.fontBoundingBoxAscent;
    HEAPF32[(out >> 2) + 2] = m.fontBoundingBoxDescent;
});
// clang-format on

}  // namespace

// The helpers must be installed first, as SyncSize already reads them.
WebCanvas::WebCanvas() {
    JsInstall2d();
    SyncSize();
}

// Call it before BeginFrame, not within a frame: giving the canvas a new width or height wipes its
// picture and resets the context, including the transform and line style that BeginFrame sets.
bool WebCanvas::SyncSize() {
    // The old values go in, since the page compares the old ratio with the new one and leaves all
    // three untouched when nothing has changed.
    float state[3] = {size_.x, size_.y, pixelRatio_};
    const bool changed = JsSyncSize(state) != 0;
    if (changed) measured_.clear();  // another pixel ratio may round glyphs differently
    size_ = {state[0], state[1]};
    pixelRatio_ = state[2];
    return changed;
}

void WebCanvas::BeginFrame() {
    JsBeginFrame(pixelRatio_);
    // Collects anew for each frame whether one of its pictures was still being decoded;
    // DrawPicture sets it.
    decoding_ = false;
}

void WebCanvas::Save() { JsSave(); }
void WebCanvas::Restore() { JsRestore(); }
void WebCanvas::Translate(Vector2 offset) { JsTranslate(offset.x, offset.y); }
void WebCanvas::Rotate(float radians) { JsRotate(radians); }
void WebCanvas::Scale(Vector2 factors) { JsScale(factors.x, factors.y); }
void WebCanvas::Transform(const Transform2D& map) { JsTransform(map.a, map.b, map.c, map.d, map.tx, map.ty); }
void WebCanvas::MultiplyOpacity(float opacity) { JsMultiplyOpacity(opacity); }
void WebCanvas::ClipRect(const Rect& rect) { JsClipRect(rect.x, rect.y, rect.width, rect.height); }

// An empty path is not skipped as in FillPath: it clips everything away, so nothing shows until
// Restore.
void WebCanvas::ClipPath(const Path& path) {
    const auto& encoded = Encode(path);
    JsClipPath(encoded.data(), static_cast<int>(encoded.size()));
}

void WebCanvas::Clear(Color color) { JsClear(Pack(color)); }

void WebCanvas::FillRoundedRect(const Rect& rect, float radius, Color color) {
    JsFillRoundedRect(rect.x, rect.y, rect.width, rect.height, radius, Pack(color));
}

void WebCanvas::StrokeRoundedRect(const Rect& rect, float radius, float lineWidth, Color color) {
    JsStrokeRoundedRect(rect.x, rect.y, rect.width, rect.height, radius, lineWidth, Pack(color));
}

void WebCanvas::FillPath(const Path& path, Color color) {
    if (path.Empty()) return;
    const auto& encoded = Encode(path);
    JsFillPath(encoded.data(), static_cast<int>(encoded.size()), Pack(color));
}

void WebCanvas::StrokePath(const Path& path, float lineWidth, Color color) {
    if (path.Empty()) return;
    const auto& encoded = Encode(path);
    JsStrokePath(encoded.data(), static_cast<int>(encoded.size()), lineWidth, Pack(color));
}

void WebCanvas::DrawPolyline(std::span<const Vector2> points, float lineWidth, Color color) {
    // The page reads the first point without checking the count, and front() needs one too.
    if (points.empty()) return;
    JsPolyline(&points.front().x, static_cast<int>(points.size()), lineWidth, Pack(color));
}

void WebCanvas::DrawPicture(std::string_view name, const Rect& dest, Color tint) {
    // A string_view need not end in a zero, but the page reads up to one, so the name is copied
    // into a buffer that is reused from call to call.
    textBuffer_.assign(name);
    const int state = JsDrawPicture(textBuffer_.c_str(), dest.x, dest.y, dest.width, dest.height, Pack(tint));
    decoding_ = decoding_ || state == 1;
    // insert reports true just the first time, so a missing picture is logged once and not in each
    // frame.
    if (state == 2 && missingPictures_.insert(textBuffer_).second)
        Log("WebCanvas: pictures/" + textBuffer_ + ".svg: missing or not a readable SVG picture");
}

void WebCanvas::DrawText(std::string_view text, Vector2 origin, const TextStyle& style) {
    textBuffer_.assign(text);
    JsDrawText(textBuffer_.c_str(), origin.x, origin.y, style.size, style.bold, static_cast<int>(style.align),
               Pack(style.color));
}

TextMetrics WebCanvas::MeasureText(std::string_view text, const TextStyle& style) {
    textBuffer_.assign(text);
    measureKey_.assign(text);
    // The zero byte separates text from size, so a text ending in digits does not run into the
    // number after it.
    measureKey_.push_back('\0');
    std::uint32_t sizeBits = 0;
    // The float's bits give an exact key without formatting it: size 14 is 1096810496, so "Hi" in
    // bold is kept under "Hi", a zero byte and "1096810496b".
    std::memcpy(&sizeBits, &style.size, sizeof sizeBits);
    measureKey_.append(std::to_string(sizeBits));
    measureKey_.push_back(style.bold ? 'b' : 'r');
    if (auto found = measured_.find(measureKey_); found != measured_.end()) return found->second;
    float out[3] = {};
    JsMeasureText(textBuffer_.c_str(), style.size, style.bold, out);
    // Emptied before the new entry goes in, so the cache stays within MAX_MEASURED and the entry
    // returned below is not lost.
    if (measured_.size() >= MAX_MEASURED) measured_.clear();
    return measured_.emplace(measureKey_, TextMetrics{out[0], out[1], out[2]}).first->second;
}

// Returns the shared buffer, which the next call overwrites, so callers hand it to the page at
// once. The verbs' numbers must agree with the cases in g.path: 0 moves, 1 draws a line, 2 a
// curve, and others close the path.
const std::vector<float>& WebCanvas::Encode(const Path& path) {
    pathBuffer_.clear();
    for (const auto& command : path.Commands()) {
        pathBuffer_.insert(pathBuffer_.end(), {static_cast<float>(command.verb), command.p0.x, command.p0.y,
                                               command.p1.x, command.p1.y, command.p2.x, command.p2.y});
    }
    return pathBuffer_;
}

}  // namespace Orvane
