// The route search: costs, landing weights, tie order, profiles, and the game's search against the
// plain reference form on random maps.
#include "LiteralPathFinder.h"
#include "PathGrids.h"
#include "TempDir.h"

#include "board/AiProfile.h"
#include "board/MapWriters.h"
#include "board/PathFinder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <random>

namespace {

using board::CellIndex;

constexpr int32_t kZero[23] = {};

struct Search
{
    explicit Search(const board::PathGrid& g, const int32_t (&w)[23] = kZero)
    {
        finder.SetGrid(&g);
        finder.SetWeights(w);
    }
    C_PathFinder finder;
};

TEST(PathFinderTest, StartIsGoal)
{
    board::PathGrid g = pathgrids::Empty();
    pathgrids::Lay(g, 10, 10, 1);
    Search s(g);
    ASSERT_TRUE(s.finder.FindPath(10, 10, 10, 10));
    EXPECT_EQ(s.finder.GetResult()->g, 0.0);
    EXPECT_EQ(s.finder.GetPathCells(), std::vector<int>{CellIndex(10, 10)});
}

TEST(PathFinderTest, CountsStopCellsOnlyAndPrefersFewerStops)
{
    // From (20, 10) to the goal: four cells down-right over three type-1 stops, or seven cells
    // round by the down-left side over type-0 cells only.
    board::PathGrid g = pathgrids::Empty();
    const int last = pathgrids::Road(g, 20, 10, board::kDownRight, 4, 1);
    const int goal = board::NeighbourIndex(last, board::kDownRight);
    pathgrids::Lay(g, goal / 60, goal % 60, 1);
    const int side = board::NeighbourCell(20, 10, board::kDownLeft);
    const int corner = pathgrids::Road(g, side / 60, side % 60, board::kDownRight, 5, 0);
    ASSERT_EQ(board::NeighbourIndex(corner, board::kUpRight), goal);
    Search s(g);
    ASSERT_TRUE(s.finder.FindPath(20, 10, goal / 60, goal % 60));
    EXPECT_EQ(s.finder.GetResult()->g, 100.0);
    const std::vector<int> path = s.finder.GetPathCells();
    ASSERT_EQ(path.size(), 7u);
    EXPECT_EQ(path[1], corner);
    EXPECT_EQ(path[5], side);
}

TEST(PathFinderTest, EqualRoutesGoToTheOneOpenedLast)
{
    // (10, 10) reaches (8, 10) through (9, 9) or (9, 10), at the same cost and estimate: the node
    // offered second sits before the first in the open list, so the route runs through it.
    board::PathGrid g = pathgrids::Empty();
    for (auto [r, c] : {std::pair{10, 10}, {9, 9}, {9, 10}, {8, 10}}) pathgrids::Lay(g, r, c, 1);
    Search s(g);
    ASSERT_TRUE(s.finder.FindPath(10, 10, 8, 10));
    EXPECT_EQ(s.finder.GetPathCells(),
              (std::vector<int>{CellIndex(8, 10), CellIndex(9, 10), CellIndex(10, 10)}));
    EXPECT_EQ(s.finder.GetResult()->g, 200.0);
}

TEST(PathFinderTest, LandingWeightOnTheLastStepOfTheBudget)
{
    // Start and five type-1 cells down-right: the goal is the fifth stop.
    board::PathGrid g = pathgrids::Empty();
    const int goal = pathgrids::Road(g, 20, 10, board::kDownRight, 6, 1);
    struct Case
    {
        int budget;
        int32_t w1;
        double g;
    } cases[] = {
        {3, 70, 570},                  // the third stop pays w[1]
        {5, 70, 500},                  // the goal never pays
        {6, 70, 500},                  // a budget past the goal: nothing lands
        {3, -1, 500.0 + 4294967295.0}, // weights are unsigned
        {10000, 70, 500},
    };
    for (const Case& c : cases) {
        int32_t w[23] = {};
        w[0] = c.w1;
        Search s(g, w);
        ASSERT_TRUE(s.finder.FindPathLimited(20, 10, goal / 60, goal % 60, c.budget)) << c.budget;
        EXPECT_EQ(s.finder.GetResult()->g, c.g) << "budget " << c.budget << " w1 " << c.w1;
    }
}

TEST(PathFinderTest, LandingWeightByTypeAndShopValue)
{
    std::vector<int32_t> w(24);
    for (int i = 1; i <= 23; ++i) w[static_cast<size_t>(i)] = i * 10;
    struct Case
    {
        int type, value;
        double weight;
    } cases[] = {{0, 0, 0},  {1, 0, 10}, {2, 0, 20},   {3, 0, 30}, {5, 0, 50},
                 {4, 1, 60}, {4, 2, 80}, {4, 14, 100}, {4, 7, 40}, {6, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(board::LandingWeight(w, {1, c.type, c.value}), c.weight) << c.type << "/" << c.value;
    EXPECT_EQ(board::LandingWeight({0}, {1, 3, 0}), 0.0); // a profile not loaded weighs nothing
}

TEST(PathFinderTest, UnreachableGoalFloodsTheReachableCells)
{
    board::PathGrid g = pathgrids::Empty();
    pathgrids::Road(g, 20, 10, board::kDownRight, 8, 1);
    pathgrids::Lay(g, 60, 30, 1);
    Search s(g);
    EXPECT_FALSE(s.finder.FindPath(20, 10, 60, 30));
    EXPECT_EQ(s.finder.GetResult(), nullptr);
    EXPECT_TRUE(s.finder.GetPathCells().empty());
    EXPECT_EQ(s.finder.GetExpandedCount(), 8);
    // Off the grid, whatever cell its index would name, and with no grid at all.
    EXPECT_FALSE(s.finder.FindPath(20, 10, 0, 70));
    C_PathFinder none;
    EXPECT_FALSE(none.FindPath(20, 10, 20, 10));
}

TEST(PathFinderTest, NeverStepsOffTheMapEdge)
{
    // Column 59 of an odd row and column 0 of an even row: their outer neighbours would be cells of
    // the next row if the edge were not tested.
    board::PathGrid g = pathgrids::Empty();
    pathgrids::Lay(g, 11, 59, 1);
    pathgrids::Lay(g, 12, 0, 1);
    pathgrids::Lay(g, 13, 0, 1);
    Search s(g);
    EXPECT_FALSE(s.finder.FindPath(11, 59, 12, 0));
    EXPECT_FALSE(s.finder.FindPath(0, 0, 119, 59));
}

TEST(PathFinderTest, ProfileFiles)
{
    TempDir dir;
    std::vector<int32_t> full(23);
    for (int i = 0; i < 23; ++i) full[static_cast<size_t>(i)] = (i + 1) * 3 - 20;
    ASSERT_TRUE(qvtools::WriteAiProfile(board::AiProfilePath(dir.Path(), 2), full));
    ASSERT_TRUE(qvtools::WriteAiProfile(board::AiProfilePath(dir.Path(), 1), {5, -1, 7}));
    C_PathFinder f;
    f.LoadAiParameters(2, dir.Path());
    EXPECT_EQ(f.GetAiNumber(), 2);
    ASSERT_EQ(f.GetWeights().size(), 24u);
    EXPECT_EQ(f.GetWeights()[0], 0);
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(f.GetWeight(i), full[static_cast<size_t>(i - 1)]);
    EXPECT_EQ(f.GetWeight(0), 0);
    EXPECT_EQ(f.GetWeight(24), 0);
    // A short file: what it holds, then zeros; a missing one: zeros.
    f.LoadAiParameters(1, dir.Path());
    EXPECT_EQ(f.GetWeight(2), -1);
    EXPECT_EQ(f.GetWeight(3), 7);
    EXPECT_EQ(f.GetWeight(4), 0);
    f.LoadAiParameters(3, dir.Path());
    EXPECT_EQ(f.GetAiNumber(), 3);
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(f.GetWeight(i), 0);
    ASSERT_EQ(f.GetWeights().size(), 24u);
}

TEST(PathFinderTest, DamagedProfileReadsWhatIsWhole)
{
    TempDir dir;
    const std::string bytes = qvtools::EncodeAiProfile({11, 22, 33});
    const std::string path = dir / "AI_0.bin";
    struct Case
    {
        size_t length;
        int whole;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {9, 2}, {12, 3}};
    for (const Case& c : cases) {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(c.length));
        }
        board::Notes notes;
        const board::AiWeights w = board::ReadAiProfileFile(path, notes);
        for (int i = 0; i < 23; ++i) EXPECT_EQ(w[static_cast<size_t>(i)], i < c.whole ? (i + 1) * 11 : 0);
        ASSERT_EQ(notes.size(), 1u) << c.length;
        EXPECT_NE(notes[0].find("ends after " + std::to_string(c.whole) + " of 23"), std::string::npos)
            << notes[0];
    }
}

// The game's search and the plain one agree: the same answer, the same path cell by cell, the same
// g to the bit and the same number of nodes taken. Counts how often the search found its goal.
void ExpectSameSearch(C_PathFinder& game, C_LiteralPathFinder& plain, const std::vector<int32_t>& w,
                      int start, int goal, int budget, int& found, int& failed)
{
    int32_t file[23];
    std::copy(w.begin() + 1, w.end(), file);
    game.SetWeights(file);
    plain.SetWeights(w);
    const bool a = game.FindPathLimited(start / 60, start % 60, goal / 60, goal % 60, budget);
    const bool b = plain.FindPathLimited(start / 60, start % 60, goal / 60, goal % 60, budget);
    SCOPED_TRACE("start " + std::to_string(start) + " goal " + std::to_string(goal) + " budget " +
                 std::to_string(budget));
    ASSERT_EQ(a, b);
    ASSERT_EQ(game.GetExpandedCount(), plain.GetExpandedCount());
    ASSERT_EQ(game.GetPathCells(), plain.GetPathCells());
    if (!a) {
        ++failed;
        return;
    }
    ++found;
    const double ga = game.GetResult()->g, gb = plain.GetResult()->g;
    ASSERT_EQ(std::memcmp(&ga, &gb, sizeof ga), 0);
}

// The game's search and the plain one agree on random maps.
TEST(PathFinderTest, MatchesThePlainSearchOnRandomMaps)
{
    std::mt19937 rng(20261215);
    std::vector<std::vector<int32_t>> weightSets;
    weightSets.push_back(std::vector<int32_t>(24, 0));
    weightSets.push_back(std::vector<int32_t>(24, 500));
    for (int type : {1, 2, 3, 4, 5, 6, 8, 10}) {
        std::vector<int32_t> w(24, 0);
        w[static_cast<size_t>(type)] = -1;
        weightSets.push_back(w);
    }
    for (int i = 0; i < 4; ++i) {
        std::vector<int32_t> w(24, 0);
        for (size_t k = 1; k < w.size(); ++k) w[k] = static_cast<int32_t>(rng() % 400) - 50;
        weightSets.push_back(w);
    }
    const int budgets[] = {1, 2, 3, 6, 12, 24, 10000};
    int cases = 0, found = 0, failed = 0;
    for (int map = 0; map < 60; ++map) {
        const auto family = static_cast<pathgrids::Family>(map % pathgrids::kFamilies);
        const int size = 60 + static_cast<int>(rng() % 900);
        const board::PathGrid g = pathgrids::Random(rng, family, size);
        std::vector<int> walkable;
        for (int c = 0; c < board::kCells; ++c)
            if (g[static_cast<size_t>(c)].walkable) walkable.push_back(c);
        ASSERT_FALSE(walkable.empty());
        C_PathFinder game;
        C_LiteralPathFinder plain;
        game.SetGrid(&g);
        plain.SetGrid(&g);
        for (int pair = 0; pair < 6; ++pair) {
            const int start = walkable[rng() % walkable.size()];
            int goal = walkable[rng() % walkable.size()];
            if (pair == 4) goal = 0;                                       // the cell of "no goal"
            if (pair == 5) goal = static_cast<int>(rng() % board::kCells); // often off the roads
            const std::vector<int32_t>& w = weightSets[rng() % weightSets.size()];
            const int budget = budgets[rng() % std::size(budgets)];
            ++cases;
            SCOPED_TRACE("map " + std::to_string(map));
            ASSERT_NO_FATAL_FAILURE(ExpectSameSearch(game, plain, w, start, goal, budget, found, failed));
        }
    }
    // Both outcomes were met often enough to mean something.
    EXPECT_GT(found, cases / 4);
    EXPECT_GT(failed, cases / 10);
}

// The same on the whole map, whose open lists grow past the size at which the game's list splits
// a block, with the landing weights at their extremes (read unsigned: 0, 2^32 - 1, 2^31 and
// 2^31 - 1) and budgets up to the largest.
TEST(PathFinderTest, MatchesThePlainSearchOnTheWholeMap)
{
    std::mt19937 rng(20260117);
    constexpr int32_t kExtremes[] = {0, -1, INT32_MIN, INT32_MAX};
    std::vector<std::vector<int32_t>> weightSets;
    for (int32_t v : kExtremes) weightSets.push_back(std::vector<int32_t>(24, v));
    for (int i = 0; i < 4; ++i) {
        std::vector<int32_t> w(24, 0);
        for (size_t k = 1; k < w.size(); ++k) w[k] = kExtremes[rng() % std::size(kExtremes)];
        weightSets.push_back(w);
    }
    const int budgets[] = {1, 3, 7, 40, 200, 10000, INT32_MAX - 1, INT32_MAX};
    int found = 0, failed = 0;
    for (int map = 0; map < 4; ++map) {
        // Without holes, then with a few: walls that the search must go round.
        const board::PathGrid g = pathgrids::Full(rng, map == 0 ? 0u : 6u);
        C_PathFinder game;
        C_LiteralPathFinder plain;
        game.SetGrid(&g);
        plain.SetGrid(&g);
        for (int pair = 0; pair < 4; ++pair) {
            int start = static_cast<int>(rng() % board::kCells);
            int goal = static_cast<int>(rng() % board::kCells);
            if (pair == 0)
                start = board::CellIndex(0, 0), goal = board::CellIndex(119, 59); // corner to corner
            if (!g[static_cast<size_t>(start)].walkable) continue;
            const std::vector<int32_t>& w = weightSets[rng() % weightSets.size()];
            const int budget = budgets[rng() % std::size(budgets)];
            SCOPED_TRACE("whole map " + std::to_string(map));
            ASSERT_NO_FATAL_FAILURE(ExpectSameSearch(game, plain, w, start, goal, budget, found, failed));
        }
    }
    EXPECT_GT(found, 0);
}

} // namespace
