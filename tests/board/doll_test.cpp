// The portrait doll: its part pictures by kind, the slide in and out on the game clock, and a
// computer's small portrait.
#include "Ui/FakeUiBackend.h"
#include "Ui/PortraitDoll.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class DollTest : public ::testing::Test
{
protected:
    // The log is emptied first, so the result holds only what this one Draw call added.
    std::vector<std::string> Drawn(C_PortraitDoll& doll)
    {
        ui.draws.clear();
        doll.Draw();
        return ui.draws;
    }
    // The clock is set before UpdateSlide because the slide's position follows from the game time.
    void At(C_PortraitDoll& doll, double seconds)
    {
        ui.gameSeconds = seconds;
        doll.UpdateSlide();
    }
    // Dolls are never handed this object, yet their pictures land in its draws and their slides
    // run on its gameSeconds.
    FakeUiBackend ui;
};

TEST_F(DollTest, SlidesInAndOutTwoHundredPixelsInHalfASecond)
{
    C_PortraitDoll doll;
    doll.LoadParts(0, 1, 2, 3, 4, 5, 9);
    EXPECT_EQ(doll.GetX(), 800);
    EXPECT_TRUE(Drawn(doll).empty()) << "out of sight while out";
    // The slide counts from the clock at SlideIn: 0.25 s later it has covered 100 of the 200
    // pixels, 800 - 100 = 700.
    ui.gameSeconds = 20;
    doll.SlideIn();
    At(doll, 20.25);
    EXPECT_EQ(doll.GetX(), 700);
    At(doll, 20.5);
    // Exactly half a second still counts as sliding; the state changes only once that time is
    // exceeded.
    EXPECT_EQ(doll.GetSlideState(), C_PortraitDoll::kSlidingIn);
    At(doll, 20.51);
    EXPECT_EQ(doll.GetSlideState(), C_PortraitDoll::kIn);
    EXPECT_EQ(doll.GetX(), 600);
    At(doll, 30);
    EXPECT_EQ(doll.GetX(), 600);
    doll.SlideOut();
    At(doll, 30.125);
    EXPECT_EQ(doll.GetX(), 650);
    // A new slide starts again from its own start.
    doll.SlideIn();
    // No time has passed since SlideIn, so x is 800 and not the 650 where the broken-off slide
    // stood.
    At(doll, 30.125);
    EXPECT_EQ(doll.GetX(), 800);
    doll.SlideOut();
    At(doll, 31);
    EXPECT_EQ(doll.GetSlideState(), C_PortraitDoll::kOut);
    EXPECT_EQ(doll.GetX(), 800);
}

TEST_F(DollTest, LaysItsPartsOverTheBodyAtTheKindsOffsets)
{
    // Hair and clothes are numbered in blocks per kind: for kind 1, hair 1 is 10 + 1 = 11 and
    // clothes 9 is 20 + 9 = 29. The other parts carry the kind's own number, whatever is passed
    // for them.
    const struct
    {
        uint32_t kind;
        std::vector<std::string> lines;
    } cases[] = {
        {0,
         {"template MD_BODY_0000.txt 0 600,0", "template MD_FACE_0000.txt 2 679,35",
          "template MD_EYEBROWS_0000.txt 3 699,65", "template MD_NOSE_0000.txt 4 719,95",
          "template MD_MOUTH_0000.txt 5 719,105", "template MD_CLOTHES_0009.txt 0 599,5",
          "template MD_HAIR_0001.txt 0 649,5"}},
        {1,
         {"template MD_BODY_0001.txt 0 600,0", "template MD_FACE_0001.txt 2 654,21",
          "template MD_EYEBROWS_0001.txt 3 677,56", "template MD_NOSE_0001.txt 4 697,71",
          "template MD_MOUTH_0001.txt 5 693,87", "template MD_CLOTHES_0029.txt 0 579,4",
          "template MD_HAIR_0011.txt 0 643,15"}},
    };
    for (const auto& c : cases) {
        C_PortraitDoll doll;
        doll.LoadParts(c.kind, 1, 2, 3, 4, 5, 9);
        // Both rounds share one clock, so without this reset the second slide would start at 1 and
        // still stand at 800 when drawn.
        ui.gameSeconds = 0;
        doll.SlideIn();
        At(doll, 1);
        std::vector<std::string> drawn = Drawn(doll);
        // Cuts the tail that is the same for each picture, leaving name, layer number and
        // position.
        for (std::string& d : drawn) d = d.substr(0, d.find(" 1x1"));
        EXPECT_EQ(drawn, c.lines) << "kind " << c.kind;
    }
}

TEST_F(DollTest, NewClothesKeepTheKindsNumbering)
{
    C_PortraitDoll doll;
    doll.LoadParts(1, 2, 0, 0, 0, 0, 9);
    EXPECT_EQ(doll.GetHair(), 12u);
    EXPECT_EQ(doll.GetClothes(), 29u);
    // The number counts within the kind, so 3 becomes 20 + 3 = 23.
    doll.SetClothes(3);
    doll.SlideIn();
    At(doll, 1);
    const std::vector<std::string> drawn = Drawn(doll);
    // rfind from position 0 matches only at the start of the line, so position and tail don't
    // matter.
    EXPECT_NE(
        std::find_if(drawn.begin(), drawn.end(),
                     [](const std::string& d) { return d.rfind("template MD_CLOTHES_0023.txt", 0) == 0; }),
        drawn.end());
}

TEST_F(DollTest, AComputersDollOnlyCarriesItsSmallPortrait)
{
    C_PortraitDoll doll;
    doll.LoadSmallBody(3);
    doll.SetClothes(4);
    // Without body parts there is nothing to slide, so the state stays kOut.
    doll.SlideIn();
    EXPECT_EQ(doll.GetSlideState(), C_PortraitDoll::kOut);
    At(doll, 5);
    EXPECT_TRUE(Drawn(doll).empty());
    doll.SetSlot(2);
    ui.draws.clear();
    doll.DrawSmallBody();
    // This call brings its own position, while DrawSmallBody takes the doll's.
    doll.DrawSmallBodyAt(556, 142);
    EXPECT_EQ(ui.draws, (std::vector<std::string>{"template MD_SBODY_0002.txt 2 451,116 1x1 FFFFFFFF",
                                                  "template MD_SBODY_0002.txt 2 556,142 1x1 FFFFFFFF"}));
    doll.ReleaseParts();
    ui.draws.clear();
    doll.DrawSmallBody();
    EXPECT_TRUE(ui.draws.empty());
}

} // namespace
