// The screenshots of the boxes of the board and the stage while they are up, before the controller
// answers them (checks/qvplay_boxes_stage.cmake): the board's own box on the board (the stop and
// the meeting) and over the partner choice, the stage's question over the gift and the shop, and
// the OK-only message box over the shop, the bonus points and a scene.
#include "ShotProbe.h"

#include <gtest/gtest.h>

namespace {

// The board's box stands at (250, 325), with its question written in white.
void ExpectBoard(const std::string& name, const char* where)
{
    shot::Check(name, {{"SD_YNBOARD.txt", 250, 325, 0, where}});
    const plat::Image frame = shot::Read(shot::Path(name));
    EXPECT_GT(shot::WhitePixels(frame, 285, 390, 235, 65), 50) << name << ": no question on the box";
}

// The question and the message box share the panel MNU_2_5.txt: the question shifted 100 pixels
// left, the message box in its place.
void ExpectPanel(const std::string& name, int x, const char* what)
{
    shot::Check(name, {{"MNU_2_5.txt", x, 0, 0, what}});
    const plat::Image frame = shot::Read(shot::Path(name));
    EXPECT_GT(shot::WhitePixels(frame, x + 287, 304, 235, 65), 50) << name << ": no text in the box";
}

} // namespace

TEST(BoxesStageShot, BoardsStopAndMeetingBoxesAreUpOverTheBoard)
{
    ExpectBoard("box-stop", "the stop box");
    ExpectBoard("box-meeting", "the meeting box");
}

TEST(BoxesStageShot, EndingsBoardIsUpOverThePartners)
{
    ExpectBoard("box-partner", "the partner's box");
}

TEST(BoxesStageShot, StagesQuestionsAndMessageBoxesAreUp)
{
    ExpectPanel("box-gift", -100, "the gift's question");
    ExpectPanel("box-shop", -100, "the shop's question");
    ExpectPanel("box-shop-full", 0, "the shop's refusal: a full bag");
    ExpectPanel("box-shop-money", 0, "the shop's refusal: too little money");
    ExpectPanel("box-bonus", 0, "the bonus points' box");
    ExpectPanel("box-notice", 0, "the scene's notice");
}
