/*
 * Finds a route for a computer player by best-first search over a grid of cells and returns it
 * through parent links. A search empties the previous one's state, seeds the open list with the
 * start, then repeatedly takes the front node, closes it and offers its walkable neighbours. An
 * offer creates a cell's node or lowers its cost, and a saving on a closed node is pushed on to
 * its recorded children. Nodes live in one arena and are shared by raw pointer, so those pointers
 * hold only until the next search or release.
 */
#include "board/PathFinder.h"

#include "board/AiProfile.h"

#include "engine/Console.h"

#include <algorithm>

namespace board {

namespace {

// Reading the weight as unsigned keeps costs from going negative: a stored -1 counts as
// 4294967295, a cost to avoid, not a bonus.
double UnsignedWeight(const std::vector<int32_t>& weights, size_t i)
{
    return i < weights.size() ? static_cast<double>(static_cast<uint32_t>(weights[i])) : 0.0;
}

} // namespace

// Types 1, 2, 3 and 5 use the weight at their own number; type 4 is split by value, so type 4 with
// value 14 takes entry 10, and with value 7 entry 4. Type 0 adds nothing.
double LandingWeight(const std::vector<int32_t>& weights, const PathCell& cell)
{
    switch (cell.type) {
    case 1:
    case 2:
    case 3:
    case 5:
        return UnsignedWeight(weights, static_cast<size_t>(cell.type));
    case 4:
        switch (cell.value) {
        case 1:
            return UnsignedWeight(weights, 6);
        case 2:
            return UnsignedWeight(weights, 8);
        case 14:
            return UnsignedWeight(weights, 10);
        default:
            return UnsignedWeight(weights, 4);
        }
    default:
        return 0.0;
    }
}

// The two factors even out the 100 x 50 cell box: 100 x 0.0002 and 50 x 0.0004 both give 0.02.
MapPoint EstimatePoint(int row, int column)
{
    const MapPoint p = CellPosition(row, column);
    return {p.x * 0.0002, p.y * 0.0004};
}

// Squared distance without a root: differences of 0.3 and 0.4 give 0.25.
double Estimate(const MapPoint& goal, const MapPoint& at)
{
    const double dx = goal.x - at.x;
    const double dy = goal.y - at.y;
    return dx * dx + dy * dy;
}

} // namespace board

// The arena's full reservation is what keeps node pointers valid. Stamps start at 0, which no
// search uses, since ClearNodes raises the counter first.
C_PathFinder::C_PathFinder()
{
    weights.reserve(32);
    arena.reserve(board::kCells);
    cellStamp.assign(board::kCells, 0);
    cellNode.assign(board::kCells, nullptr);
    cellClosed.assign(board::kCells, 0);
}

C_PathFinder::~C_PathFinder() = default;

void C_PathFinder::LoadAiParameters(int n, const std::string& folder)
{
    aiNumber = n;
    board::Notes notes;
    const board::AiWeights w = board::ReadAiProfileFile(board::AiProfilePath(folder, n), notes);
    weights.clear();
    // Fills entry 0, so that the profile's first weight lands at index 1, where LandingWeight and
    // GetWeight look for it.
    weights.push_back(0);
    weights.insert(weights.end(), w.begin(), w.end());
    if (C_Console* console = C_Console::GetInstance())
        for (const std::string& line : notes) *console << line << C_Console::endl;
}

void C_PathFinder::SetWeights(const int32_t (&w)[board::kProfileWeights])
{
    weights.assign(1, 0);
    weights.insert(weights.end(), std::begin(w), std::end(w));
}

int32_t C_PathFinder::GetWeight(int i) const
{
    return i >= 1 && static_cast<size_t>(i) < weights.size() ? weights[static_cast<size_t>(i)] : 0;
}

// Raising the stamp disowns every table entry at once, without rewriting the tables. The list and
// result pointers must go with the arena, whose nodes they point to.
void C_PathFinder::ClearNodes()
{
    arena.clear();
    propagation.clear();
    open.Clear();
    p_Closed = nullptr;
    p_Result = nullptr;
    if (++stamp == 0) {
        // After 2^32 searches the stamps start again from a clean table.
        cellStamp.assign(board::kCells, 0);
        stamp = 1;
    }
}

// The grid pointer and the AI number stay; weights read as 0 until they are loaded or set again.
void C_PathFinder::Release()
{
    ClearNodes();
    weights.clear();
}

// The cell must be a valid index. A stale stamp means the stored pointer belongs to an earlier
// search and must not be followed.
C_PathNode* C_PathFinder::NodeOf(int cell) const
{
    const size_t i = static_cast<size_t>(cell);
    return cellStamp[i] == stamp ? cellNode[i] : nullptr;
}

C_PathNode* C_PathFinder::NewNode()
{
    // One node per cell: the reserved arena holds them all, so no node ever moves.
    arena.emplace_back();
    return &arena.back();
}

bool C_PathFinder::FindPath(int sr, int sc, int gr, int gc)
{
    return FindPathLimited(sr, sc, gr, gc, board::kUnlimitedBudget);
}

// The budget does not cut the search short; it only decides which step pays a landing weight. The
// old result is dropped before the checks, so a call that fails early also leaves no path.
bool C_PathFinder::FindPathLimited(int sr, int sc, int gr, int gc, int steps)
{
    budget = steps;
    ClearNodes();
    expanded = 0;
    startRow = static_cast<uint32_t>(sr);
    startColumn = static_cast<uint32_t>(sc);
    goalRow = static_cast<uint32_t>(gr);
    goalColumn = static_cast<uint32_t>(gc);
    // A goal off the grid is never reached (its index would name another cell).
    goalCell = board::IsOnGrid(gr, gc) ? gr * width + gc : -1;
    goalPoint = board::EstimatePoint(gr, gc);
    if (!p_Grid || p_Grid->size() != static_cast<size_t>(board::kCells) || !board::IsOnGrid(sr, sc))
        return false;

    // The start keeps g and steps at 0, whatever its own type. If it is also the goal, it is taken
    // first and the path is that one cell.
    C_PathNode* start = NewNode();
    start->row = sr;
    start->column = sc;
    start->cell = sr * width + sc;
    start->h = board::Estimate(goalPoint, board::EstimatePoint(sr, sc));
    start->f = start->h;
    const size_t s = static_cast<size_t>(start->cell);
    cellStamp[s] = stamp;
    cellNode[s] = start;
    cellClosed[s] = 0;
    open.Insert(start);

    while (!open.IsEmpty()) {
        C_PathNode* n = open.PopFront();
        n->p_Next = p_Closed;
        p_Closed = n;
        cellClosed[static_cast<size_t>(n->cell)] = 1;
        ++expanded;
        // The goal is tested when taken, not when first offered, so a cheaper way found in between
        // still replaces its parent.
        if (n->cell == goalCell) {
            p_Result = n;
            return true;
        }
        Expand(*n);
    }
    return false;
}

void C_PathFinder::Expand(C_PathNode& n)
{
    for (int d : board::kSearchDirections) {
        const int cell = board::NeighbourCell(n.row, n.column, d);
        if (cell == board::kOffMap || !(*p_Grid)[static_cast<size_t>(cell)].walkable) continue;
        Offer(n, cell, cell / width, cell % width);
    }
}

namespace {

// A node is expanded once with four directions, so it gets at most four children. They include
// neighbours that already had a node, even its own parent.
void AddChild(C_PathNode& parent, C_PathNode* child)
{
    if (parent.childCount < 8) parent.p_Children[parent.childCount++] = child;
}

double StepCost(const board::PathCell& c)
{
    return c.type != 0 ? 100.0 : 0.0;
}

} // namespace

void C_PathFinder::Offer(C_PathNode& n, int cell, int row, int column)
{
    const board::PathCell& pc = (*p_Grid)[static_cast<size_t>(cell)];
    double g = n.g + StepCost(pc);
    // With a budget of 3, a node with 2 stops behind it adds the weight of the stop entered next.
    // The goal is exempt.
    if (static_cast<int64_t>(n.steps) == static_cast<int64_t>(budget) - 1 && cell != goalCell)
        g += board::LandingWeight(weights, pc);

    if (C_PathNode* old = NodeOf(cell)) {
        AddChild(n, old);
        // Strictly less: at equal cost the parent found first stays, which settles between equal
        // routes.
        if (g < old->g) {
            old->p_Parent = &n;
            old->g = g;
            old->f = g + old->h;
            // An open node keeps its place in the open list; a closed one passes the saving on.
            if (cellClosed[static_cast<size_t>(cell)]) Propagate(*old);
        }
        return;
    }
    C_PathNode* node = NewNode();
    node->row = row;
    node->column = column;
    node->cell = cell;
    node->steps = pc.type != 0 ? n.steps + 1 : n.steps;
    node->p_Parent = &n;
    node->g = g;
    node->h = board::Estimate(goalPoint, board::EstimatePoint(row, column));
    node->f = g + node->h;
    const size_t i = static_cast<size_t>(cell);
    cellStamp[i] = stamp;
    cellNode[i] = node;
    cellClosed[i] = 0;
    open.Insert(node);
    AddChild(n, node);
}

// Works through an explicit stack instead of recursion. If a node drops from 300 to 200, a stop
// child at 400 falls to 300 and is stacked in turn. Open nodes have no children yet, so a branch
// ends there.
void C_PathFinder::Propagate(C_PathNode& m)
{
    const auto improveChildren = [this](C_PathNode& from) {
        for (int i = 0; i < from.childCount; ++i) {
            C_PathNode* c = from.p_Children[i];
            const double g = from.g + StepCost((*p_Grid)[static_cast<size_t>(c->cell)]);
            if (g < c->g) {
                c->p_Parent = &from;
                c->g = g;
                c->f = g + c->h;
                propagation.push_back(c);
            }
        }
    };
    improveChildren(m);
    while (!propagation.empty()) {
        C_PathNode* x = propagation.back();
        propagation.pop_back();
        improveChildren(*x);
    }
}

std::vector<int> C_PathFinder::GetPathCells() const
{
    std::vector<int> cells;
    for (const C_PathNode* n = p_Result; n; n = n->p_Parent) cells.push_back(n->cell);
    return cells;
}

// ---- the open list ----

namespace {

// An append starts a new block once the last holds 32; insertions inside a block may fill it to
// 64, and the 65th node splits it into 32 and 33.
constexpr size_t kBlockNodes = 32;

} // namespace

void C_OpenList::Clear()
{
    used = 0;
    first = 0;
    count = 0;
}

// With three blocks A B C in use and spare S, position 1 gives A S B C. References to blocks taken
// before the call are no longer valid.
C_OpenList::Block& C_OpenList::AddBlock(size_t at)
{
    if (used == blocks.size()) blocks.emplace_back();
    // The first spare block moves to `at`; the blocks from there on move up one.
    std::rotate(blocks.begin() + static_cast<std::ptrdiff_t>(at),
                blocks.begin() + static_cast<std::ptrdiff_t>(used),
                blocks.begin() + static_cast<std::ptrdiff_t>(used + 1));
    ++used;
    Block& block = blocks[at];
    block.nodes.clear();
    block.head = 0;
    block.bound = 0;
    return block;
}

C_PathNode* C_OpenList::PopFront()
{
    while (first < used && blocks[first].Size() == 0) ++first;
    if (first == used) return nullptr;
    Block& b = blocks[first];
    --count;
    // Moving the head on avoids shifting the block's remaining nodes at every removal.
    return b.nodes[b.head++];
}

// Improved nodes can leave the list out of order, so the scan is linear, not a binary search.
// Equal f goes in front: adding 2 to 1, 2, 3 puts it before the old 2.
void C_OpenList::Insert(C_PathNode* node)
{
    const double f = node->f;
    ++count;
    for (size_t b = first; b < used; ++b) {
        Block& block = blocks[b];
        if (block.Size() == 0 || block.bound < f) continue;
        double highest = 0;
        for (size_t i = block.head; i < block.nodes.size(); ++i) {
            if (block.nodes[i]->f >= f) {
                // The block's bound is at least f here, so it needs no change.
                block.nodes.insert(block.nodes.begin() + static_cast<std::ptrdiff_t>(i), node);
                if (block.Size() > 2 * kBlockNodes) Split(b);
                return;
            }
            highest = i == block.head ? block.nodes[i]->f : std::max(highest, block.nodes[i]->f);
        }
        // Every node here is cheaper now (some were improved): the bound comes down to the truth.
        block.bound = highest;
    }
    if (first == used || blocks[used - 1].Size() >= kBlockNodes) AddBlock(used).bound = f;
    Block& last = blocks[used - 1];
    last.nodes.push_back(node);
    last.bound = std::max(last.bound, f);
}

void C_OpenList::Split(size_t b)
{
    // The new block must come first, as AddBlock can move the storage; block b itself keeps its
    // index.
    Block& second = AddBlock(b + 1);
    Block& block = blocks[b];
    block.nodes.erase(block.nodes.begin(), block.nodes.begin() + static_cast<std::ptrdiff_t>(block.head));
    block.head = 0;
    const auto middle = block.nodes.begin() + static_cast<std::ptrdiff_t>(block.nodes.size() / 2);
    second.nodes.assign(middle, block.nodes.end());
    block.nodes.erase(middle, block.nodes.end());
    const auto bound = [](const std::vector<C_PathNode*>& nodes) {
        double m = nodes.front()->f;
        for (const C_PathNode* n : nodes) m = std::max(m, n->f);
        return m;
    };
    // Bounds are measured afresh, since improved nodes may have left the old one too high.
    block.bound = bound(block.nodes);
    second.bound = bound(second.nodes);
}
