/*
 * Checks how a sprite takes its frame grid from the picture's name, how textures are shared
 * through a cache, and which pixels a draw leaves on the screen. A C_Sprite holds a C_Texture, and
 * textures of one name share a counted cache entry. That cache, the default colour key and the
 * list of failed pictures outlive a test, so tests that depend on them begin with a forced purge
 * or put the old value back. The drawing tests open a render device, draw one frame and read its
 * pixels back.
 */
#include "engine/Error.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/Render.h"
#include "support/DrawLog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct GridCase
{
    const char* name;
    int total, columns, rows, frameWidth, frameHeight;
};

TEST(SpriteTest, FrameGridComesFromTheDashesOfTheWholeName)
{
    // The numbers are total, columns, rows and frame size. In sub-2/x-3-1 the dashes give 2, 3 and
    // 1, so the 15 x 4 picture has three cells of 5 x 4, two of them frames.
    const GridCase cases[] = {
        {"loadinganimation-12-2-6.tga", 12, 2, 6, 128, 128},
        {"a-b.png", 1, 1, 1, 10, 6},        // one dash: the whole picture
        {"a-b-c-d.png", 1, 1, 1, 10, 6},    // letters after the dashes: the whole picture
        {"sub-2/x-3-1.png", 2, 3, 1, 5, 4}, // the folder's dash counts
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        C_Sprite s(c.name, 0);
        EXPECT_EQ(s.GetTotalFrames(), c.total);
        EXPECT_EQ(s.GetColumns(), c.columns);
        EXPECT_EQ(s.GetRows(), c.rows);
        EXPECT_EQ(s.GetFrameWidth(), c.frameWidth);
        EXPECT_EQ(s.GetFrameHeight(), c.frameHeight);
    }
    C_Sprite loading("loadinganimation-12-2-6.tga", 0);
    // Frames run along a row before going down: 5 is column 5 % 2 = 1 and row 5 / 2 = 2, so the
    // corner is at 128, 256.
    loading.SetFrame(5);
    EXPECT_EQ(loading.GetSourceRect(), (plat::IntRect{128, 256, 256, 384}));
    // Twelve frames are numbered 0 to 11, so 12 is out of range and gives frame 0.
    loading.SetFrame(12);
    EXPECT_EQ(loading.GetFrame(), 0);
    loading.SetFrame(11);
    loading.NextFrame();
    EXPECT_EQ(loading.GetFrame(), 0);
    EXPECT_EQ(loading.GetSourceRect(), (plat::IntRect{0, 0, 128, 128}));

    try {
        C_Sprite bad("x-7-2-3.png", 0);
        ADD_FAILURE() << "2 x 3 < 7 accepted";
    } catch (const Error& e) {
        EXPECT_EQ(e.GetMessage(), "SetAnimationParameters(): rows * columns < total animations");
        EXPECT_EQ(e.GetKind(), 1);
    }
}

TEST(SpriteTest, ColourKeyIsRecordedAndTheDefaultTakesOverForZero)
{
    C_Sprite::SetDefaultColorKey(0xFFFF00FF);
    C_Sprite plain("a-b.png", 0);
    EXPECT_EQ(plain.GetColorKey(), 0xFFFF00FFu);
    // The default is static; left set, it would key sprites that later tests make with 0.
    C_Sprite::SetDefaultColorKey(0);
}

TEST(TextureTest, CacheSharesCountsAndPurgesUnusedPictures)
{
    C_Texture::Purge(true);
    {
        auto first = std::make_unique<C_Sprite>("white.png", 0);
        auto second = std::make_unique<C_Sprite>("white.png", 0);
        EXPECT_EQ(C_Texture::CachedCount(), 1);
        // UseCount gives the number of users, 0 for a picture that is loaded but unused, and -1
        // for one not in the cache.
        EXPECT_EQ(C_Texture::UseCount("white.png"), 2);
        EXPECT_EQ(&first->GetTexture()->GetTexture(), &second->GetTexture()->GetTexture());
        first.reset();
        EXPECT_EQ(C_Texture::UseCount("white.png"), 1);
        C_Texture::Purge(false); // still used by the second sprite
        EXPECT_EQ(C_Texture::UseCount("white.png"), 1);
        EXPECT_EQ(second->GetTexture()->GetWidth(), 10);
    }
    EXPECT_EQ(C_Texture::UseCount("white.png"), 0); // stays loaded until the next purge
    C_Texture keep("a-b.png", 0, 0);
    C_Texture::Purge(false);
    EXPECT_EQ(C_Texture::UseCount("white.png"), -1);
    EXPECT_EQ(C_Texture::UseCount("a-b.png"), 1);
    // A forced purge empties the cache even though keep is still alive.
    C_Texture::Purge(true);
    EXPECT_EQ(C_Texture::CachedCount(), 0);
}

TEST(TextureTest, AMismatchedColourKeyThrowsAndLeavesTheCacheAsItWas)
{
    C_Texture::Purge(true);
    C_Texture unkeyed("key.png", 0, 0);
    try {
        C_Texture t("key.png", 0, 0xFFFF00FF);
        ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
        EXPECT_EQ(e.GetMessage(),
                  "C_Texture(): tried to load same texture with different multipleLevel or colorKey");
    }
    // The constructor that threw neither added an entry nor raised the count of the one it clashed
    // with.
    EXPECT_EQ(C_Texture::CachedCount(), 1);
    EXPECT_EQ(C_Texture::UseCount("key.png"), 1);
}

// A picture that cannot be read is drawn as nothing at the smallest size that holds its frame grid,
// whatever its header claims, from one transparent pixel on the device, and named once on stderr
// (and the console) for the run.
TEST(TextureTest, AnUnreadablePictureStandsInAtItsFrameGridAndIsNotedOnce)
{
    C_Texture::Purge(true);
    struct Case
    {
        const char* name;
        int width, height;
        const char* why;
    };
    // Width and height are the columns and rows in the name, one pixel to a frame: missing-6-3-2
    // gives 3 x 2. A name without a grid gives 1 x 1.
    const Case cases[] = {
        {"missing.png", 1, 1, "not in the archive"},
        {"missing-6-3-2.png", 3, 2, "not in the archive"},
        {"damaged.tga", 1, 1, "damaged TGA: run-length data truncated"},
        {"broken-2-2-1.png", 2, 1, "damaged PNG: IDAT: incorrect data check"},
        // claims 4096 x 4096: refused before a buffer of that size is made
        {"huge-6-3-2.png", 3, 2, "damaged PNG: 97 bytes of image data cannot hold 4096 x 4096"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        {
            C_Sprite first(c.name, 0);
            EXPECT_EQ(first.GetTexture()->GetWidth(), c.width);
            EXPECT_EQ(first.GetTexture()->GetHeight(), c.height);
            EXPECT_EQ(first.GetTexture()->GetTexture().Width(), 1);
            EXPECT_EQ(first.GetTexture()->GetTexture().Height(), 1);
            EXPECT_EQ(first.GetFrameWidth(), 1);
            C_Sprite second(c.name, 0); // shared from the cache
            EXPECT_EQ(C_Texture::UseCount(c.name), 2);
        }
        // Both sprites are gone, so an unforced purge drops the entry but keeps the memory of the
        // failure. A forced one here would bring a second note and fail the exact comparison
        // below.
        C_Texture::Purge(false);
        EXPECT_EQ(C_Texture::UseCount(c.name), -1);
        C_Texture again(c.name, 0, 0); // made again after a purge: neither read nor noted again
        EXPECT_EQ(again.GetWidth(), c.width);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("./images/") + c.name + ": " + c.why + "; drawn as nothing\n");
    }
    // The forced purge of shut-down forgets the failures: the next run reads the archive again.
    C_Texture::Purge(true);
    testing::internal::CaptureStderr();
    C_Texture reread("missing.png", 0, 0);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

class SpriteDrawTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(plat::OpenRenderDevice()) << plat::LastRenderError(); }
    void TearDown() override { plat::CloseRenderDevice(); }
    static plat::Argb At(const plat::Image& img, int x, int y)
    {
        return img.pixels[size_t(y) * img.width + x];
    }
    // Runs draw inside an open sprite batch, over a screen cleared to background, and returns the
    // finished 800 x 600 frame.
    template <class F> plat::Image Frame(plat::Argb background, F draw)
    {
        plat::ClearRect({0, 0, 800, 600}, background);
        plat::BeginScene();
        plat::SpriteBegin();
        draw();
        plat::SpriteEnd();
        plat::EndScene();
        plat::Present();
        plat::Image img;
        // Not ASSERT_TRUE, which cannot be used in a function that returns a value.
        EXPECT_TRUE(plat::ReadFrame(img));
        return img;
    }
};

TEST_F(SpriteDrawTest, RotatedScaledSpriteIsDrawnWhereTheTransformPutsIt)
{
    C_Sprite white("white.png", 0);
    DrawLog rec;
    // The 10 x 10 picture is scaled to 20 x 10 before the quarter turn about its top left corner.
    // The turn takes (x, y) to (-y, x), so it covers x 90 to 99 and y 100 to 119, 200 pixels.
    // Turning first would leave it 20 wide and 10 high.
    const C_Vector2 p{100, 100}, c{0, 0}, s{2, 1};
    const double a = 3.14159265358979 / 2;
    const plat::Image img = Frame(0xFF000000, [&] { white.Render(&p, &c, &a, &s, 0xFFFFFFFF); });
    int count = 0, minX = 800, maxX = 0, minY = 600, maxY = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (At(img, x, y) == 0xFFFFFFFFu) {
                ++count;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                maxY = std::max(maxY, y);
            }
    EXPECT_EQ(count, 200);
    EXPECT_EQ(minX, 90);
    EXPECT_EQ(maxX, 99);
    EXPECT_EQ(minY, 100);
    EXPECT_EQ(maxY, 119);
    // The batch's transform is back to the identity after the draw.
    ASSERT_EQ(rec.draws.size(), 1u);
    EXPECT_EQ(plat::SpriteGetTransform(), plat::Transform2D::Identity());
    // A half-transparent colour fades the picture.
    const plat::Image faded =
        Frame(0xFF000000, [&] { white.Render(&p, nullptr, nullptr, nullptr, 0x80FFFFFF); });
    // Alpha 0x80 is 128 of 255, so white over black gives 128, or 0x80, in each colour channel.
    EXPECT_EQ(At(faded, 105, 105), 0xFF808080u);
}

TEST_F(SpriteDrawTest, AnUnreadablePictureDrawsNothing)
{
    C_Texture::Purge(true);
    // Keeps the expected note about the damaged picture out of the test output.
    testing::internal::CaptureStderr();
    C_Sprite broken("broken-2-2-1.png", 0);
    testing::internal::GetCapturedStderr();
    broken.SetFrame(1);
    const C_Vector2 p{10, 10};
    const plat::Image img =
        Frame(0xFF0000FF, [&] { broken.Render(&p, nullptr, nullptr, nullptr, 0xFFFFFFFF); });
    // The area reaches well past 20, 20, where a readable 10 x 10 frame drawn at 10, 10 would end.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(At(img, x, y), 0xFF0000FFu) << x << "," << y;
}

TEST_F(SpriteDrawTest, ColourKeyedPixelsAreTransparent)
{
    // A key.png still cached under another key would make the constructor below throw.
    C_Texture::Purge(true);
    C_Sprite keyed("key.png", 0xFFFF00FF);
    const C_Vector2 p{10, 10};
    const plat::Image img =
        Frame(0xFF0000FF, [&] { keyed.Render(&p, nullptr, nullptr, nullptr, 0xFFFFFFFF); });
    // The picture is two pixels wide: the left one equals the key and lets the blue background
    // through, the right one is red and is drawn.
    EXPECT_EQ(At(img, 10, 10), 0xFF0000FFu);
    EXPECT_EQ(At(img, 11, 10), 0xFFFF0000u);
}

} // namespace
