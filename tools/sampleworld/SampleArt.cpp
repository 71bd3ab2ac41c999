#include "sampleworld/SampleArt.h"

#include "SampleWorld.h"
#include "TextLabel.h"
#include "platform/Encoding.h"

#include <algorithm>
#include <vector>

namespace sampleart {

std::string Big5(const std::string& utf8)
{
    return plat::Utf8ToCp950(utf8);
}

Image Blank(int w, int h, Argb fill)
{
    return {w, h, std::vector<Argb>(static_cast<size_t>(w) * h, fill)};
}

void Fill(Image& img, int x, int y, int w, int h, Argb c)
{
    for (int j = std::max(0, y); j < y + h && j < img.height; ++j)
        for (int i = std::max(0, x); i < x + w && i < img.width; ++i)
            img.pixels[static_cast<size_t>(j) * img.width + i] = c;
}

void Border(Image& img, int x, int y, int w, int h, Argb c, int t)
{
    Fill(img, x, y, w, t, c);
    Fill(img, x, y + h - t, w, t, c);
    Fill(img, x, y, t, h, c);
    Fill(img, x + w - t, y, t, h, c);
}

void Text(Image& img, int x, int y, const std::string& utf8, int height, Argb c)
{
    qvtools::DrawBig5Text(img, x, y, Big5(utf8), height, c);
}

void Centred(Image& img, int x, int y, int w, int h, const std::string& utf8, int height, Argb c)
{
    const int width = qvtools::Big5TextWidth(Big5(utf8), height);
    Text(img, x + (w - width) / 2, y + (h - height) / 2, utf8, height, c);
}

void ButtonFace(Image& img, int x, int y, int w, int h, const std::string& label, bool lit, int height)
{
    Fill(img, x, y, w, h, lit ? kLit : kButton);
    Border(img, x, y, w, h, lit ? 0xFFFFF0C0 : 0xFF20304A);
    Centred(img, x, y, w, h, label, height);
}

Image Page(const std::string& title)
{
    Image img = Blank(800, 600);
    Fill(img, 30, 40, 740, 530, kPaper);
    Border(img, 30, 40, 740, 530, kFrame, 3);
    Text(img, 60, 58, title, 28);
    return img;
}

Image Strip(int frames, int w, int h, const std::function<void(Image&, int, int, int)>& draw)
{
    Image img = Blank(w * frames, h);
    for (int f = 0; f < frames; ++f) draw(img, f, f * w, 0);
    return img;
}

std::string Grid(const std::string& stem, int frames, int columns, int rows)
{
    return stem + "-" + std::to_string(frames) + "-" + std::to_string(columns) + "-" + std::to_string(rows) +
           ".png";
}

void Sheet(const std::string& key, const std::string& picture, const Image& img, int offX, int offY,
           int animations)
{
    AddSampleImage(picture, img);
    qvtools::TemplateRecord record{key, picture, offX, offY, {}};
    for (int i = 0; i < animations; ++i) record.animations.push_back({i, i, 0.0f});
    AddSampleTemplate(record);
}

void StripSheet(const std::string& key, const std::string& stem, int frames, int w, int h, int offX, int offY,
                const std::function<void(Image&, int, int, int)>& draw)
{
    Sheet(key, Grid(stem, frames, frames, 1), Strip(frames, w, h, draw), offX, offY, frames);
}

void ButtonSheet(const std::string& key, const std::string& stem, int x, int y, int w, int h,
                 const std::string& label)
{
    StripSheet(key, stem, 2, w, h, x, y,
               [&](Image& img, int f, int ox, int oy) { ButtonFace(img, ox, oy, w, h, label, f == 1); });
}

void Digits(const std::string& key, const std::string& stem, int w, int h, Argb colour)
{
    StripSheet(key, stem, 10, w, h, 0, 0, [&](Image& img, int f, int ox, int oy) {
        Text(img, ox + (w - h / 2) / 2, oy + 1, std::to_string(f), h - 2, colour);
    });
}

} // namespace sampleart
