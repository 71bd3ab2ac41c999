#pragma once
// Drawing helpers of the menus' placeholder art: filled and framed rectangles, Big5 labels, button
// faces, pages, strips of frames, and the templates over them (one animation a frame).
#include "platform/Render.h"

#include <functional>
#include <string>

namespace menuart {

using plat::Argb;
using plat::Image;

inline constexpr Argb kInk = 0xFF402010;
inline constexpr Argb kWhite = 0xFFFFFFFF;
inline constexpr Argb kPaper = 0xE0FFF4E0;
inline constexpr Argb kButton = 0xFF4A6FB0;
inline constexpr Argb kLit = 0xFFE89A2E;
inline constexpr Argb kFrame = 0xFF7A4A20;

std::string Big5(const std::string& utf8);
Image Blank(int w, int h, Argb fill = 0);
void Fill(Image& img, int x, int y, int w, int h, Argb c);
void Border(Image& img, int x, int y, int w, int h, Argb c, int t = 2);
void Text(Image& img, int x, int y, const std::string& utf8, int height = 20, Argb c = kInk);
// Text centred in the rectangle.
void Centred(Image& img, int x, int y, int w, int h, const std::string& utf8, int height = 20,
             Argb c = kWhite);
// A button face with its label: normal or lit.
void ButtonFace(Image& img, int x, int y, int w, int h, const std::string& label, bool lit, int height = 20);
// A page over the pattern background: a translucent sheet with its title.
Image Page(const std::string& title);
// `frames` frames of w x h side by side.
Image Strip(int frames, int w, int h, const std::function<void(Image&, int, int, int)>& draw);
// The picture name carrying the frame grid ("stem-frames-columns-rows.png").
std::string Grid(const std::string& stem, int frames, int columns, int rows);
// Queues picture and template `key` with `animations` animations (animation i shows frame i).
void Sheet(const std::string& key, const std::string& picture, const Image& img, int offX, int offY,
           int animations);
// A strip sheet: one animation a frame.
void StripSheet(const std::string& key, const std::string& stem, int frames, int w, int h, int offX, int offY,
                const std::function<void(Image&, int, int, int)>& draw);
// A two-state button (normal, lit) placed by its template offset.
void ButtonSheet(const std::string& key, const std::string& stem, int x, int y, int w, int h,
                 const std::string& label);
// Digits 0-9 as animations 0-9.
void Digits(const std::string& key, const std::string& stem, int w, int h, Argb colour);
void Dot(const std::string& key, const std::string& picture);

} // namespace menuart
