// The grid: cell positions, the diamond neighbour rule at and away from every edge, the
// point-to-cell rule, and the board's one-time read of the map files.
#include "BoardFixture.h"

#include "board/BoardGeometry.h"
#include "board/MapFiles.h"
#include "engine/Console.h"

#include <algorithm>
#include <filesystem>

namespace {

TEST(GridTest, CellPositions)
{
    struct Case
    {
        int row, column;
        double x, y;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 50, 25}, {2, 59, 5900, 50}, {119, 59, 5950, 2975}};
    for (const Case& c : cases) {
        const board::MapPoint p = board::CellPosition(c.row, c.column);
        EXPECT_EQ(p.x, c.x) << c.row << "," << c.column;
        EXPECT_EQ(p.y, c.y) << c.row << "," << c.column;
    }
}

TEST(GridTest, NeighboursOnEvenAndOddRowsAndAtEveryEdge)
{
    const int off = board::kOffMap;
    struct Case
    {
        int row, column, direction, expected;
    } cases[] = {
        // Inside, the rule of the staggered rows.
        {4, 10, 0, 5 * 60 + 10},
        {5, 10, 0, 6 * 60 + 11},
        {4, 10, 1, 5 * 60 + 9},
        {5, 10, 1, 6 * 60 + 10},
        {4, 10, 2, 3 * 60 + 10},
        {5, 10, 2, 4 * 60 + 11},
        {4, 10, 3, 3 * 60 + 9},
        {5, 10, 3, 4 * 60 + 10},
        // A direction above 3 gives cell 0.
        {4, 10, 7, 0},
        // The top row has nothing above it, the bottom row nothing below.
        {0, 10, 2, off},
        {0, 10, 3, off},
        {119, 10, 0, off},
        {119, 10, 1, off},
        // Column -1 is not the end of the row before, column 60 not the start of the next.
        {4, 0, 1, off},
        {4, 0, 3, off},
        {5, 0, 1, 6 * 60 + 0},
        {5, 59, 0, off},
        {5, 59, 2, off},
        {4, 59, 0, 5 * 60 + 59},
        // The corners.
        {0, 0, 3, off},
        {119, 59, 0, off},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board::NeighbourCell(c.row, c.column, c.direction), c.expected)
            << c.row << "," << c.column << " d" << c.direction;
    EXPECT_EQ(board::NeighbourIndex(5 * 60 + 10, 0), 6 * 60 + 11);
    EXPECT_EQ(board::NeighbourIndex(-1, 0), off);
    EXPECT_EQ(board::NeighbourIndex(7200, 0), off);
}

TEST(GridTest, DirectionToANeighbourAndToWhatIsNone)
{
    // Each neighbour of a cell on an even and on an odd row, and at the map's edges, gives back its
    // direction.
    for (const int from : {4 * 60 + 10, 5 * 60 + 10, 4 * 60, 5 * 60 + 59, 0, 119 * 60 + 59})
        for (int d = 0; d < 4; ++d) {
            const int to = board::NeighbourIndex(from, d);
            EXPECT_EQ(board::DirectionTo(from, to), to == board::kOffMap ? -1 : d) << from << " d" << d;
        }
    // The cell itself, a cell two rows on, the cell beside it in its own row, nothing.
    for (const int to : {5 * 60 + 10, 7 * 60 + 10, 5 * 60 + 11, board::kOffMap, 7200})
        EXPECT_EQ(board::DirectionTo(5 * 60 + 10, to), -1) << to;
    EXPECT_EQ(board::DirectionTo(board::kOffMap, 0), -1);
}

TEST(GridTest, PixelToCell)
{
    struct Case
    {
        double x, y, row, column;
    } cases[] = {
        {149, 30, 1, 0}, {151, 30, 1, 1}, {0, 0, 0, 0}, {-30, -30, -1, 0}, {6049.9, 3024.9, 120, 60}};
    for (const Case& c : cases) {
        double r = 0, col = 0;
        C_BoardWorld::PixelToCell(c.x, c.y, r, col);
        EXPECT_EQ(r, c.row) << c.x << "," << c.y;
        EXPECT_EQ(col, c.column) << c.x << "," << c.y;
    }
}

class LoadMapTest : public BoardTest
{
};

TEST_F(LoadMapTest, CellsEventsAndStopsFromTheFiles)
{
    std::vector<qvtools::MapCell> cells(board::kCells);
    cells[3747] = {1, 1, 0, {1, 0, 2, 0, 1}};
    cells[3748] = {2, 2, 0, {1, 0, 0, 0, 0}};
    cells[3749] = {1, 4, 0, {9, -1, 0, 0, 0}}; // key numbers outside the list of three
    cells[100] = {1, 5, 0, {}};
    cells[101] = {1, 4, 0, {}};
    WriteMap(cells, {{3747, "0038"}, {3749, "0001extra"}});
    C_BoardWorld& board = *C_BoardWorld::GetInstance();
    board.LoadMap();

    EXPECT_TRUE(board.IsCellWalkable(3747));
    EXPECT_FALSE(board.IsCellWalkable(3748)); // only 1 means walkable
    EXPECT_EQ(board.GetCellType(3747), 1);
    EXPECT_EQ(board.GetCellValue(3747), 38);
    EXPECT_EQ(board.GetCellValue(3749), 1);
    const C_RhombusBlock* c = board.GetCell(3747);
    EXPECT_EQ(c->GetKey(0), "G.txt");
    EXPECT_FALSE(c->HasLayer(1)); // key 0 is the empty key
    EXPECT_EQ(c->GetKey(2), "U.txt");
    EXPECT_EQ(c->GetKey(3), "MAP_4_0038.txt");
    EXPECT_EQ(c->GetKey(4), "G.txt");
    EXPECT_EQ(board.GetCell(3749)->GetKey(3), "MAP_4_0001.txt");
    EXPECT_FALSE(board.GetCell(3749)->HasLayer(0));
    // Stops a pawn may be sent to: types 1, 2, 3 and 5, in index order.
    const auto& stops = board.GetStopCells();
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0].row, 1);
    EXPECT_EQ(stops[0].column, 40);
    EXPECT_EQ(stops[1].row, 62);
    EXPECT_EQ(stops[1].column, 27);
    EXPECT_EQ(stops[2].column, 28);

    // The files are read once per board.
    WriteMap(std::vector<qvtools::MapCell>(board::kCells));
    board.LoadMap();
    EXPECT_TRUE(board.IsCellWalkable(3747));
    // Cell queries off the map.
    EXPECT_FALSE(board.IsCellWalkable(-1));
    EXPECT_EQ(board.GetCellType(7200), 0);
    EXPECT_EQ(board.GetCellValue(board::kOffMap), 0);
}

TEST_F(LoadMapTest, WithoutFilesEveryCellKeepsItsDefaults)
{
    C_BoardWorld& board = *C_BoardWorld::GetInstance();
    board.LoadMap();
    for (int k : {0, 3747, 7199}) {
        EXPECT_FALSE(board.IsCellWalkable(k));
        EXPECT_EQ(board.GetCellType(k), 0);
        EXPECT_FALSE(board.GetCell(k)->HasLayer(0));
    }
    EXPECT_TRUE(board.GetStopCells().empty());
    EXPECT_EQ(board.GetCellPosition(63 * 60 + 27).x, 2750);
}

TEST_F(LoadMapTest, AKeyListWithoutTheCellFileLeavesTheCellsBare)
{
    // Key 0 names a picture; no cell file says that any cell shows it.
    WriteMap(std::vector<qvtools::MapCell>(board::kCells), {{3747, "0038"}}, {"G.txt", "U.txt"});
    std::filesystem::remove(dir / ("data/MapInfo/" + std::string(board::kMapInfoFile)));
    C_BoardWorld& board = *C_BoardWorld::GetInstance();
    board.LoadMap();
    for (int k : {0, 3747, 7199})
        for (int layer : {0, 1, 2, 4}) EXPECT_FALSE(board.GetCell(k)->HasLayer(layer)) << k << " " << layer;
    EXPECT_EQ(board.GetCell(3747)->GetKey(3), "MAP_4_0038.txt"); // the events still come
}

TEST_F(LoadMapTest, KeysWithoutATemplateLeaveTheirLayersEmptyAndAreNamedOnce)
{
    // One damaged byte in the key list, and one in an event's code.
    C_Console console;
    ui.missingTemplates = {"X.txt", "MAP_4_0o38.txt"};
    std::vector<qvtools::MapCell> cells(board::kCells);
    cells[3747] = {1, 1, 0, {3, 1, 3, 0, 2}};
    cells[3748] = {1, 1, 0, {3, 0, 0, 3, 0}};
    WriteMap(cells, {{3747, "0o38"}, {3748, "0038"}}, {"", "G.txt", "U.txt", "X.txt"});
    C_BoardWorld& board = *C_BoardWorld::GetInstance();
    const size_t before = console.GetLines().size();
    board.LoadMap();

    const C_RhombusBlock* c = board.GetCell(3747);
    for (int layer : {0, 2, 3}) {
        EXPECT_FALSE(c->HasLayer(layer)) << layer;
        EXPECT_EQ(c->GetKey(layer), "") << layer;
    }
    EXPECT_EQ(c->GetKey(1), "G.txt");
    EXPECT_EQ(c->GetKey(4), "U.txt");
    EXPECT_EQ(board.GetCellValue(3747), 0); // "0o38" reads as no number
    EXPECT_EQ(board.GetCell(3748)->GetKey(3), "MAP_4_0038.txt");
    EXPECT_TRUE(board.IsCellWalkable(3748));
    const auto& lines = console.GetLines();
    ASSERT_EQ(lines.size(), before + 2);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "SpriteElementIndex.bin: key \"X.txt\" names no template; 3 layers left empty"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "EventsData.bin: key \"MAP_4_0o38.txt\" names no template; 1 layer left empty"),
              lines.end());
    // The board goes on and draws what it has.
    board.Start(1);
    Frame(board);
    ui.draws.clear();
    board.Draw();
}

TEST_F(LoadMapTest, ManyKeysWithoutATemplateAreNamedUpToEightThenCounted)
{
    C_Console console;
    std::vector<std::string> keys = {""};
    std::vector<qvtools::MapCell> cells(board::kCells);
    for (int i = 1; i <= 10; ++i) {
        keys.push_back("K" + std::to_string(i) + ".txt");
        ui.missingTemplates.insert(keys.back());
        cells[static_cast<size_t>(i)].keys[0] = i;
        cells[static_cast<size_t>(i)].keys[2] = i;
    }
    WriteMap(cells, {}, keys);
    C_BoardWorld& board = *C_BoardWorld::GetInstance();
    const size_t before = console.GetLines().size();
    board.LoadMap();
    const auto& lines = console.GetLines();
    ASSERT_EQ(lines.size(), before + 9);
    EXPECT_EQ(lines.front(), "SpriteElementIndex.bin: 2 more keys name no template; 4 layers left empty");
    EXPECT_EQ(lines[1], "SpriteElementIndex.bin: key \"K8.txt\" names no template; 2 layers left empty");
}

} // namespace
