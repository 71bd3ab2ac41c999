// The screenshots of the controller's checks (checks/qvplay_pads.cmake): the title, where the left
// stick brought the pointer over New game, which is lit, and only it; and the board after every
// menu of the panel was opened and closed with B, where the panel and the doll are still in (B did
// not also let the view go, which slides both out) and the status button the d-pad brought the
// pointer to is lit; and a scene's choice, whose light the d-pad moved off the pointer's row.
#include "ShotProbe.h"
#include "sampleworld/SampleStage.h"

#include <gtest/gtest.h>

namespace {

TEST(ControllerShot, TheSticksPointerLightsNewGame)
{
    shot::Check("title-newgame", {{"MNU_0_0.txt", 0, 0, 0, "the title"},
                                  {"MNU_0_1.txt", 0, 0, 0, "New game lit under the pointer"},
                                  {"MNU_0_2.txt", 0, 0, -1, "Load unlit"}});
}

TEST(ControllerShot, MenusClosedWithBLeaveThePanelAndTheDollIn)
{
    shot::Check("board-menus-closed", {{"MNU_1_0.txt", 0, 0, 0, "the panel in"},
                                       {"MNU_1_3.txt", 0, 0, 1, "the status button lit under the pointer"},
                                       {"MNU_1_2.txt", 0, 0, 0, "the bag's button unlit"}});
    // The human's doll (a girl, kind 1) at the right edge: its scarf knot.
    const plat::Image frame = shot::Read(shot::Path("board-menus-closed"));
    const int knotX = samplestage::DollKnotX(1, 600), knotY = samplestage::DollKnotY(1, 0);
    EXPECT_GE(shot::PixelsNear(frame, knotX - 8, knotY - 8, 16, 16, qvart::kDollScarf), 16 * 16 * 9 / 10)
        << "no doll at the right edge";
}

} // namespace

// The festival's choice: with the pointer resting on the second row, that row is lit; the d-pad's
// up lights the first row instead, and the pointer, which the stick has not moved, is hidden.
TEST(ControllerShot, TheDpadMovesTheChoicesLightOffThePointersRow)
{
    const plat::Image resting = shot::Read(shot::Path("choice-resting"));
    const plat::Image lit = shot::Read(shot::Path("choice-lit"));
    ASSERT_FALSE(resting.pixels.empty());
    ASSERT_FALSE(lit.pixels.empty());
    // Right of the rows' text: the bar alone, or the paper. Rows of 27 pixels from y 445.
    const auto row = [](const plat::Image& shot, int r) {
        return shot::Mean(shot, 500, 448 + 27 * r, 200, 20);
    };
    const plat::Argb bar = row(resting, 1), paper = row(resting, 0);
    ASSERT_FALSE(shot::Near(bar, paper)) << "no lit row under the resting pointer";
    EXPECT_TRUE(shot::Near(row(lit, 0), bar)) << "the first row is not lit";
    EXPECT_TRUE(shot::Near(row(lit, 1), paper)) << "the second row is still lit";
    // Where the pointer rests (300, 475) only the paper shows.
    EXPECT_EQ(shot::PixelsNear(lit, 300, 476, 10, 16, paper), 10 * 16) << "the pointer is drawn";
    EXPECT_LT(shot::PixelsNear(resting, 300, 476, 10, 16, bar), 10 * 16) << "no pointer in the first shot";
}

// The gift and the shop, where the d-pad's left brought the pointer to a cell: the gift's first (the
// music box; the pointer rested right of the grid), the shop's third (the handkerchief; it rested on
// the fourth), lit; and after the shop's yes by A the money is 913.
TEST(ControllerShot, TheStagesSubScreensLightTheCellTheDpadBroughtThePointerTo)
{
    shot::Check("gift-80", {{"MNU_5_0.txt", -100, 0, 0, "the gift page"},
                            {"MNU_2_3.txt", 150, 201, 0, "the first cell lit"},
                            {"MNU_2_3.txt", 290, 201, -1, "the handkerchief beside it unlit"}});
    shot::Check("shop-80", {{"MNU_4_0.txt", 20, 0, 0, "the shop's page"},
                            {"MNU_2_3.txt", 150, 251, 0, "the third cell lit"},
                            {"MNU_2_3.txt", 290, 251, -1, "the fourth, under the pointer before, unlit"}});
    shot::Check("shop-200", {{"MNU_4_5.txt", 342, 180, 9, "913: 9"},
                             {"MNU_4_5.txt", 352, 180, 1, "913: 1"},
                             {"MNU_4_5.txt", 362, 180, 3, "913: 3"}});
}
