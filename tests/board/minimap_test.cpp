// The town mini-map: where its icons go, what it draws in which order, its hover texts, the board's
// input while it is open, and the region image's say on where the town ends.
#include "BoardFixture.h"

#include "board/BoardPawn.h"
#include "board/MiniMap.h"
#include "packwriters/PcxWriter.h"
#include "packwriters/SimplePackWriter.h"
#include "world/RecordWriters.h"

#include "Ui/ScreenOverlays.h"

#include <cstdint>
#include <filesystem>

namespace {

// Runs the mini-map against a small made-up set of data files and a fake screen that records each
// draw as a line of text. The fixture writes a region image and a few texts into a temporary
// folder and makes that the current directory before a test asks for the board. Tests then create
// players through Board, fetch the board's own mini-map through Map, and drive it with Open,
// Update, Draw and Close. Results are read from the recorded draws, the icon positions and the
// shared tooltip.
class MiniMapTest : public BoardTest
{
protected:
    // The old directory has to be saved here, before the body changes it, so that the destructor
    // can go back.
    MiniMapTest() : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir.Path());
        // Region 1 over (100-699, 150-499), region 31 over (700-709, 150-159), 0 elsewhere.
        std::vector<uint8_t> pixels(800 * 600, 0);
        // The image is stored row by row, 800 pixels to a row. Both loops stop before their upper
        // bound, so region 1 ends at x = 699 and region 31 begins right beside it at 700.
        for (int y = 150; y < 500; ++y)
            for (int x = 100; x < 700; ++x) pixels[size_t(y * 800 + x)] = 1;
        for (int y = 150; y < 160; ++y)
            for (int x = 700; x < 710; ++x) pixels[size_t(y * 800 + x)] = 31;
        WriteSimplePack(dir / "chkhit.dat",
                        {{"images\\mapmap\\mappcx.pcx", BuildPcxHitMap(800, 600, pixels)}});
        // A region's name is text 300 plus its number: 301 for region 1, 331 for region 31. Region
        // 31 is given a text on purpose, so that a hover without a tooltip there can't be put down
        // to a missing name.
        EXPECT_EQ(qvtools::WriteTextFile(dir / "resource.dat", {{301, "Station"}, {331, "Beyond"}}), "");
        world.LoadMessages();
    }
    ~MiniMapTest() override
    {
        delete C_Tooltip::PeekInstance();
        // The folder belongs to the base fixture and is destroyed after this body, so the process
        // must have left it by then.
        std::filesystem::current_path(previous);
    }
    C_BoardWorld& Board(int players)
    {
        C_BoardWorld& b = *C_BoardWorld::GetInstance();
        b.CreatePlayers(players);
        const int parts[5] = {3, 1, 1, 1, 1};
        for (int i = 0; i < players; ++i) b.SetupPlayer(i, 0, i, 0, parts, 9);
        return b;
    }
    C_MiniMap& Map(C_BoardWorld& b) { return *static_cast<C_MiniMap*>(b.GetMiniMap()); }
    std::vector<std::string> DrawsOf(const std::string& what) const
    {
        std::vector<std::string> out;
        // Matches stay in drawing order, which lets tests index the result by player.
        for (const std::string& d : ui.draws)
            if (d.find(what) != std::string::npos) out.push_back(d);
        return out;
    }

    std::filesystem::path previous;
};

TEST_F(MiniMapTest, IconsSitWhereTheirCellsAreScaledDown)
{
    C_BoardWorld& board = Board(2);
    board.GetPawn(1)->PlaceOnCell(63, 10);
    board.SetDestination(30, 37);
    C_MiniMap& map = Map(board);
    EXPECT_EQ(C_MiniMap::PeekInstance(), &map);
    map.Open();
    // Cell (62, 27)'s box is at (2700, 1550).
    const double s = static_cast<float>(2.0 / 15.0);
    // 2700 * 2 / 15 + 4 = 364. The scale is a float widened to double, so the product misses 360
    // by a tiny amount and this check needs a wider tolerance than those computed with s itself.
    EXPECT_NEAR(map.GetPlayerIconPosition(0).x, 364.0, 1e-4);
    EXPECT_NEAR(map.GetPlayerIconPosition(0).y, 1550 * s + 102, 1e-9);
    EXPECT_NEAR(map.GetPlayerIconPosition(0).y, 308.667, 1e-3);
    EXPECT_NEAR(map.GetPlayerIconPosition(1).x, 1050 * s + 4, 1e-9);
    EXPECT_NEAR(map.GetDestinationIconPosition().x, 3700 * s + 4, 1e-9);
    EXPECT_NEAR(map.GetDestinationIconPosition().y, 750 * s + 102, 1e-9);

    ui.draws.clear();
    map.Draw();
    const int colour = board.GetPawn(0)->GetColour();
    // Indexed by the body slot that GetColour returns, not by the colour number given at setup:
    // colour 0 has slot 3, which is WHITE.
    const char* names[4] = {"RED", "YELLOW", "BLUE", "WHITE"};
    const auto small = DrawsOf(std::string("MAPMAP_") + names[colour] + "_S.txt");
    ASSERT_EQ(small.size(), 1u);
    char at[64];
    // The small icon is drawn 12 left of and 35 above its position, here at 352,273.667. The
    // spaces around the pair keep it from matching part of a longer number.
    std::snprintf(at, sizeof at, " %g,%g ", map.GetPlayerIconPosition(0).x - 12,
                  map.GetPlayerIconPosition(0).y - 35);
    EXPECT_NE(small[0].find(at), std::string::npos) << small[0];
    EXPECT_EQ(DrawsOf("MAPMAP_SYSPOS.txt").size(), 1u);
    EXPECT_EQ(ui.draws.front().rfind("template MAPMAP_BG.txt 0 0,0", 0), 0u);
}

TEST_F(MiniMapTest, DrawOrderOfPanelAndSmallIcons)
{
    C_BoardWorld& board = Board(4);
    C_MiniMap& map = Map(board);
    map.Open();
    ui.draws.clear();
    map.Draw();
    std::vector<std::string> order;
    // Keeps the first two words of a draw, which drops frame and position. The players' names are
    // empty here, so the second space follows the first at once and a name is left as "string "
    // with its trailing space.
    for (const std::string& d : ui.draws)
        if (d.find("MAPMAP_") != std::string::npos || d.rfind("string", 0) == 0)
            order.push_back(d.substr(0, d.find(' ', d.find(' ') + 1)));
    const std::vector<std::string> expected = {
        "template MAPMAP_BG.txt",
        // Players 0-3 of colours 0-3 (body slots 3, 0, 2, 1): big icon, then the name.
        "template MAPMAP_WHITE_B.txt",
        "string ",
        "template MAPMAP_RED_B.txt",
        "string ",
        "template MAPMAP_BLUE_B.txt",
        "string ",
        "template MAPMAP_YELLOW_B.txt",
        "string ",
        // Small icons by colour: white, yellow, red, blue.
        "template MAPMAP_WHITE_S.txt",
        "template MAPMAP_YELLOW_S.txt",
        "template MAPMAP_RED_S.txt",
        "template MAPMAP_BLUE_S.txt",
        "template MAPMAP_SYSPOS.txt",
    };
    EXPECT_EQ(order, expected);
    EXPECT_NE(DrawsOf("string ")[0].find(" 336,14 h0 FFFFFFFF"), std::string::npos);
    // Player 3's name sits 210 to the right of player 0's and 45 below it.
    EXPECT_NE(DrawsOf("string ")[3].find(" 546,59 "), std::string::npos);
}

TEST_F(MiniMapTest, AppointmentsShowThePartnersLevelIconByKind)
{
    C_BoardWorld& board = Board(1);
    board.SetAppointmentIcon(4, 2);
    C_MiniMap& map = Map(board);
    map.Open();
    struct Case
    {
        int kind;
        const char* key;
    } cases[] = {{0, "MAPMAP_LV_0009.txt"}, {1, "MAPMAP_LV_0003.txt"}};
    for (const Case& c : cases) {
        // The kind is changed while the map stays open, so Draw must look the partner up anew each
        // time.
        world.FindCharacter(2001)->kind = c.kind;
        ui.draws.clear();
        map.Draw();
        const auto lv = DrawsOf("MAPMAP_LV_");
        ASSERT_EQ(lv.size(), 1u) << c.kind;
        EXPECT_NE(lv[0].find(c.key), std::string::npos) << lv[0];
        const board::MapPoint p =
            map.Map(board::CellPosition(board.GetPlacePoint(4).row, board.GetPlacePoint(4).column));
        char at[64];
        std::snprintf(at, sizeof at, " %g,%g ", p.x, p.y - 28);
        EXPECT_NE(lv[0].find(at), std::string::npos) << lv[0];
    }
    // A damaged appointment at the end of the int range names no partner: no icon.
    board.SetAppointmentIcon(4, INT32_MAX);
    // Either kind gave an icon above, so its absence now can only come from the appointment
    // number.
    world.FindCharacter(2001)->kind = 0;
    ui.draws.clear();
    map.Draw();
    EXPECT_TRUE(DrawsOf("MAPMAP_LV_").empty());
}

TEST_F(MiniMapTest, OpenTakesTheBoardsInputAndHoverNamesRegions)
{
    C_BoardWorld& board = Board(1);
    C_MiniMap& map = Map(board);
    map.Update();
    map.Draw();
    EXPECT_TRUE(ui.draws.empty()); // closed: nothing
    map.Open();
    EXPECT_TRUE(map.IsOpen());
    EXPECT_FALSE(board.IsShown());
    struct Case
    {
        // The mouse is looked up in the region image pixel for pixel. The cases are region 1,
        // region 31, region 0 and a point off the image.
        int mx, my;
        bool shown;
    } cases[] = {{200, 200, true}, {705, 155, false}, {50, 50, false}, {-5, 900, false}};
    for (const Case& c : cases) {
        ui.mouseX = c.mx;
        ui.mouseY = c.my;
        map.Update();
        C_Tooltip* tip = C_Tooltip::GetInstance();
        EXPECT_EQ(tip->IsVisible(), c.shown) << c.mx << "," << c.my;
        if (c.shown) {
            EXPECT_EQ(tip->GetText(), "Station");
            EXPECT_EQ(tip->GetPosition().y, c.my - 30);
        }
    }
    // The last case left the tooltip hidden. It is brought back first, since otherwise the check
    // after Close would pass even if Close did not hide it.
    ui.mouseX = ui.mouseY = 200;
    map.Update();
    map.Close();
    EXPECT_FALSE(map.IsOpen());
    EXPECT_TRUE(board.IsShown());
    EXPECT_FALSE(C_Tooltip::GetInstance()->IsVisible());
}

TEST_F(MiniMapTest, TheRegionImageBoundsTheTown)
{
    C_MiniMap& map = Map(Board(1));
    // Turns image pixels into board units, the inverse of the 2/15 scale. The image's y is first
    // lowered by 100, so pixel (200, 300) becomes board point (1500, 1500).
    const double k = 15.0 / 2.0;
    EXPECT_TRUE(map.IsOnMap(200 * k, (300 - 100) * k));
    EXPECT_FALSE(map.IsOnMap(50 * k, 200 * k)); // region 0
    EXPECT_FALSE(map.IsOnMap(-1000, -1000));    // off the image
    EXPECT_FALSE(map.IsOnMap(900 * k, 300 * k));
    // This is region 31, which shows no tooltip but still counts as town.
    EXPECT_TRUE(map.IsOnMap(705 * k, (155 - 100) * k)); // any region, named or not
}

TEST_F(MiniMapTest, WithoutRegionImageTheTownsOutlineStandsIn)
{
    // The fixture's constructor has already written the image, so it must go before the board and
    // its mini-map are asked for.
    std::filesystem::remove(dir / "chkhit.dat");
    C_MiniMap& map = Map(Board(1));
    EXPECT_TRUE(map.IsOnMap(board::kMapWidth / 2, board::kMapHeight / 2));
    // The outline is narrower than the map's rectangle: (10, 10) is within the width and height,
    // yet off the town.
    EXPECT_FALSE(map.IsOnMap(10, 10));
}

} // namespace
