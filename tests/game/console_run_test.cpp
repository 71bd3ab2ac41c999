// The console's "run XXXX" in the in-game state: the event flag is raised, its script queued and
// the in-game state switched to its script stage; anywhere else the command only replies.
#include "ScriptWorld.h"

#include "engine/Console.h"
#include "engine/ConsoleScriptRunner.h"
#include "engine/Model.h"
#include "game/GameParts.h"

#include "support/RecordingStates.h"

#include <gtest/gtest.h>

TEST(ConsoleRunTest, RunQueuesTheScriptAndShowsTheStageInTheGame)
{
    C_Model::SetStateFactoriesForTest(RecordingStates());
    C_ConsoleScriptRunner::Install(&GameScriptRunner());
    {
        ScriptWorld s;
        s.Add(12, {Mark(1)});
        C_Console console;
        C_Model model;
        console.SetOpen(true);
        console.HandleInput("run 12\r");
        EXPECT_EQ(console.GetLines().front(), "> Run 12: scripts run only in the game (state 5)");
        EXPECT_TRUE(s.world.IsDramaQueueEmpty());

        model.ChangeState(5);
        model.Update();
        ASSERT_EQ(model.GetCurrentStateId(), 5);
        const size_t lines = console.GetLines().size();
        console.HandleInput("run 12\r");
        EXPECT_EQ(console.GetLines().size(), lines); // "run" pushes nothing
        EXPECT_FALSE(console.IsOpen());
        EXPECT_TRUE(s.world.TestFlag(12));
        EXPECT_EQ(s.world.GetRunningDramaId(), 12);
        EXPECT_EQ(s.scenario.calls, (std::vector<std::pair<int, int>>{{1, 0}}));
        EXPECT_EQ(s.world.RunDramaQueue(), 0);
        EXPECT_EQ(s.world.GetVariable(0), 1);
    }
    C_ConsoleScriptRunner::Install(nullptr);
    C_Model::SetStateFactoriesForTest({});
}
