/*
 * Turns canvas calls into cairo calls on one context. Shapes follow one path: an Append method
 * starts a fresh cairo path, SetColor sets the source with the current opacity, then a fill or
 * stroke consumes the path. Polylines, pictures and text first ask the shared caches in resources_
 * for a mask, a raster or a glyph run, and then place the result. The opacity stack has to move in
 * step with cairo's own state stack, so Save and Restore are called in pairs.
 */
#include "platform/desktop/CairoCanvas.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Orvane {

CairoCanvas::CairoCanvas(cairo_t* cr, Vector2 logicalSize, float pixelRatio, CairoResources& resources)
    : cr_(cr), size_(logicalSize), pixelRatio_(pixelRatio), resources_(resources) {
    // SelectFont sets just face and size, so these options, set before any Save, apply to text
    // measured and drawn later.
    cairo_set_font_options(cr_, resources_.fonts.Options());
}

// Opacity is pushed beside cairo's state so both come back together: at 0.5, Save then
// MultiplyOpacity(0.5) draws at 0.25, and Restore returns to 0.5.
void CairoCanvas::Save() {
    cairo_save(cr_);
    savedOpacity_.push_back(opacity_);
}

void CairoCanvas::Restore() {
    // An unmatched cairo_restore would put the context into a lasting error state in which later
    // drawing does nothing, so it is caught here first.
    if (savedOpacity_.empty()) {
        Log("CairoCanvas: Restore without a matching Save");
        return;
    }
    cairo_restore(cr_);
    opacity_ = savedOpacity_.back();
    savedOpacity_.pop_back();
}

void CairoCanvas::Translate(Vector2 offset) { cairo_translate(cr_, offset.x, offset.y); }
void CairoCanvas::Rotate(float radians) { cairo_rotate(cr_, radians); }
void CairoCanvas::Scale(Vector2 factors) { cairo_scale(cr_, factors.x, factors.y); }

// Maps x to a*x + c*y + tx and y to b*x + d*y + ty; cairo takes the coefficients column by column.
// The map applies before the transform already in force.
void CairoCanvas::Transform(const Transform2D& map) {
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, map.a, map.b, map.c, map.d, map.tx, map.ty);
    cairo_transform(cr_, &matrix);
}
void CairoCanvas::MultiplyOpacity(float opacity) { opacity_ *= std::clamp(opacity, 0.0f, 1.0f); }

// cairo_clip intersects with the clip in force, so clips only shrink until Restore brings back an
// earlier one.
void CairoCanvas::ClipRect(const Rect& rect) {
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr_);
}

void CairoCanvas::ClipPath(const Path& path) {
    AppendPath(path);
    cairo_clip(cr_);
}

void CairoCanvas::Clear(Color color) {
    cairo_save(cr_);
    // SOURCE replaces the pixels, alpha included, where the default operator would blend over
    // them. The clip still bounds the paint, and the save and restore pair keeps the operator from
    // leaking into later drawing.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    SetColor(color);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::FillRoundedRect(const Rect& rect, float radius, Color color) {
    AppendRoundedRect(rect, radius);
    SetColor(color);
    cairo_fill(cr_);
}

// The stroke is centred on the outline, so half of it falls outside: a width of 4 on a 100-wide
// rectangle covers 104.
void CairoCanvas::StrokeRoundedRect(const Rect& rect, float radius, float lineWidth, Color color) {
    AppendRoundedRect(rect, radius);
    SetColor(color);
    cairo_set_line_width(cr_, lineWidth);
    cairo_stroke(cr_);
}

void CairoCanvas::FillPath(const Path& path, Color color) {
    AppendPath(path);
    SetColor(color);
    cairo_fill(cr_);
}

void CairoCanvas::StrokePath(const Path& path, float lineWidth, Color color) {
    AppendPath(path);
    SetColor(color);
    cairo_set_line_width(cr_, lineWidth);
    cairo_stroke(cr_);
}

void CairoCanvas::DrawPolyline(std::span<const Vector2> points, float lineWidth, Color color) {
    if (points.empty()) return;
    cairo_matrix_t m;
    // This matrix leaves out the surface's device scale, hence the extra pixelRatio_ below. With
    // scale 2, offset 10 and ratio 1.5, x = 4 lands at (2 * 4 + 10) * 1.5 = 27.
    cairo_get_matrix(cr_, &m);
    // Masks are kept in device pixels, which only an unrotated, evenly scaled
    // frame maps to without distortion.
    if (m.xy != 0.0 || m.yx != 0.0 || m.xx != m.yy || m.xx <= 0.0) {
        StrokePolyline(points, lineWidth, color);
        return;
    }
    devicePoints_.clear();
    for (Vector2 p : points) {
        devicePoints_.push_back(static_cast<float>((m.xx * p.x + m.x0) * pixelRatio_));
        devicePoints_.push_back(static_cast<float>((m.yy * p.y + m.y0) * pixelRatio_));
    }
    // One factor can scale the line width because xx equals yy here: width 3 at scale 2 and ratio
    // 1.5 is 9 device pixels.
    const PolylineCache::Mask mask =
        resources_.polylines.Find(devicePoints_, static_cast<float>(lineWidth * m.xx * pixelRatio_));
    if (!mask.surface) {
        StrokePolyline(points, lineWidth, color);
        return;
    }
    cairo_save(cr_);
    // Undoing the ratio makes one unit one device pixel, the unit of the mask's position. The
    // lookup takes no colour, so colour and opacity enter here as the source painted through the
    // mask.
    cairo_identity_matrix(cr_);
    cairo_scale(cr_, 1.0 / pixelRatio_, 1.0 / pixelRatio_);
    SetColor(color);
    cairo_mask_surface(cr_, mask.surface, mask.x, mask.y);
    cairo_restore(cr_);
}

// Needs at least one point, which DrawPolyline's early return ensures.
void CairoCanvas::StrokePolyline(std::span<const Vector2> points, float lineWidth, Color color) {
    cairo_new_path(cr_);
    cairo_move_to(cr_, points[0].x, points[0].y);
    // A single point still shows as a dot: a zero-length segment gets round caps.
    if (points.size() == 1) cairo_line_to(cr_, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
    // The path is not part of the state cairo saves, so it survives this call; the pair confines
    // the round caps and joins to this stroke.
    cairo_save(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr_, lineWidth);
    SetColor(color);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::DrawPicture(std::string_view name, const Rect& dest, Color tint) {
    if (dest.width <= 0.0f || dest.height <= 0.0f) return;
    // The raster's size is the rectangle's size on the device, after the
    // current transform and the pixel ratio.
    double wx = dest.width, wy = 0.0, hx = 0.0, hy = dest.height;
    // Distances ignore the translation, and the length of each transformed edge holds under
    // rotation too. A width of 10.2 at scale 1 and ratio 2 gives 20.4, rounded up to 21 pixels.
    cairo_user_to_device_distance(cr_, &wx, &wy);
    cairo_user_to_device_distance(cr_, &hx, &hy);
    const double deviceScale = pixelRatio_;
    const int pixelWidth = std::max(1, static_cast<int>(std::ceil(std::hypot(wx, wy) * deviceScale)));
    const int pixelHeight = std::max(1, static_cast<int>(std::ceil(std::hypot(hx, hy) * deviceScale)));
    cairo_surface_t* raster = resources_.pictures.Raster(name, pixelWidth, pixelHeight, tint);
    if (!raster) return;
    const double alpha = std::clamp(tint.a, 0.0f, 1.0f) * opacity_;
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    cairo_save(cr_);
    // Unrotated and unflipped, a raster of exactly the rectangle's device size
    // goes on whole device pixels unscaled: a plain copy, where a fractional
    // position or scale would resample it on every frame. The cache rounds sizes
    // up to share rasters, so any other raster is scaled to the rectangle.
    const bool exact = cairo_image_surface_get_width(raster) == pixelWidth &&
                       cairo_image_surface_get_height(raster) == pixelHeight;
    if (exact && m.xy == 0.0 && m.yx == 0.0 && m.xx > 0.0 && m.yy > 0.0) {
        cairo_identity_matrix(cr_);
        cairo_scale(cr_, 1.0 / pixelRatio_, 1.0 / pixelRatio_);
        // Rounding to whole device pixels is what lets the nearest filter copy texels unchanged:
        // 10.3 at ratio 2 is 20.6, placed at 21.
        cairo_set_source_surface(cr_, raster, std::round((m.xx * dest.x + m.x0) * pixelRatio_),
                                 std::round((m.yy * dest.y + m.y0) * pixelRatio_));
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
        return;
    }
    cairo_translate(cr_, dest.x, dest.y);
    // A 64-pixel raster for a 40-wide rectangle is scaled by 0.625, whatever the pixel ratio.
    cairo_scale(cr_, dest.width / cairo_image_surface_get_width(raster),
                dest.height / cairo_image_surface_get_height(raster));
    cairo_set_source_surface(cr_, raster, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
}

void CairoCanvas::DrawText(std::string_view text, Vector2 origin, const TextStyle& style) {
    if (text.empty()) return;
    // The lookup below is handed the context, so face and size have to be set on it first.
    SelectFont(style);
    const TextRunCache::Run& run = resources_.textRuns.Find(cr_, text, style.bold, style.size);
    double x = origin.x;
    // With an advance of 80 and an origin at 200, centred text starts at 160 and right-aligned
    // text at 120.
    if (style.align == TextAlign::Center) x -= run.advance * 0.5;
    if (style.align == TextAlign::Right) x -= run.advance;
    // The cached run is shared and stays unplaced, so the offset goes into a copy.
    placedGlyphs_.assign(run.glyphs.begin(), run.glyphs.end());
    for (cairo_glyph_t& glyph : placedGlyphs_) {
        glyph.x += x;
        glyph.y += origin.y;
    }
    SetColor(style.color);
    cairo_show_glyphs(cr_, placedGlyphs_.data(), static_cast<int>(placedGlyphs_.size()));
}

// Uses the same cached runs as DrawText, so the width agrees with what is drawn. Empty text has
// width 0 but still reports the font's ascent and descent.
TextMetrics CairoCanvas::MeasureText(std::string_view text, const TextStyle& style) {
    SelectFont(style);
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    const double width =
        text.empty() ? 0.0 : resources_.textRuns.Find(cr_, text, style.bold, style.size).advance;
    return {static_cast<float>(width), static_cast<float>(font.ascent), static_cast<float>(font.descent)};
}

// The source keeps the opacity of this moment, so a later MultiplyOpacity needs a new SetColor to
// show.
void CairoCanvas::SetColor(Color color) {
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a * opacity_);
}

void CairoCanvas::SelectFont(const TextStyle& style) {
    cairo_set_font_face(cr_, resources_.fonts.Face(style.bold));
    cairo_set_font_size(cr_, style.size);
}

// Discards any path already begun. For CubicTo, p0 and p1 are the control points and p2 is the
// end.
void CairoCanvas::AppendPath(const Path& path) {
    cairo_new_path(cr_);
    for (const Path::Command& c : path.Commands()) {
        switch (c.verb) {
            case Path::Verb::MoveTo: cairo_move_to(cr_, c.p0.x, c.p0.y); break;
            case Path::Verb::LineTo: cairo_line_to(cr_, c.p0.x, c.p0.y); break;
            case Path::Verb::CubicTo:
                cairo_curve_to(cr_, c.p0.x, c.p0.y, c.p1.x, c.p1.y, c.p2.x, c.p2.y);
                break;
            case Path::Verb::Close: cairo_close_path(cr_); break;
        }
    }
}

void CairoCanvas::AppendRoundedRect(const Rect& rect, float radius) {
    // Half the shorter side is the largest radius that fits: 30 on a 100 by 40 rectangle becomes
    // 20, and a negative radius becomes 0.
    const double r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    const double left = rect.x, top = rect.y, right = rect.x + rect.width, bottom = rect.y + rect.height;
    constexpr double QUARTER = std::numbers::pi / 2.0;
    cairo_new_path(cr_);
    // Clockwise from the top right corner. cairo_arc draws a line from the current point to each
    // arc's start, which supplies the sides; closing the path adds the top edge.
    cairo_arc(cr_, right - r, top + r, r, -QUARTER, 0.0);
    cairo_arc(cr_, right - r, bottom - r, r, 0.0, QUARTER);
    cairo_arc(cr_, left + r, bottom - r, r, QUARTER, 2.0 * QUARTER);
    cairo_arc(cr_, left + r, top + r, r, 2.0 * QUARTER, 3.0 * QUARTER);
    cairo_close_path(cr_);
}

}  // namespace Orvane
