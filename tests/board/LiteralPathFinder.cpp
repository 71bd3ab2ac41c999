/*
 * Looks for a route by expanding the open node with the front place in a list ordered by cost so
 * far plus estimate to the goal. FindPathLimited moves that node to the closed list and passes its
 * walkable neighbours to Offer, which adds a node or improves the one already listed. When a
 * closed node gets cheaper, Propagate carries the gain on to its recorded children. GetPathCells
 * reads the route back through the parent links, so the nodes stay owned until the next search.
 */
#include "LiteralPathFinder.h"

namespace {

double StepCost(const board::PathCell& c)
{
    // Type 0 is free: a road over two typed cells and one of type 0 adds 200.
    return c.type != 0 ? 100.0 : 0.0;
}

void AddChild(C_PathNode& parent, C_PathNode* child)
{
    if (parent.childCount < 8) parent.p_Children[parent.childCount++] = child;
}

} // namespace

bool C_LiteralPathFinder::FindPathLimited(int sr, int sc, int gr, int gc, int steps)
{
    budget = steps;
    // Frees the last search's nodes, so pointers taken from GetResult end here.
    owned.clear();
    p_Open = p_Closed = p_Result = nullptr;
    p_Stack.reset();
    expanded = visits = 0;
    // An off-grid goal becomes -1, which no node's cell equals: the search expands all it can
    // reach and returns false.
    goalCell = board::IsOnGrid(gr, gc) ? gr * board::kColumns + gc : -1;
    goalPoint = board::EstimatePoint(gr, gc);
    if (!p_Grid || p_Grid->size() != static_cast<size_t>(board::kCells) || !board::IsOnGrid(sr, sc))
        return false;

    owned.push_back(std::make_unique<C_PathNode>());
    C_PathNode* start = owned.back().get();
    start->row = sr;
    start->column = sc;
    start->cell = sr * board::kColumns + sc;
    start->h = board::Estimate(goalPoint, board::EstimatePoint(sr, sc));
    start->f = start->h;
    p_Open = start;
    while (p_Open) {
        C_PathNode* n = p_Open;
        p_Open = n->p_Next;
        n->p_Next = p_Closed;
        p_Closed = n;
        ++expanded;
        if (n->cell == goalCell) {
            p_Result = n;
            return true;
        }
        for (int d : board::kSearchDirections) {
            const int cell = board::NeighbourCell(n->row, n->column, d);
            if (cell == board::kOffMap || !(*p_Grid)[static_cast<size_t>(cell)].walkable) continue;
            Offer(*n, cell, cell / board::kColumns, cell % board::kColumns);
        }
    }
    return false;
}

void C_LiteralPathFinder::Offer(C_PathNode& n, int cell, int row, int column)
{
    const board::PathCell& pc = (*p_Grid)[static_cast<size_t>(cell)];
    double g = n.g + StepCost(pc);
    // With a budget of 3, the landing weight falls on cells entered from a node at 2 steps, the
    // goal excepted.
    if (n.steps == budget - 1 && cell != goalCell) g += board::LandingWeight(weights, pc);

    for (C_PathNode* o = p_Open; o; o = o->p_Next) {
        ++visits;
        if (o->cell != cell) continue;
        AddChild(n, o);
        if (g < o->g) {
            o->p_Parent = &n;
            o->g = g;
            o->f = g + o->h;
        }
        return;
    }
    for (C_PathNode* c = p_Closed; c; c = c->p_Next) {
        ++visits;
        if (c->cell != cell) continue;
        AddChild(n, c);
        if (g < c->g) {
            c->p_Parent = &n;
            c->g = g;
            c->f = g + c->h;
            Propagate(*c);
        }
        return;
    }
    owned.push_back(std::make_unique<C_PathNode>());
    C_PathNode* node = owned.back().get();
    node->row = row;
    node->column = column;
    node->cell = cell;
    // Cells of type 0 use up no step of the budget.
    node->steps = pc.type != 0 ? n.steps + 1 : n.steps;
    node->p_Parent = &n;
    node->g = g;
    node->h = board::Estimate(goalPoint, board::EstimatePoint(row, column));
    node->f = g + node->h;
    C_PathNode** link = &p_Open;
    // Stops at the first f that is not smaller, so among equals the newest node goes in front.
    while (*link && (*link)->f < node->f) {
        ++visits;
        link = &(*link)->p_Next;
    }
    node->p_Next = *link;
    *link = node;
    AddChild(n, node);
}

void C_LiteralPathFinder::Propagate(C_PathNode& m)
{
    C_PathNode* from = &m;
    for (;;) {
        for (int i = 0; i < from->childCount; ++i) {
            C_PathNode* c = from->p_Children[i];
            const double g = from->g + StepCost((*p_Grid)[static_cast<size_t>(c->cell)]);
            // Strictly less: an equal cost pushes nothing, so loops of free cells come to an end.
            if (g < c->g) {
                c->p_Parent = from;
                c->g = g;
                c->f = g + c->h;
                p_Stack = std::make_unique<StackEntry>(StackEntry{c, std::move(p_Stack)});
            }
        }
        if (!p_Stack) return;
        from = p_Stack->node;
        p_Stack = std::move(p_Stack->next);
    }
}

std::vector<int> C_LiteralPathFinder::GetPathCells() const
{
    std::vector<int> cells;
    // The goal's cell comes first and the start's last; without a result the list is empty.
    for (const C_PathNode* n = p_Result; n; n = n->p_Parent) cells.push_back(n->cell);
    return cells;
}
