/*
 * Draws shapes, gradients, text and pictures through a cairo context onto an ARGB32 image surface.
 * Shape calls add to the context's current path, and Fill or Stroke sets a source, paints the path
 * and uses it up unless told to keep it. Cairo holds premultiplied colours while the program's
 * pictures hold straight alpha, so pictures are converted on the way in by SurfaceOf and on the
 * way out by ToImage. Text is rasterised by DrawBig5Text and comes back as a mask that is painted
 * in the wanted colours. Canvas owns the surface and the context for its whole life.
 */
#include "art/Canvas.h"

#include "TextLabel.h"
#include "platform/Encoding.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qvart {

namespace {

double Channel(Argb c, int shift)
{
    return ((c >> shift) & 0xFF) / 255.0;
}

void AddStop(cairo_pattern_t* p, double offset, Argb c)
{
    cairo_pattern_add_color_stop_rgba(p, offset, Channel(c, 16), Channel(c, 8), Channel(c, 0),
                                      Channel(c, 24));
}

// A premultiplied cairo surface holding the straight-alpha picture.
cairo_surface_t* SurfaceOf(const plat::Image& image)
{
    // The caller owns the returned surface and must destroy it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Cairo chooses the row length in bytes, so rows are found by stride and not by width.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const Argb p = image.pixels[static_cast<size_t>(y) * image.width + x];
            const uint32_t a = p >> 24;
            // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100.
            auto pre = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
            row[x] = a << 24 | pre(16) << 16 | pre(8) << 8 | pre(0);
        }
    }
    // Cairo must be told that its pixels were changed directly, or it may go on using stale data.
    cairo_surface_mark_dirty(s);
    return s;
}

} // namespace

Paint Paint::Solid(Argb colour)
{
    Paint p;
    p.stops = {{0.0, colour}};
    return p;
}

Paint Paint::Vertical(double y0, double y1, Argb top, Argb bottom)
{
    // With equal x at both ends the colour varies with y alone.
    return Linear(0, y0, 0, y1, top, bottom);
}

Paint Paint::Linear(double x0, double y0, double x1, double y1, Argb from, Argb to)
{
    Paint p;
    p.kind = kLinear;
    p.x0 = x0;
    p.y0 = y0;
    p.x1 = x1;
    p.y1 = y1;
    p.stops = {{0.0, from}, {1.0, to}};
    return p;
}

Paint Paint::Radial(double cx, double cy, double r, Argb inner, Argb outer)
{
    Paint p;
    p.kind = kRadial;
    // Both circles share a centre and r0 stays 0, so the gradient starts from a single point.
    p.x0 = p.x1 = cx;
    p.y0 = p.y1 = cy;
    p.r1 = r;
    p.stops = {{0.0, inner}, {1.0, outer}};
    return p;
}

Paint& Paint::Stop(double offset, Argb colour)
{
    stops.emplace_back(offset, colour);
    // The stable sort leaves stops of equal offset in the order they were added, so two at 0.5
    // make a hard edge there.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return *this;
}

Canvas::Canvas(int w, int h, Argb background) : width(w), height(h)
{
    if (w <= 0 || h <= 0) throw std::runtime_error("canvas: empty picture");
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
    // A context made on a failed surface carries its error, so this one check covers both calls.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("canvas: cannot draw");
    // A new surface is already transparent, so a background of alpha 0 needs no painting.
    if (background >> 24) PaintAll(Paint::Solid(background));
}

// The delegated constructor also applies its size check, so an empty start picture throws.
Canvas::Canvas(const plat::Image& start) : Canvas(start.width, start.height)
{
    Picture(start, 0, 0);
}

Canvas::~Canvas()
{
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void Canvas::Rect(double x, double y, double w, double h)
{
    cairo_rectangle(cr, x, y, w, h);
}

void Canvas::RoundRect(double x, double y, double w, double h, double r)
{
    // A radius beyond half the shorter side is cut down: a 100 x 20 box asked for 30 gets 10 and
    // has round ends. A negative one becomes 0.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    // Without a new sub-path, cairo would draw a line from the previous shape's end to the first
    // corner. The straight sides come from the lines cairo adds between the arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Canvas::Circle(double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry)
{
    // A scale of zero would put the context into an error state and stop later drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path survives the restore but the scaling does not, so a later stroke has the same width
    // all round.
    cairo_restore(cr);
}

void Canvas::MoveTo(double x, double y)
{
    cairo_move_to(cr, x, y);
}

void Canvas::LineTo(double x, double y)
{
    cairo_line_to(cr, x, y);
}

void Canvas::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
}

void Canvas::Arc(double cx, double cy, double r, double a0, double a1)
{
    // No sub-path is started here, so an existing current point is joined to the arc by a line;
    // MapPin builds its outline that way.
    cairo_arc(cr, cx, cy, r, a0, a1);
}

void Canvas::Close()
{
    cairo_close_path(cr);
}

void Canvas::Polygon(const std::vector<std::pair<double, double>>& points)
{
    if (points.empty()) return;
    cairo_move_to(cr, points[0].first, points[0].second);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].first, points[i].second);
    cairo_close_path(cr);
}

void Canvas::SetSource(const Paint& paint)
{
    if (paint.kind == Paint::kSolid) {
        const Argb c = paint.stops.empty() ? 0 : paint.stops[0].second;
        cairo_set_source_rgba(cr, Channel(c, 16), Channel(c, 8), Channel(c, 0), Channel(c, 24));
        return;
    }
    cairo_pattern_t* p =
        paint.kind == Paint::kLinear
            ? cairo_pattern_create_linear(paint.x0, paint.y0, paint.x1, paint.y1)
            : cairo_pattern_create_radial(paint.x0, paint.y0, paint.r0, paint.x1, paint.y1, paint.r1);
    for (const auto& [offset, colour] : paint.stops) AddStop(p, offset, colour);
    // The gradient's coordinates are taken in the transform in force now, so transforms must be
    // set before the Fill. Beyond its ends cairo continues the end colours.
    cairo_set_source(cr, p);
    // The context holds its own reference, so ours can go.
    cairo_pattern_destroy(p);
}

void Canvas::Fill(Argb colour, bool keep)
{
    Fill(Paint::Solid(colour), keep);
}

void Canvas::Fill(const Paint& paint, bool keep)
{
    SetSource(paint);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

void Canvas::Stroke(Argb colour, double w, bool keep)
{
    SetSource(Paint::Solid(colour));
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    keep ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

void Canvas::PaintAll(const Paint& paint)
{
    SetSource(paint);
    // Painting ignores the current path and leaves it pending.
    cairo_paint(cr);
}

void Canvas::Shadow(double x, double y, double w, double h, double radius, double spread, Argb colour)
{
    // Rings of falling opacity: cheap, and soft enough for the eye at these sizes.
    const int steps = std::max(1, static_cast<int>(spread));
    const unsigned alpha = colour >> 24;
    // Each ring is a full rounded box laid over the larger ones, so opacity builds up inwards.
    // Alpha 100 with spread 4 gives four layers of alpha 20: one at the rim, four under the box
    // itself. A path still pending on entry would be filled along with the first ring.
    for (int i = steps; i >= 1; --i) {
        const double grow = i;
        RoundRect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, radius + grow);
        Fill(WithAlpha(colour, alpha / (steps + 1)));
    }
}

void Canvas::Save()
{
    // Saves the transform, clip and source but not the current path; each call needs a matching
    // Restore.
    cairo_save(cr);
}

void Canvas::Restore()
{
    cairo_restore(cr);
}

void Canvas::Translate(double dx, double dy)
{
    cairo_translate(cr, dx, dy);
}

void Canvas::Scale(double sx, double sy)
{
    cairo_scale(cr, sx, sy);
}

void Canvas::Rotate(double radians)
{
    cairo_rotate(cr, radians);
}

void Canvas::Clip()
{
    // Uses up the path and intersects it with the clip already set, so the area can shrink but not
    // grow until Restore.
    cairo_clip(cr);
}

void Canvas::SetCrisp(bool crisp)
{
    cairo_set_antialias(cr, crisp ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
}

int Canvas::TextWidth(const std::string& utf8, int height)
{
    return qvtools::Big5TextWidth(plat::Utf8ToCp950(utf8), height);
}

double Canvas::Text(double x, double y, const std::string& utf8, int height, Argb colour, Align align,
                    double outline, Argb outlineColour)
{
    const std::string cp950 = plat::Utf8ToCp950(utf8);
    const int w = qvtools::Big5TextWidth(cp950, height);
    if (w <= 0 || height <= 0) return 0;
    // The glyphs' coverage, drawn once in white, then used as a mask for each colour.
    const int margin = height / 2 + 2;
    plat::Image glyphs{w + 2 * margin, height + 2 * margin, {}};
    glyphs.pixels.assign(static_cast<size_t>(glyphs.width) * glyphs.height, 0);
    qvtools::DrawBig5Text(glyphs, margin, margin, cp950, height, 0xFFFFFFFF);
    cairo_surface_t* mask = SurfaceOf(glyphs);
    // Taking off the margin puts the first cell, not the picture's edge, at the aligned place.
    // Centred on 100 with width 48 and height 16, the margin is 10, so left is 66 and the text
    // starts at 76.
    const double left = (align == Align::kLeft ? x : align == Align::kCentre ? x - w / 2.0 : x - w) - margin;
    const double top = y - margin;
    if (outline > 0) {
        SetSource(Paint::Solid(outlineColour));
        // The outline is 16 copies of the mask set 22.5 degrees apart on a circle, painted first
        // so that the text lies on top.
        const int steps = 16;
        for (int i = 0; i < steps; ++i) {
            const double a = 2 * M_PI * i / steps;
            cairo_mask_surface(cr, mask, left + outline * std::cos(a), top + outline * std::sin(a));
        }
    }
    SetSource(Paint::Solid(colour));
    cairo_mask_surface(cr, mask, left, top);
    cairo_surface_destroy(mask);
    return w;
}

void Canvas::TextIn(double x, double y, double w, double h, const std::string& utf8, int height, Argb colour,
                    double outline, Argb outlineColour)
{
    // Text taller than the box gets a negative offset and sticks out equally above and below.
    Text(x + w / 2, y + (h - height) / 2, utf8, height, colour, Align::kCentre, outline, outlineColour);
}

void Canvas::Picture(const plat::Image& image, double x, double y, double opacity)
{
    if (image.width <= 0 || image.height <= 0) return;
    cairo_surface_t* s = SurfaceOf(image);
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint_with_alpha(cr, opacity);
    // The context still refers to the surface as its source, so this drops just our reference.
    cairo_surface_destroy(s);
}

plat::Image Canvas::ToImage() const
{
    // Pending drawing must reach the pixels before they are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    plat::Image out{width, height, std::vector<Argb>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            Argb straight = 0;
            if (a == 255)
                straight = p;
            else if (a > 0) {
                auto un = [&](int shift) {
                    // Undoes the premultiplying, rounded to nearest: 100 at alpha 128 gives 199,
                    // where SurfaceOf may have started from 200, so a round trip can shift
                    // translucent colours slightly. The cap keeps a channel from spilling into its
                    // neighbour.
                    return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a);
                };
                straight = a << 24 | un(16) << 16 | un(8) << 8 | un(0);
            }
            out.pixels[static_cast<size_t>(y) * width + x] = straight;
        }
    }
    return out;
}

Argb Mix(Argb a, Argb b, double t)
{
    // Keeping t within 0..1 holds each mixed channel, alpha included, between its two inputs, so
    // it fits in its eight bits.
    t = std::clamp(t, 0.0, 1.0);
    Argb out = 0;
    for (int shift = 0; shift <= 24; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<Argb>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

Argb Shade(Argb colour, double amount)
{
    // The white or black mixed in carries the colour's own alpha, so opacity stays as it was. A
    // channel of 200 becomes 228 at 0.5 and 100 at -0.5.
    return amount >= 0 ? Mix(colour, WithAlpha(0xFFFFFF, colour >> 24), amount)
                       : Mix(colour, WithAlpha(0x000000, colour >> 24), -amount);
}

} // namespace qvart
