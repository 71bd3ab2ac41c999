#pragma once
// The sample world's drawing layer: antialiased shapes, gradients and Big5 labels on a picture,
// for the writers in tools/ only (the game never draws with it).
//
// Use: make a Canvas of the picture's size (transparent), build a path with the shape calls
// (Rect, RoundRect, Circle, Ellipse, MoveTo/LineTo/CurveTo/Close), then Fill or Stroke it with a
// colour or a Paint (gradients). Text draws CP950 labels from UTF-8 in the game's own face, so a
// label looks as the game's own text does. Take the result with ToImage (straight alpha, as the
// picture writers expect). The palette is in Palette.h; ready-made pieces (windows, buttons,
// faces, figures, houses) in Pieces.h, People.h and Scenery.h.
#include "platform/Render.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace qvart {

using plat::Argb;

// A fill: one colour, or a linear or radial gradient through colour stops (offsets 0..1).
struct Paint
{
    enum Kind
    {
        kSolid,
        kLinear,
        kRadial
    };
    Kind kind = kSolid;
    double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
    std::vector<std::pair<double, Argb>> stops;

    static Paint Solid(Argb colour);
    // From `top` at y0 to `bottom` at y1.
    static Paint Vertical(double y0, double y1, Argb top, Argb bottom);
    static Paint Linear(double x0, double y0, double x1, double y1, Argb from, Argb to);
    // From `inner` at the centre to `outer` at radius r.
    static Paint Radial(double cx, double cy, double r, Argb inner, Argb outer);
    Paint& Stop(double offset, Argb colour);
};

enum class Align
{
    kLeft,
    kCentre,
    kRight
};

class Canvas
{
public:
    Canvas(int width, int height, Argb background = 0);
    explicit Canvas(const plat::Image& start);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }

    // ---- paths (added to the current path) ----
    void Rect(double x, double y, double w, double h);
    void RoundRect(double x, double y, double w, double h, double radius);
    void Circle(double cx, double cy, double r);
    void Ellipse(double cx, double cy, double rx, double ry);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    // An arc round (cx, cy) from angle a0 to a1 (radians, clockwise on screen).
    void Arc(double cx, double cy, double r, double a0, double a1);
    void Close();
    void Polygon(const std::vector<std::pair<double, double>>& points);

    // ---- painting the current path (it is used up unless `keep`) ----
    void Fill(Argb colour, bool keep = false);
    void Fill(const Paint& paint, bool keep = false);
    void Stroke(Argb colour, double width, bool keep = false);
    // Fills the whole picture (within the clip).
    void PaintAll(const Paint& paint);
    // A soft shadow of a rounded rectangle: `spread` pixels of fading `colour` around it.
    void Shadow(double x, double y, double w, double h, double radius, double spread, Argb colour);

    // ---- state ----
    void Save();
    void Restore();
    void Translate(double dx, double dy);
    void Scale(double sx, double sy);
    void Rotate(double radians);
    // Limits drawing to the current path (until Restore).
    void Clip();
    // Pixel edges: without antialiasing a filled rectangle on whole pixels keeps exact colours
    // at its edges (true by default off).
    void SetCrisp(bool crisp);

    // ---- text and pictures ----
    // `utf8` in the game's face at `height` pixels a line, its top at y and aligned on x. With an
    // outline > 0 a ring of `outline` pixels in `outlineColour` is drawn under it. Returns the width.
    double Text(double x, double y, const std::string& utf8, int height, Argb colour,
                Align align = Align::kLeft, double outline = 0, Argb outlineColour = 0xFF000000);
    // The same centred in a box.
    void TextIn(double x, double y, double w, double h, const std::string& utf8, int height, Argb colour,
                double outline = 0, Argb outlineColour = 0xFF000000);
    static int TextWidth(const std::string& utf8, int height);
    // Draws a picture with its top-left corner at (x, y), blended, through the current transform.
    void Picture(const plat::Image& image, double x, double y, double opacity = 1.0);

    // The pixels with straight (not premultiplied) alpha.
    plat::Image ToImage() const;

    // For drawing the layer does not wrap.
    cairo_t* Context() { return cr; }

private:
    void SetSource(const Paint& paint);
    int width;
    int height;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
};

// A picture of `frames` frames of w x h side by side, each drawn by `draw(canvas, frame)` with the
// frame's top-left corner at (0, 0) and clipped to it.
template <class Draw> plat::Image Strip(int frames, int w, int h, Draw draw)
{
    Canvas c(w * frames, h);
    for (int f = 0; f < frames; ++f) {
        c.Save();
        c.Translate(f * w, 0);
        c.Rect(0, 0, w, h);
        c.Clip();
        draw(c, f);
        c.Restore();
    }
    return c.ToImage();
}

// The same on a grid of `columns` columns (frame f at column f % columns, row f / columns).
template <class Draw> plat::Image Grid(int frames, int columns, int w, int h, Draw draw)
{
    const int rows = (frames + columns - 1) / columns;
    Canvas c(w * columns, h * rows);
    for (int f = 0; f < frames; ++f) {
        c.Save();
        c.Translate(f % columns * w, f / columns * h);
        c.Rect(0, 0, w, h);
        c.Clip();
        draw(c, f);
        c.Restore();
    }
    return c.ToImage();
}

// Colour helpers: `colour` with its alpha replaced, and a mix of two colours (t = 0: a, 1: b).
constexpr Argb WithAlpha(Argb colour, unsigned alpha)
{
    return (colour & 0xFFFFFFu) | (alpha & 0xFFu) << 24;
}
Argb Mix(Argb a, Argb b, double t);
// Lighter (amount > 0) or darker (amount < 0), amount in -1..1.
Argb Shade(Argb colour, double amount);

} // namespace qvart
