/*
 * Turns drawn pictures and frame grids into entries of the sample world's queues. A strip or
 * canvas ends up in the Image form of Sheet, which queues the encoded picture and then its
 * template. Template and TemplateOfFrames build the one-frame animations, and a key reaches its
 * picture only through the same file name being given to both queues.
 */
#include "sampleworld/ArtSheets.h"

#include "SampleWorld.h"

#include <cstdio>

namespace artsheet {

using namespace qvart;

std::string GridName(const std::string& stem, int frames, int columns, int rows)
{
    return stem + "-" + std::to_string(frames) + "-" + std::to_string(columns) + "-" + std::to_string(rows) +
           ".png";
}

std::string Number(const char* format, int n)
{
    // A result longer than 47 characters is cut off here, so formats have to stay short and take
    // exactly one int.
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

void TemplateOfFrames(const std::string& key, const std::string& picture, int offX, int offY,
                      const std::vector<int>& frames)
{
    qvtools::TemplateRecord record{key, picture, offX, offY, {}};
    for (int f : frames) record.animations.push_back({f, f, 0.0f});
    AddSampleTemplate(record);
}

void Template(const std::string& key, const std::string& picture, int offX, int offY, int animations)
{
    std::vector<int> frames;
    for (int i = 0; i < animations; ++i) frames.push_back(i);
    TemplateOfFrames(key, picture, offX, offY, frames);
}

void Animated(const std::string& key, const std::string& picture, int offX, int offY, int frames, float delay)
{
    // The last frame is inclusive: 4 frames give an animation from 0 to 3.
    AddSampleTemplate({key, picture, offX, offY, {{0, frames - 1, delay}}});
}

void Sheet(const std::string& key, const std::string& picture, const plat::Image& img, int offX, int offY,
           int animations)
{
    // AddSampleImage throws when encoding fails, so no template is queued for a picture that is
    // absent.
    AddSampleImage(picture, img);
    Template(key, picture, offX, offY, animations);
}

void Sheet(const std::string& key, const std::string& picture, const Canvas& c, int offX, int offY)
{
    Sheet(key, picture, c.ToImage(), offX, offY, 1);
}

void ButtonSheet(const std::string& key, const std::string& stem, int x, int y, int w, int h,
                 const std::string& label, int textHeight)
{
    StripSheet(key, stem, 2, w, h, x, y, [&](Canvas& c, int f) {
        Button(c, 0, 0, w, h, label, f == 1 ? ButtonState::kHover : ButtonState::kNormal, textHeight);
    });
}

void Digits(const std::string& key, const std::string& stem, int w, int h, Argb colour)
{
    StripSheet(key, stem, 10, w, h, 0, 0, [&](Canvas& c, int f) {
        // The text height is rounded down to an even number: h = 25 gives 22.
        c.TextIn(0, 0, w, h, std::to_string(f), (h - 2) & ~1, colour, 1, palette::kWhite);
    });
}

} // namespace artsheet
