// Text drawn by the real renderer, checked by pixel statistics. The frames are also written as
// PNG files into the test's working folder for a person to look at.
#include "Ui/FontDrawer.h"

#include "platform/Render.h"
#include "platform/Text.h"

#include "support/DrawFrame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr plat::Argb kBackground = 0xFF404040;
const std::string kText = "\xA4\xA4\xA4\xE5\xB4\xFA\xB8\xD5"; // four Big5 characters

struct Rgb
{
    int r, g, b;
};
Rgb At(const plat::Image& image, int x, int y)
{
    const plat::Argb p = image.pixels[static_cast<size_t>(y) * image.width + x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
}
bool Inked(const plat::Image& image, int x, int y)
{
    return image.pixels[static_cast<size_t>(y) * image.width + x] != kBackground;
}

// Counts the pixels of `rect` for which `test` holds.
int Count(const plat::IntRect& rect, const std::function<bool(int, int)>& test)
{
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) n += test(x, y) ? 1 : 0;
    return n;
}

int InkedOutside(const plat::Image& image, const std::vector<plat::IntRect>& boxes)
{
    return Count({0, 0, image.width, image.height}, [&](int x, int y) {
        for (const auto& b : boxes)
            if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return false;
        return Inked(image, x, y);
    });
}

class TextScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(plat::OpenRenderDevice()) << plat::LastRenderError(); }
    void TearDown() override { plat::CloseRenderDevice(); }

    plat::Image Frame(const std::function<void()>& draw, const std::string& file)
    {
        plat::Image image = DrawFrame(kBackground, draw);
        plat::WritePng(file, image);
        return image;
    }
};

} // namespace

TEST_F(TextScreenshotTest, BothFacesAtBothHeights)
{
    struct Placed
    {
        const char* face;
        int height;
        int x;
        int y;
        std::unique_ptr<plat::Font> font;
    };
    std::vector<Placed> placed;
    for (const char* face : {C_FontDrawer::kDefaultFace, C_FontDrawer::kOtherFace}) {
        for (int height : {20, 16}) {
            const int row = static_cast<int>(placed.size());
            std::string reason;
            auto font = plat::Font::Open(face, height, height / 2, reason);
            ASSERT_TRUE(font) << reason;
            placed.push_back({face, height, 100, 100 + row * 60, std::move(font)});
        }
    }
    const plat::Image image = Frame(
        [&] {
            for (auto& p : placed) p.font->Draw(kText, p.x, p.y, {0, 0, 800, 600}, 0xFFFFFFFF);
        },
        "text-faces.png");

    // Each text fills four double cells of its height; a glyph may reach a pixel past its cell.
    std::vector<plat::IntRect> boxes;
    for (const auto& p : placed) {
        const plat::IntRect box{p.x - 2, p.y - 2, p.x + 4 * p.height + 2, p.y + p.height + 2};
        boxes.push_back(box);
        SCOPED_TRACE(p.height);
        const int ink = Count(box, [&](int x, int y) { return Inked(image, x, y); });
        EXPECT_GT(ink, p.height * p.height / 2); // four characters, each well inked
        // Every character has ink in its own cell.
        for (int c = 0; c < 4; ++c) {
            const plat::IntRect cell{p.x + c * p.height, p.y - 2, p.x + (c + 1) * p.height,
                                     p.y + p.height + 2};
            EXPECT_GT(Count(cell, [&](int x, int y) { return Inked(image, x, y); }), p.height);
        }
    }
    EXPECT_EQ(InkedOutside(image, boxes), 0);

    // The Kai and Ming faces draw different shapes at the same height.
    for (int h = 0; h < 2; ++h) {
        const Placed& kai = placed[h];
        const Placed& ming = placed[2 + h];
        const int differing = Count({0, 0, 4 * kai.height, kai.height}, [&](int x, int y) {
            return Inked(image, kai.x + x, kai.y + y) != Inked(image, ming.x + x, ming.y + y);
        });
        EXPECT_GT(differing, kai.height * 4) << "height " << kai.height;
    }
}

TEST_F(TextScreenshotTest, WrappedColouredTextBox)
{
    C_FontDrawer drawer;
    // 20 columns: white 中文 and eight red characters fill line 0; two red ones and a blue 中文
    // follow on line 1 (pitch 26).
    const std::string text = "\xA4\xA4\xA4\xE5~6;" + kText + kText + "\xB4\xFA\xB8\xD5~8;\xA4\xA4\xA4\xE5";
    const int x = 100;
    const int y = 300;
    bool complete = false;
    const plat::Image image = Frame(
        [&] {
            complete = drawer.DrawTextBox({x, y}, {210, 115}, 0, text, 0xFFFFFFFF, -1);
        },
        "text-box.png");
    EXPECT_TRUE(complete);

    auto white = [&](int px, int py) {
        const Rgb c = At(image, px, py);
        return c.r > 200 && c.g > 200 && c.b > 200;
    };
    auto red = [&](int px, int py) {
        const Rgb c = At(image, px, py);
        return c.r > 150 && c.g < 90 && c.b < 90;
    };
    auto blue = [&](int px, int py) {
        const Rgb c = At(image, px, py);
        return c.b > 150 && c.r < 90 && c.g < 90;
    };
    const plat::IntRect line0White{x, y, x + 40, y + 22};
    const plat::IntRect line0Red{x + 40, y, x + 200, y + 22};
    const plat::IntRect line1Red{x, y + 26, x + 40, y + 48};
    const plat::IntRect line1Blue{x + 40, y + 26, x + 80, y + 48};
    EXPECT_GT(Count(line0White, white), 40);
    EXPECT_EQ(Count(line0White, red) + Count(line0White, blue), 0);
    EXPECT_GT(Count(line0Red, red), 160);
    EXPECT_EQ(Count(line0Red, white) + Count(line0Red, blue), 0);
    EXPECT_GT(Count(line1Red, red), 40);
    EXPECT_GT(Count(line1Blue, blue), 40);
    EXPECT_EQ(Count(line1Blue, red) + Count(line1Blue, white), 0);
    // Nothing past the two lines or the box (the outline may reach one pixel further).
    EXPECT_EQ(InkedOutside(image, {{x - 3, y - 3, x + 203, y + 26 + 23}}), 0);
    EXPECT_EQ(Count({x + 80, y + 24, x + 210, y + 115}, [&](int px, int py) { return Inked(image, px, py); }),
              0);
}
