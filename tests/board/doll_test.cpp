// The portrait doll: its part pictures by kind, the slide in and out on the game clock, and a
// computer's small portrait.
#include "Ui/FakeUiBackend.h"

#include "board/PortraitDoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Drawn(FakeUiBackend& ui, C_PortraitDoll& doll)
{
    ui.draws.clear();
    doll.Draw();
    return ui.draws;
}

TEST(PortraitDollTest, SlidesInAndOutOnTheGameClock)
{
    FakeUiBackend ui;
    C_PortraitDoll doll;
    doll.LoadParts(0, 3, 1, 2, 0, 4, 9);
    EXPECT_EQ(doll.GetX(), 800);
    EXPECT_TRUE(Drawn(ui, doll).empty()); // out: nothing drawn
    doll.SlideIn();
    ui.gameSeconds = 0.25;
    doll.UpdateSlide();
    EXPECT_EQ(doll.GetX(), 700);
    ui.gameSeconds = 0.5;
    doll.UpdateSlide();
    EXPECT_EQ(doll.GetX(), 600);
    ui.gameSeconds = 0.6;
    doll.UpdateSlide();
    EXPECT_EQ(doll.GetSlideState(), C_PortraitDoll::kIn);
    EXPECT_EQ(doll.GetX(), 600);
    // Body first, then face, eyebrows, nose, mouth, clothes and hair at their offsets.
    EXPECT_EQ(Drawn(ui, doll), (std::vector<std::string>{
                                   "template MD_BODY_0000.txt 0 600,0 1x1 FFFFFFFF",
                                   "template MD_FACE_0000.txt 1 679,35 1x1 FFFFFFFF",
                                   "template MD_EYEBROWS_0000.txt 2 699,65 1x1 FFFFFFFF",
                                   "template MD_NOSE_0000.txt 0 719,95 1x1 FFFFFFFF",
                                   "template MD_MOUTH_0000.txt 4 719,105 1x1 FFFFFFFF",
                                   "template MD_CLOTHES_0009.txt 0 599,5 1x1 FFFFFFFF",
                                   "template MD_HAIR_0003.txt 0 649,5 1x1 FFFFFFFF",
                               }));
    doll.SlideOut();
    ui.gameSeconds = 0.85;
    doll.UpdateSlide();
    EXPECT_EQ(doll.GetX(), 700);
    ui.gameSeconds = 1.2;
    doll.UpdateSlide();
    EXPECT_EQ(doll.GetSlideState(), C_PortraitDoll::kOut);
    EXPECT_EQ(doll.GetX(), 800);
}

TEST(PortraitDollTest, KindOnePartsAndAComputersSmallPortrait)
{
    FakeUiBackend ui;
    C_PortraitDoll doll;
    doll.LoadParts(1, 2, 0, 0, 0, 0, 9);
    doll.SlideIn();
    ui.gameSeconds = 1;
    doll.UpdateSlide();
    std::vector<std::string> drawn = Drawn(ui, doll);
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[5], "template MD_CLOTHES_0029.txt 0 579,4 1x1 FFFFFFFF");
    EXPECT_EQ(drawn[6], "template MD_HAIR_0012.txt 0 643,15 1x1 FFFFFFFF");
    doll.SetClothes(3);
    EXPECT_EQ(Drawn(ui, doll)[5], "template MD_CLOTHES_0023.txt 0 579,4 1x1 FFFFFFFF");

    // A computer's doll: no parts, so no slide; its small portrait at its slot.
    C_PortraitDoll computer;
    computer.LoadSmallBody(3);
    computer.SetSlot(2);
    computer.SlideIn();
    computer.SetClothes(4);
    EXPECT_EQ(computer.GetSlideState(), C_PortraitDoll::kOut);
    EXPECT_TRUE(Drawn(ui, computer).empty());
    ui.draws.clear();
    computer.DrawSmallBody();
    EXPECT_EQ(ui.draws, std::vector<std::string>{"template MD_SBODY_0002.txt 2 451,116 1x1 FFFFFFFF"});
}

} // namespace
