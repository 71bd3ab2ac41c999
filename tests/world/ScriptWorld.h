#pragma once
// A small world for running scripts: the four party members 2001-2004 ("Ann", "Bo", "Cy", "Di"),
// partners 1001 "Ed" and 1007 "Fay", the text table written to a temporary folder and loaded, and
// recording doubles of the stage, the in-game state, the board, the audio and the states.
#include "FakeStage.h"
#include "TempDir.h"
#include "WorldDoubles.h"

#include "platform/Trace.h"
#include "world/RecordWriters.h"

#include <gtest/gtest.h>

#include <cstring>

struct ScriptWorld
{
    ScriptWorld()
    {
        FillTestWorld(world);
        const char* names[4] = {"Ann", "Bo", "Cy", "Di"};
        for (int i = 0; i < 4; ++i) std::strcpy(world.FindCharacter(2001 + i)->fullName, names[i]);
        for (const auto& [id, name] : {std::pair{1001, "Ed"}, std::pair{1007, "Fay"}}) {
            auto c = std::make_unique<C_Character>();
            c->id = id;
            std::strcpy(c->fullName, name);
            world.AddCharacter(std::move(c));
        }
        // Texts by their number: "t1" ... "t20", and the rest-turn texts "rest1" ... "rest3".
        std::vector<qvtools::TextRecord> texts;
        for (uint32_t id = 1; id <= 20; ++id) texts.emplace_back(id, "t" + std::to_string(id));
        for (uint32_t n = 1; n <= 3; ++n) texts.emplace_back(63 + n, "rest" + std::to_string(n));
        EXPECT_EQ(qvtools::WriteTextFile(dir / "resource.dat", texts), "");
        world.folder = dir.Path();
        world.LoadMessages();
        world.p_StageLink = &stage;
        world.p_ScenarioLink = &scenario;
        world.p_BoardLink = &board;
        world.p_AudioLink = &audio;
        world.p_StateLink = &states;
        plat::SetTraceSink([this](const char* kind, const std::string& text) {
            traced.push_back(std::string(kind) + " " + text);
        });
    }
    ~ScriptWorld() { plat::SetTraceSink(nullptr); }

    // Adds script `id` to the world, rewound (not queued).
    C_Drama& Add(uint32_t id, const std::vector<C_DramaRecord>& records,
                 const std::vector<std::string>& strings = {})
    {
        const std::string entry = MakeEntry(id, records, strings);
        world.AddDrama(std::make_unique<C_Drama>(Bytes(entry), entry.size()));
        C_Drama& drama = *world.dramas.back();
        drama.Reset();
        return drama;
    }
    int Run(C_Drama& drama) { return drama.Run(world); }
    // Runs until the script ends or `calls` calls have yielded; returns the number of calls made.
    int RunToEnd(C_Drama& drama, int calls = 100)
    {
        for (int n = 1; n <= calls; ++n)
            if (drama.Run(world) == 0) return n;
        return -1;
    }
    C_Character& Member() { return *world.GetPartyMember(-1); }
    void MakeComputer(int controller = 1) { world.party[0].controller = controller; }
    bool Logged(const std::string& line) const
    {
        for (const auto& l : world.scriptLog)
            if (l == line) return true;
        return false;
    }

    TempDir dir;
    C_GameWorld world;
    FakeStage stage;
    FakeScenario scenario;
    FakeBoard board;
    FakeAudio audio;
    FakeStates states;
    std::vector<std::string> traced;
};

// A record that marks how far a script got: sets variable 0 to `n`.
inline C_DramaRecord Mark(int n)
{
    return {6045, 0, n, 0};
}
