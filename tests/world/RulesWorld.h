#pragma once
// A world for the rules, map event and save tests: four players P1-P4 (characters 2001-2004, slot 0
// human, the others computers), the twelve partners A1-A6 (1001-1006) and B1-B6 (1007-1012),
// cards 1001-1030, gifts 2001-2030 and two outfits, a text table in which text N reads "[N]" (the
// formatted ones with their fields), and fakes for every link.
#include "TempDir.h"
#include "WorldDoubles.h"

#include "platform/Trace.h"
#include "world/RecordWriters.h"

#include <gtest/gtest.h>

#include <cstring>

struct RulesWorld : ::testing::Test
{
    RulesWorld()
    {
        FillRecords(world);
        std::vector<qvtools::TextRecord> texts;
        for (uint32_t id = 1; id <= 200; ++id) texts.emplace_back(id, "[" + std::to_string(id) + "]");
        texts[116 - 1].second = "[116 %s]";
        texts[119 - 1].second = "[119 %d]";
        texts[127 - 1].second = "[127 %s %d %s %d]";
        texts[129 - 1].second = "[129 %s %s %s]";
        EXPECT_EQ(qvtools::WriteTextFile(dir / "resource.dat", texts), "");
        world.folder = dir.Path();
        world.LoadMessages();

        world.p_ScenarioLink = &scenario;
        world.p_BoardLink = &board;
        world.p_PanelLink = &panel;
        world.p_AudioLink = &audio;
    }
    ~RulesWorld() override { plat::SetTraceSink(nullptr); }

    // The party, the characters and the items of the test world.
    static void FillRecords(C_GameWorld& w)
    {
        for (int i = 0; i < 4; ++i) {
            C_PartySlot slot;
            slot.character = 2001 + i;
            slot.controller = i == 0 ? 0 : i + 1;
            w.party.push_back(slot);
            AddCharacter(w, 2001 + i, "P" + std::to_string(i + 1));
        }
        for (int p = 0; p < 6; ++p) {
            AddCharacter(w, 1001 + p, "A" + std::to_string(p + 1));
            AddCharacter(w, 1007 + p, "B" + std::to_string(p + 1));
        }
        for (int id = 1001; id <= 1030; ++id) AddTestItem(w, id, 1, 100).name[0] = 'c';
        for (int id = 2001; id <= 2030; ++id) AddTestItem(w, id, 2, 50).name[0] = 'g';
        for (int id : {3110, 3210}) {
            C_Item& outfit = AddTestItem(w, id, 3, 1000, 4);
            std::snprintf(outfit.name, sizeof outfit.name, "o%d", id);
        }
        for (C_Item* item : {w.FindItem(1001), w.FindItem(1002), w.FindItem(2001)})
            std::snprintf(item->name, sizeof item->name, "i%d", item->id);
    }
    static void AddCharacter(C_GameWorld& w, int id, const std::string& name)
    {
        auto c = std::make_unique<C_Character>();
        c->id = id;
        std::snprintf(c->fullName, sizeof c->fullName, "%s", name.c_str());
        w.AddCharacter(std::move(c));
    }
    C_Character& Member(int slot) { return *world.GetPartyMember(slot); }
    void AddScript(uint32_t id, const std::vector<C_DramaRecord>& records = {{5001, 0, 0, 0}})
    {
        const auto e = MakeEntry(id, records);
        world.AddDrama(std::make_unique<C_Drama>(Bytes(e), e.size()));
    }
    bool Queued(int id) const
    {
        for (const C_Drama* d : world.runQueue)
            if (static_cast<int>(d->id) == id) return true;
        return false;
    }
    // A map event at (row, column) made from a definition text.
    C_MapEvent& AddEvent(int row, int column, const std::string& text)
    {
        auto event = std::make_unique<C_MapEvent>(text.c_str());
        event->row = row;
        event->column = column;
        event->cell = row * 60 + column;
        C_MapEvent& ref = *event;
        world.AddMapEvent(std::move(event));
        return ref;
    }
    // Records the trace lines of one kind ("day 4", ...).
    void RecordTrace(const std::string& only)
    {
        plat::SetTraceSink([this, only](const char* kind, const std::string& text) {
            if (kind == only) trace.push_back(std::string(kind) + " " + text);
        });
    }

    TempDir dir;
    C_GameWorld world;
    FakeScenario scenario;
    FakeBoard board;
    FakePanel panel;
    FakeAudio audio;
    std::vector<std::string> trace;
};
