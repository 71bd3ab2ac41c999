#pragma once
// What the board's tests share: a scripted toolkit backend, recording engine services, a world of
// four players in its own temporary folder, a small map written there by the map writers, and a
// frame step that advances the game clock as the engine does.
#include "TempDir.h"
#include "Ui/FakeUiBackend.h"
#include "world/WorldDoubles.h"

#include "board/BoardServices.h"
#include "board/BoardWorld.h"
#include "board/MapWriters.h"

#include "Ui/MouseCursor.h"
#include "Ui/ScreenOverlays.h"
#include "Ui/YesNoBox.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

struct FakeServices : C_BoardServices
{
    FakeServices() { Install(this); }
    ~FakeServices() override { Install(nullptr); }
    void LoadMusic(const std::string& name, bool) override { loaded.push_back(name); }
    void PlayMusic(const std::string& name) override
    {
        played.push_back(name);
        playing[name] = true;
    }
    bool IsMusicPlaying(const std::string& name) override { return playing[name]; }
    void StopMusic(const std::string& name) override
    {
        stopped.push_back(name);
        playing[name] = false;
    }
    void UnloadMusic(const std::string& name) override { unloaded.push_back(name); }
    void LoadSound(const std::string& name) override { sounds.push_back(name); }
    void ShowLoading() override { ++loadingFrames; }
    void HideLoading() override {}
    void SetClear(bool enabled, uint32_t colour) override { clear = {enabled, colour}; }
    void SetJoystickEnabled(bool on) override { joystick = on; }
    void RequestState(int id) override { requests.push_back(id); }
    void SetClockSpeed(int factor) override { clockSpeed = factor; }

    std::vector<std::string> loaded, played, stopped, unloaded, sounds;
    std::map<std::string, bool> playing;
    int loadingFrames = 0;
    std::pair<bool, uint32_t> clear{false, 0};
    bool joystick = true;
    std::vector<int> requests;
    int clockSpeed = 1;
};

// A road from (60, 20) down-right to (70, 25) and so on is laid by the tests themselves; this gives
// every cell grass (key 1) and nothing walkable.
inline std::vector<qvtools::MapCell> GrassCells()
{
    std::vector<qvtools::MapCell> cells(board::kCells);
    for (auto& c : cells) c.keys[0] = 1;
    return cells;
}

// Grass with the cells (row, column) of `road` walkable: where the saved pawns of a test may stand.
inline std::vector<qvtools::MapCell> GrassWithRoad(std::initializer_list<std::pair<int, int>> road)
{
    std::vector<qvtools::MapCell> cells = GrassCells();
    for (const auto& [row, column] : road)
        cells[static_cast<size_t>(row * board::kColumns + column)].walkable = 1;
    return cells;
}

class BoardTest : public ::testing::Test
{
protected:
    BoardTest()
    {
        world.folder = dir.Path();
        FillTestWorld(world);
        world.p_PanelLink = &panel;
    }
    ~BoardTest() override
    {
        delete C_BoardWorld::PeekInstance();
        // The shared toolkit objects hold sprites of this test's backend.
        delete C_FadeOverlay::PeekInstance();
        delete C_MouseCursor::PeekInstance();
        delete C_YesNoBoard::PeekInstance();
    }

    void WriteMap(const std::vector<qvtools::MapCell>& cells,
                  const std::vector<qvtools::MapEvent>& events = {},
                  const std::vector<std::string>& keys = {"", "G.txt", "U.txt"})
    {
        ASSERT_TRUE(qvtools::WriteMapFolder(dir.Path(), keys, cells, events));
    }

    // A script of `records` (ended by the end command) under id `id`.
    void AddScript(uint32_t id, std::vector<C_DramaRecord> records = {})
    {
        records.push_back({C_Drama::kEndCommand, 0, 0, 0});
        const std::string e = MakeEntry(id, records);
        world.AddDrama(std::make_unique<C_Drama>(Bytes(e), e.size()));
    }
    // A script that yields `frames` times before it ends.
    void AddWaitingScript(uint32_t id, int frames)
    {
        AddScript(id, std::vector<C_DramaRecord>(static_cast<size_t>(frames), {5001, 0, 0, 0}));
    }

    // One frame as the engine runs it: the clock, the overlays, then the board.
    void Frame(C_BoardWorld& board, double seconds = 1.0 / 60.0)
    {
        ui.gameSeconds += seconds;
        C_FadeOverlay::GetInstance()->Update();
        board.Update();
        ui.ClearInput();
    }

    TempDir dir;
    FakeUiBackend ui;
    FakeServices services;
    FakePanel panel;
    C_GameWorld world;
};
