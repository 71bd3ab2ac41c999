// The boxes of the title, the setup pages, the system menu and the bag answered with a controller
// (checks/qvplay_boxes_menus.cmake): each box up over its screen, and where the screen shows what
// the answer did, the screen after A and after B.
#include "ShotProbe.h"

#include <gtest/gtest.h>

namespace {

// The box's panel, over the page PAGE (a template drawn at (0, 0)).
void BoxUp(const std::string& row, const std::string& page)
{
    shot::Check(row, {{"MNU_2_5.txt", 0, 0, 0, "the box"}, {page, 0, 0, 0, "its page under it"}});
}

// The page PAGE after the answer, with no box over it.
void BoxGone(const std::string& shot, const std::string& page)
{
    shot::Check(shot, {{"MNU_2_5.txt", 0, 0, -1, "no box"}, {page, 0, 0, 0, "the page"}});
}

} // namespace

TEST(ControllerBoxesShot, SetupBoxesShowAndCloseOverTheirPages)
{
    BoxUp("close", "MNU_11_0.txt");
    BoxUp("names", "MNU_12_0.txt");
    BoxUp("rivals", "MNU_14_0.txt");
    for (const char* answer : {"a", "b"}) {
        const std::string after = std::string("-after-") + answer;
        BoxGone("names" + after, "MNU_12_0.txt");
        BoxGone("rivals" + after, "MNU_14_0.txt");
    }
}

TEST(ControllerBoxesShot, TitleLoadPagesBoxesShowAndBKeepsThePage)
{
    BoxUp("load", "MNU_3_02.txt");
    BoxUp("refused", "MNU_3_02.txt");
    BoxGone("refused-after-a", "MNU_3_02.txt");
    BoxGone("refused-after-b", "MNU_3_02.txt");
    // B kept the load page; A left it for the game.
    BoxGone("load-after-b", "MNU_3_02.txt");
    shot::Check("load-after-a", {{"MNU_3_02.txt", 0, 0, -1, "the load page gone"}});
}

TEST(ControllerBoxesShot, SystemMenusAdjustPageBoxesShowAndBKeepsThePage)
{
    BoxUp("title", "MNU_3_03.txt");
    BoxUp("quit", "MNU_3_03.txt");
    BoxGone("title-after-b", "MNU_3_03.txt");
    BoxGone("quit-after-b", "MNU_3_03.txt");
    BoxUp("settings", "MNU_3_03.txt");
    BoxGone("settings-after-a", "MNU_3_03.txt");
    BoxGone("settings-after-b", "MNU_3_03.txt");
}

TEST(ControllerBoxesShot, SlotsQuestionsShowAndBKeepsThePage)
{
    BoxUp("overwrite", "MNU_3_01.txt");
    BoxUp("ingame-load", "MNU_3_02.txt");
    BoxGone("overwrite-after-b", "MNU_3_01.txt");
    BoxGone("overwrite-after-a", "MNU_3_01.txt");
    BoxGone("ingame-load-after-b", "MNU_3_02.txt");
    // A's load closed the menu.
    shot::Check("ingame-load-after-a", {{"MNU_3_02.txt", 0, 0, -1, "the menu closed"}});
}

TEST(ControllerBoxesShot, BagsQuestionShowsAndAOpensTheDateScreen)
{
    BoxUp("card", "MNU_2_0.txt");
    // The date screen's partner page after A; after B, the bag (whose sheet is the same paper).
    shot::Check("card-after-a", {{"MNU_10_2.txt", 0, 0, 0, "the date screen's partners"}});
    BoxGone("card-after-b", "MNU_2_0.txt");
    shot::Check("card-after-b", {{"MNU_10_2.txt", 0, 0, -1, "no date screen"}});
}
