#pragma once
// The stage's screens on the scripted toolkit backend: a clock the test moves, scripted mouse and
// keys, every sound and draw recorded; a world of four players (slot 0 a human, the others
// computers of profiles 2-4) with partners, items and the texts the screens show (text N reads
// "[N]"); the board and audio fakes; the screen overlays; the sample world's hit maps in a folder
// that is the working folder while the test runs; and the real stage as the world's stage link.
#include "TempDir.h"
#include "Ui/FakeUiBackend.h"
#include "world/WorldDoubles.h"

#include "Ui/FaceComposer.h"
#include "Ui/MouseCursor.h"
#include "Ui/ScreenOverlays.h"
#include "packwriters/SimplePackWriter.h"
#include "sampleworld/SampleMenuLayout.h"
#include "stage/ScenarioStage.h"
#include "world/RecordWriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

class SubScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteSimplePack(dir / "chkhit.dat", sample::MenuHitMapEntries()));
        saved = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        std::vector<qvtools::TextRecord> texts;
        for (uint32_t id = 1; id <= 200; ++id) texts.emplace_back(id, "[" + std::to_string(id) + "]");
        ASSERT_EQ(qvtools::WriteTextFile(dir / "resource.dat", texts), "");
        world.folder = dir.Path();
        world.LoadMessages();
        for (int i = 0; i < 4; ++i) {
            C_PartySlot slot;
            slot.character = 2001 + i;
            slot.controller = i == 0 ? 0 : i + 1;
            world.party.push_back(slot);
            AddCharacter(2001 + i, std::string(1, static_cast<char>('A' + i)));
            board.profiles[i] = slot.controller;
        }
        for (int p = 0; p < 12; ++p) AddCharacter(1001 + p, "P" + std::to_string(p + 1));
        for (int id = 1001; id <= 1030; ++id) AddTestItem(world, id, 1, 100);
        for (int id = 2001; id <= 2030; ++id) AddTestItem(world, id, 2, 125);
        AddTestItem(world, 3110, 3, 1000);
        for (C_Item* item : {world.FindItem(2011), world.FindItem(2008)})
            std::snprintf(item->text, sizeof item->text, "about %d", item->id);
        world.p_BoardLink = &board;
        world.p_AudioLink = &audio;
    }
    void TearDown() override
    {
        delete stage;
        delete C_FaceComposer::PeekInstance();
        std::filesystem::current_path(saved);
    }

    void AddCharacter(int id, const std::string& name)
    {
        auto c = std::make_unique<C_Character>();
        c->id = id;
        std::snprintf(c->fullName, sizeof c->fullName, "%s", name.c_str());
        world.AddCharacter(std::move(c));
    }
    C_Character& Member(int slot) { return *world.GetPartyMember(slot); }
    // Makes the real stage the world's stage link (for the screens that keep their choices there).
    C_ScenarioStage& Stage()
    {
        if (!stage) stage = C_ScenarioStage::GetInstance();
        return *stage;
    }

    // One update at game time `seconds` with the mouse at (x, y), the left button in `button`
    // and the other input up.
    template <class Screen> int Frame(Screen& screen, double seconds, int x = 0, int y = 0, int button = 1)
    {
        ui.gameSeconds = seconds;
        ui.ClearInput();
        ui.mouseX = x;
        ui.mouseY = y;
        ui.buttons[0] = button;
        if constexpr (std::is_void_v<decltype(screen.Update())>) {
            screen.Update();
            return 0;
        } else {
            return screen.Update();
        }
    }
    // A press and its release one frame later at (x, y).
    template <class Screen> int Click(Screen& screen, int x, int y, double seconds = 0)
    {
        const int r = Frame(screen, seconds, x, y, 3);
        Frame(screen, seconds, x, y, 2);
        return r;
    }
    // The draws of one frame of the screen, as "KEY ANIMATION X,Y" for templates.
    template <class Screen> std::vector<std::string> Draws(Screen& screen)
    {
        ui.draws.clear();
        screen.Draw();
        std::vector<std::string> out;
        for (const std::string& d : ui.draws) {
            if (d.rfind("template ", 0) != 0) {
                out.push_back(d);
                continue;
            }
            // "template KEY ANIM X,Y 1x1 FFFFFFFF": keep key, animation and place.
            const size_t scale = d.find(' ', d.find(' ', d.find(' ', 9) + 1) + 1);
            out.push_back(d.substr(9, scale - 9));
        }
        return out;
    }
    template <class Screen> bool Drew(Screen& screen, const std::string& line)
    {
        const std::vector<std::string> d = Draws(screen);
        return std::find(d.begin(), d.end(), line) != d.end();
    }
    // Draws that begin with `prefix`.
    template <class Screen> std::vector<std::string> DrawsOf(Screen& screen, const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& d : Draws(screen))
            if (d.rfind(prefix, 0) == 0) out.push_back(d);
        return out;
    }

    TempDir dir;
    std::filesystem::path saved;
    FakeUiBackend ui;
    C_ScreenOverlays overlays;
    C_GameWorld world;
    FakeBoard board;
    FakeAudio audio;
    C_ScenarioStage* stage = nullptr;
};
