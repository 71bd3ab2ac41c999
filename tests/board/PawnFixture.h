#pragma once
// What the pawns' tests share beyond the board's fixture: roads laid on the test map, a running
// board of human players whose first turn has begun, and frames stepped until something holds.
#include "BoardFixture.h"

#include "board/BoardPawn.h"
#include "board/StepEgg.h"
#include "world/RecordWriters.h"

#include <functional>

// Cells along a road: from (row, column), `length` cells in direction d, each of `type`.
inline void LayRoad(std::vector<qvtools::MapCell>& cells, int row, int column, int d, int length,
                    int type = 1)
{
    for (int i = 0; i < length; ++i) {
        if (!board::IsOnGrid(row, column)) return;
        qvtools::MapCell& c = cells[static_cast<size_t>(board::CellIndex(row, column))];
        c.walkable = 1;
        c.type = type;
        const int next = board::NeighbourCell(row, column, d);
        if (next < 0) return;
        row = next / board::kColumns;
        column = next % board::kColumns;
    }
}

inline void SetCellType(std::vector<qvtools::MapCell>& cells, int row, int column, int type)
{
    cells[static_cast<size_t>(board::CellIndex(row, column))].type = type;
}

class PawnTest : public BoardTest
{
protected:
    // The board with `players` pawns (slot i a computer when bit i of `computers` is set), started
    // and run until player 0's turn has begun.
    C_BoardWorld& RunningBoard(int players, unsigned computers = 0)
    {
        world.party.resize(static_cast<size_t>(players));
        C_BoardWorld& board = *C_BoardWorld::GetInstance();
        board.CreatePlayers(players);
        const int parts[5] = {1, 1, 1, 1, 1};
        for (int i = 0; i < players; ++i) board.SetupPlayer(i, (computers >> i & 1u) ? 1 : 0, i, 0, parts, 1);
        board.Start(1);
        EXPECT_TRUE(FramesUntil(
            board, [&] { return board.GetPawn(0)->GetHumanPhase() != 5 || board.GetPawn(0)->IsComputer(); }));
        return board;
    }

    // Frames until `done` holds (true) or `limit` frames have run (false).
    bool FramesUntil(C_BoardWorld& board, const std::function<bool()>& done, int limit = 2000,
                     double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame(board, seconds);
        }
        return done();
    }

    // One frame with a key in state `state` (2 released, 3 pressed) during it.
    void KeyFrame(C_BoardWorld& board, int code, int state)
    {
        ui.Key(code, state);
        Frame(board);
    }

    // The text table entries the board's turns show: text n reads "Tn".
    void AddTexts(std::initializer_list<uint32_t> ids)
    {
        std::vector<qvtools::TextRecord> texts;
        for (uint32_t id : ids) texts.push_back({id, "T" + std::to_string(id)});
        ASSERT_EQ(qvtools::WriteTextFile(dir.Path() + "/resource.dat", texts), "");
        world.LoadMessages();
    }

    // Whether the last draw of the board showed `text` in a text box.
    bool Shows(C_BoardWorld& board, const std::string& text)
    {
        ui.draws.clear();
        board.Draw();
        for (const std::string& d : ui.draws)
            if (d.rfind("textbox " + text + " ", 0) == 0) return true;
        return false;
    }
};
