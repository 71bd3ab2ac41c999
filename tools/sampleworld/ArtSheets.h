#pragma once
// Queuing drawn pictures with their templates, for the sample world's writers: a picture's name
// carries its frame grid ("stem-frames-columns-rows.png"), and a template gives each frame an
// animation of its own unless it says otherwise. Every writer queues its templates through these.
#include "art/Canvas.h"
#include "art/Pieces.h"
#include "sampleworld/SampleArt.h"

#include <string>
#include <type_traits>
#include <vector>

namespace artsheet {

// "stem-frames-columns-rows.png".
std::string GridName(const std::string& stem, int frames, int columns, int rows);
// `format` with its one integer field filled in (picture names and template keys).
std::string Number(const char* format, int n);

// Queues a template for a picture queued on its own: `animations` one-frame animations, animation
// i showing frame i, placed by its offset.
void Template(const std::string& key, const std::string& picture, int offX, int offY, int animations = 1);
// The same with the frame each animation shows given, one animation a frame of `frames`.
void TemplateOfFrames(const std::string& key, const std::string& picture, int offX, int offY,
                      const std::vector<int>& frames);
// A template of one animation running through frames 0 to frames - 1, `delay` seconds each.
void Animated(const std::string& key, const std::string& picture, int offX, int offY, int frames,
              float delay);

// Queues the picture and a template of `animations` one-frame animations placed by its offset.
void Sheet(const std::string& key, const std::string& picture, const plat::Image& img, int offX, int offY,
           int animations = 1);
void Sheet(const std::string& key, const std::string& picture, const qvart::Canvas& c, int offX, int offY);

// A strip of `frames` frames of w x h, one animation a frame. Each frame is drawn by
// draw(canvas, frame) on the drawing layer, or by draw(image, frame, x, y) in pixels on the whole
// strip with the frame's top-left corner at (x, y).
template <class Draw>
void StripSheet(const std::string& key, const std::string& stem, int frames, int w, int h, int offX, int offY,
                Draw draw)
{
    plat::Image strip;
    if constexpr (std::is_invocable_v<Draw&, qvart::Canvas&, int>)
        strip = qvart::Strip(frames, w, h, draw);
    else
        strip = sampleart::Strip(frames, w, h, draw);
    Sheet(key, GridName(stem, frames, frames, 1), strip, offX, offY, frames);
}

// A two-state button (normal, lit) placed by its template offset.
void ButtonSheet(const std::string& key, const std::string& stem, int x, int y, int w, int h,
                 const std::string& label, int textHeight = 0);

// Ten digit frames 0-9 of w x h.
void Digits(const std::string& key, const std::string& stem, int w, int h, qvart::Argb colour);

} // namespace artsheet
