#pragma once
// The route search in its plain form, kept as the reference the game's search is checked and
// measured against: the open list and the closed list are linked lists that every offered
// neighbour scans from the front, and nodes are allocated one by one.
#include "board/PathFinder.h"

#include <memory>
#include <vector>

class C_LiteralPathFinder
{
public:
    void SetGrid(const board::PathGrid* grid) { p_Grid = grid; }
    void SetWeights(const std::vector<int32_t>& w) { weights = w; }

    bool FindPath(int sr, int sc, int gr, int gc)
    {
        return FindPathLimited(sr, sc, gr, gc, board::kUnlimitedBudget);
    }
    bool FindPathLimited(int sr, int sc, int gr, int gc, int budget);

    const C_PathNode* GetResult() const { return p_Result; }
    std::vector<int> GetPathCells() const;
    long GetExpandedCount() const { return expanded; }
    // List nodes looked at by the scans of the last search.
    long GetVisitCount() const { return visits; }

private:
    struct StackEntry
    {
        C_PathNode* node;
        std::unique_ptr<StackEntry> next;
    };

    void Offer(C_PathNode& n, int cell, int row, int column);
    void Propagate(C_PathNode& m);

    const board::PathGrid* p_Grid = nullptr;
    std::vector<int32_t> weights;
    int goalCell = 0;
    board::MapPoint goalPoint;
    int budget = board::kUnlimitedBudget;
    C_PathNode* p_Open = nullptr;
    C_PathNode* p_Closed = nullptr;
    std::unique_ptr<StackEntry> p_Stack;
    C_PathNode* p_Result = nullptr;
    std::vector<std::unique_ptr<C_PathNode>> owned;
    long expanded = 0;
    long visits = 0;
};
