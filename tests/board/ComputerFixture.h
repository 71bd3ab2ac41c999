#pragma once
// The computer players' tests: a board of four pawns on a map the test lays, player 0 a computer
// whose weights the test sets, the current member, items with names and prices, the text table,
// and what the dialogue box shows.
#include "BoardFixture.h"

#include "board/BoardPawn.h"
#include "world/Character.h"
#include "world/RecordWriters.h"

#include "Ui/ScenarioDig.h"
#include "engine/Random.h"

#include <cstring>

class ComputerTest : public BoardTest
{
protected:
    ComputerTest()
    {
        std::vector<qvtools::TextRecord> texts;
        for (uint32_t id = 1; id <= 120; ++id) texts.emplace_back(id, "[" + std::to_string(id) + "]");
        EXPECT_EQ(qvtools::WriteTextFile(dir / "resource.dat", texts), "");
        world.LoadMessages();
        for (int id = 1001; id <= 1030; ++id) Item(id, 1, 100);
        for (int id = 2002; id <= 2030; ++id) Item(id, 2, 10 * (40 - (id - 2000)));
        Item(2001, 2, 500);
        for (int id = 3101; id <= 3219; ++id) Item(id, 3, 200);
        for (int i = 0; i < 4; ++i) {
            C_Character& c = Member(i);
            std::snprintf(c.fullName, sizeof c.fullName, "P%d", i);
            c.kind = 0;
        }
        world.party[0].controller = 1;
        world.SetCurrentMember(0);
        plat::Srand(1);
    }

    C_Item& Item(int id, int page, int price)
    {
        C_Item* item = world.FindItem(id);
        if (!item) item = &AddTestItem(world, id, page, price);
        item->price = price;
        std::snprintf(item->name, sizeof item->name, "I%d", id);
        return *item;
    }
    C_Character& Member(int slot) { return *world.GetPartyMember(slot); }

    // Every cell walkable, of `type`.
    static std::vector<qvtools::MapCell> Open(int type)
    {
        std::vector<qvtools::MapCell> cells = GrassCells();
        for (auto& c : cells) {
            c.walkable = 1;
            c.type = type;
        }
        return cells;
    }
    static void Lay(std::vector<qvtools::MapCell>& cells, int row, int column, int type, int value = 0)
    {
        qvtools::MapCell& c = cells[size_t(board::CellIndex(row, column))];
        c.walkable = 1;
        c.type = type;
        c.value = value;
    }

    // The board on `cells`, pawn 0 a computer of profile 0 with the weights `w` (w[1] at index 1),
    // pawns 1-3 humans, all on (62, 27).
    C_BoardPawn& Start(const std::vector<qvtools::MapCell>& cells, const std::vector<int32_t>& w = {})
    {
        WriteMap(cells);
        C_BoardWorld& b = *C_BoardWorld::GetInstance();
        b.LoadMap();
        b.CreatePlayers(4);
        const int parts[5] = {1, 1, 1, 1, 1};
        for (int i = 0; i < 4; ++i) b.SetupPlayer(i, i == 0 ? 1 : 0, i, 0, parts, 9);
        SetWeights(w);
        return *b.GetPawn(0);
    }
    void SetWeights(const std::vector<int32_t>& w)
    {
        int32_t file[23] = {};
        for (size_t i = 1; i < w.size() && i <= 23; ++i) file[i - 1] = w[i];
        Board().GetPawn(0)->GetPathFinder().SetWeights(file);
    }
    C_BoardWorld& Board() { return *C_BoardWorld::GetInstance(); }

    // The whole line the box draws.
    std::string BoxLine()
    {
        C_ScenarioDig* box = Board().GetDialogueBox();
        if (box->GetState() == C_ScenarioDig::kClosed) return "";
        ui.draws.clear();
        box->Draw();
        for (const std::string& d : ui.draws)
            if (d.rfind("textbox ", 0) == 0) return d;
        return "?";
    }
    void CloseBox()
    {
        // The box closes itself once its 10 s have passed.
        ui.gameSeconds += 11;
        Board().GetDialogueBox()->Update();
    }
    void Give(int slot, int id, int copies = 1)
    {
        for (int i = 0; i < copies; ++i) Member(slot).AddItem(world, id);
    }
    int Copies(int slot, int id)
    {
        int n = 0;
        while (Member(slot).HasItem(world, id, n + 1)) ++n;
        return n;
    }
};
