#pragma once
// The computer players' route search over the town's cells: a best-first search whose cost is 100
// for every stop cell (type not 0) on the way, plus, for the cell on which the rolled number of
// steps would end, the landing weight of the player's profile for that kind of cell. The estimate
// towards the goal stays below 3 anywhere on the map, so it only breaks ties.
//
// The order in which nodes are opened, improved and taken decides which of several equally good
// routes a computer walks, so it is fixed: the open list is a linked list kept by inserting a new
// node before the first node whose f is not below its own; a node whose cost improves keeps its
// place; neighbours are offered up-left, up-right, down-left, down-right. This search finds a
// cell's node through a table indexed by cell, keeps its nodes in one arena and holds the open list
// in short blocks that each know a bound of their nodes' f (so an insertion skips whole blocks of
// cheaper nodes), but takes every step in that same order.
#include "board/BoardGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace board {

// What the search reads of a cell.
struct PathCell
{
    uint8_t walkable = 0;
    int32_t type = 0;
    int32_t value = 0;
};

// kCells entries in cell-index order.
using PathGrid = std::vector<PathCell>;

inline constexpr int kProfileWeights = 23;
inline constexpr int kUnlimitedBudget = 10000;

// The landing weight of a cell, as an unsigned number: weights w[1]..w[23] sit at 1..23 of
// `weights` (entry 0 is 0); a weight the array does not hold counts 0.
double LandingWeight(const std::vector<int32_t>& weights, const PathCell& cell);

// The cell's point on the scale the estimate works on: (x x 0.0002, y x 0.0004) of its box.
MapPoint EstimatePoint(int row, int column);
double Estimate(const MapPoint& goal, const MapPoint& at);

// The neighbours in the order the search offers them: up-left, up-right, down-left, down-right.
inline constexpr int kSearchDirections[4] = {kUpLeft, kUpRight, kDownLeft, kDownRight};

} // namespace board

struct C_PathNode
{
    double f = 0;
    double g = 0;
    double h = 0;
    int32_t row = 0;
    int32_t column = 0;
    int32_t childCount = 0;
    int32_t cell = 0;
    C_PathNode* p_Parent = nullptr;
    C_PathNode* p_Next = nullptr;
    C_PathNode* p_Children[8] = {};
    // Stop cells from the start to here, the start not counted.
    int32_t steps = 0;
};

// The open list: the nodes in list order, in blocks of a few dozen. Each block knows a bound that
// no f of its nodes exceeds; an improved node lowers its f in place, so the bound stays a bound.
// The blocks are a pool: a cleared list keeps them, with their room, for the next search.
class C_OpenList
{
public:
    void Clear();
    bool IsEmpty() const { return count == 0; }
    C_PathNode* PopFront();
    // Before the first node whose f is not below the new node's, else at the end.
    void Insert(C_PathNode* node);

private:
    struct Block
    {
        std::vector<C_PathNode*> nodes; // from `head` on
        size_t head = 0;
        double bound = 0;
        size_t Size() const { return nodes.size() - head; }
    };
    void Split(size_t b);
    // An empty block put in the list at position `at` (at most the blocks in use), taken from the
    // spare ones when there is one.
    Block& AddBlock(size_t at);

    // The first `used` blocks are the list; the rest are spare.
    std::vector<Block> blocks;
    size_t used = 0;
    size_t first = 0;
    size_t count = 0;
};

class C_PathFinder
{
public:
    C_PathFinder();
    ~C_PathFinder();
    C_PathFinder(const C_PathFinder&) = delete;
    C_PathFinder& operator=(const C_PathFinder&) = delete;

    // The cells searched over; the grid outlives the finder's searches. Without one, no search
    // finds anything.
    void SetGrid(const board::PathGrid* grid) { p_Grid = grid; }

    // Profile n: "data/ai/AI_" + n + ".bin" below `folder`; a missing or short file gives zeros
    // where it has no value.
    void LoadAiParameters(int n, const std::string& folder = ".");
    // The weights w[1]..w[23] given directly (tests, and a profile read elsewhere).
    void SetWeights(const int32_t (&w)[board::kProfileWeights]);
    // w[i] for i = 1..23; 0 for any other i.
    int32_t GetWeight(int i) const;
    const std::vector<int32_t>& GetWeights() const { return weights; }
    int GetAiNumber() const { return aiNumber; }

    bool FindPath(int startRow, int startColumn, int goalRow, int goalColumn);
    bool FindPathLimited(int startRow, int startColumn, int goalRow, int goalColumn, int budget);

    // The goal node of the last successful search (its parents lead back to the start), else null.
    const C_PathNode* GetResult() const { return p_Result; }
    // The cell indexes of the found path from the goal back to the start; empty when none.
    std::vector<int> GetPathCells() const;
    // Nodes taken from the open list in the last search.
    long GetExpandedCount() const { return expanded; }

    void Release();

private:
    C_PathNode* NodeOf(int cell) const;
    C_PathNode* NewNode();
    void Expand(C_PathNode& n);
    void Offer(C_PathNode& n, int cell, int row, int column);
    void Propagate(C_PathNode& m);
    void ClearNodes();

    std::vector<int32_t> weights;
    int32_t width = board::kColumns;
    uint32_t startRow = 0;
    uint32_t startColumn = 0;
    uint32_t goalRow = 0;
    uint32_t goalColumn = 0;
    int32_t goalCell = 0;
    board::MapPoint goalPoint;
    int32_t budget = board::kUnlimitedBudget;
    int32_t aiNumber = 0;
    C_OpenList open;
    C_PathNode* p_Closed = nullptr;
    std::vector<C_PathNode*> propagation;
    C_PathNode* p_Result = nullptr;
    const board::PathGrid* p_Grid = nullptr;
    long expanded = 0;

    // Every cell has at most one node per search, so the arena never grows past kCells and its
    // nodes never move.
    std::vector<C_PathNode> arena;
    // The node of a cell belongs to this search when its stamp is the search's.
    std::vector<uint32_t> cellStamp;
    std::vector<C_PathNode*> cellNode;
    std::vector<uint8_t> cellClosed;
    uint32_t stamp = 0;
};
