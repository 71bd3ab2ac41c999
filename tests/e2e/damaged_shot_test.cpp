// The screenshots of checks/qvplay_damaged_pictures.cmake: the same moment of the scripted human
// game on the whole sample world and on one whose portrait of character 1011 is damaged. The
// portrait stands on the stage in the first and is drawn as nothing in the second; everything
// beside it is drawn alike.
#include "ShotProbe.h"
#include "sampleworld/SampleStage.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCharacter = 1011;

// The first and last column of the plain body row in the character's coat ({-1, -1}: none).
std::pair<int, int> CoatColumns(const plat::Image& img)
{
    std::pair<int, int> run{-1, -1};
    for (int x = 0; x < img.width; ++x)
        if (shot::At(img, x, samplestage::kPlainBodyRow) == samplestage::BodyColour(kCharacter)) {
            if (run.first < 0) run.first = x;
            run.second = x;
        }
    return run;
}

TEST(DamagedPicturesShot, TheDamagedPortraitIsDrawnAsNothingAndTheRestAlike)
{
    const plat::Image whole = shot::Read(shot::Path("whole-portrait"));
    const plat::Image damaged = shot::Read(shot::Path("damaged-portrait"));
    ASSERT_EQ(whole.width, 800);
    ASSERT_EQ(damaged.width, 800);
    const auto coat = CoatColumns(whole);
    ASSERT_GE(coat.first, 0) << "the portrait does not stand on the whole world's stage";
    EXPECT_EQ(CoatColumns(damaged).first, -1) << "the damaged portrait was drawn";
    // Its picture is kPictureWidth wide around the coat's middle: outside it the two are alike.
    const int middle = (coat.first + coat.second) / 2;
    const int left = middle - samplestage::kPictureWidth / 2;
    const int right = middle + samplestage::kPictureWidth / 2;
    int differing = 0, outside = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const bool same = shot::At(whole, x, y) == shot::At(damaged, x, y);
            if (!same) ++differing;
            if (!same && (x < left || x >= right)) ++outside;
        }
    EXPECT_GT(differing, 10000);
    EXPECT_EQ(outside, 0);
}

} // namespace
