// Event scripts in the real application object: Flags.dat written by the assembler, read by the
// start-up load of C_Game, and every script run through the world's queue to its end, headless, on
// a stage that plays every effect at once.
#include "PictureDatabase.h"
#include "RecordingStates.h"
#include "sampleworld/SampleWorldData.h"

#include "engine/Model.h"
#include "game/Game.h"
#include "world/Drama.h"
#include "world/FakeStage.h"
#include "world/RecordWriters.h"
#include "world/ScriptAssembler.h"

#include "sampleworld/SampleCast.h"

#include "platform/Clock.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Works in a fresh folder with recording states in place of the game's own, and collects the
// trace; everything is undone at the end.
class ScriptsInTheGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        old = fs::current_path();
        dir = fs::temp_directory_path() / ("qv-scripts-e2e-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        C_Model::SetStateFactoriesForTest(RecordingStates());
        plat::SetTraceSink([this](const char* kind, const std::string& text) {
            const std::string k = kind;
            if (k == "script" || k == "flag" || k == "request") traced.push_back(k + " " + text);
        });
    }
    void TearDown() override
    {
        game.reset();
        plat::SetTraceSink(nullptr);
        C_Model::SetStateFactoriesForTest({});
        fs::current_path(old);
        fs::remove_all(dir);
    }
    void StartGame()
    {
        game = std::make_unique<C_Game>();
        // A stage that is always ready: the scripts run through without anyone reading them.
        game->p_StageLink = &stage;
    }
    // Runs the queue a frame at a time until it is empty; false when it does not empty in time.
    bool RunQueue(int frames = 600)
    {
        for (int f = 0; f < frames; ++f) {
            if (game->RunDramaQueue() == 0) return true;
            plat::AdvanceVirtualClock(1.0 / 60);
        }
        return false;
    }
    bool Traced(const std::string& line) const
    {
        return std::find(traced.begin(), traced.end(), line) != traced.end();
    }

    fs::path old;
    fs::path dir;
    std::unique_ptr<C_Game> game;
    FakeStage stage;
    std::vector<std::string> traced;
};

} // namespace

TEST_F(ScriptsInTheGame, AssembledScriptRunsToItsEnd)
{
    const char* source = R"(
script 40
  say 0 1 "hello #3"
  waitms 100
  varset 60 5
  label @again
  varadd 60 1
  loop @again 3
  stat1 4 0 1
  setflag 41
  end
script 41
  schedule 9 900
  setbit 0 8500
)";
    std::vector<qvtools::ScriptSource> scripts;
    ASSERT_EQ(qvtools::AssembleScripts(source, scripts), "");
    ASSERT_EQ(qvtools::WriteScripts("Flags.dat", scripts), "");
    ASSERT_EQ(qvtools::WriteNpcFile("npc.dat", {{2001, "Ann"}, {2002, "Bo"}, {2003, "Cy"}, {2004, "Di"}}),
              "");
    // The pictures the engine draws at start-up.
    ASSERT_EQ(qvtools::WritePictureDatabase(dir.string(), qvtools::EnginePictures()), "");
    StartGame();
    ASSERT_NE(game->FindDrama(40), nullptr);
    const int stat1 = game->GetPartyMember(0)->stats[1];
    game->SetFlag(40, 1, 0);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(game->GetVariable(60), 9);
    EXPECT_EQ(game->GetPartyMember(0)->stats[1], stat1 + 4);
    EXPECT_EQ(game->schedule, (std::vector<std::pair<int32_t, int32_t>>{{9, 900}}));
    EXPECT_TRUE(game->TestFlag(8500));
    EXPECT_EQ(traced, (std::vector<std::string>{"flag 40", "script 40", "flag 41", "script 41"}));
}

TEST_F(ScriptsInTheGame, EverySampleWorldScriptRunsToItsEndAndTheYearReachesTheEnding)
{
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + dir.string() + " > /dev/null").c_str()), 0);
    StartGame();
    ASSERT_GT(game->dramas.size(), 10u);
    // The interpreter's tour: each script raises the next.
    game->SetFlag(300, 1, 0);
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(Traced("script 300"));
    EXPECT_TRUE(Traced("script 301"));
    EXPECT_TRUE(Traced("script 302"));
    EXPECT_EQ(game->GetVariable(10), 3);
    EXPECT_TRUE(game->scriptLog.empty()) << game->scriptLog.front();

    // The sample year as its schedule books it: a new game or a load raises flag 4, and the rounds
    // of turns that follow reach the market week, the season's scores, the festival, the popularity
    // board and the ending, in each year; the market week opens the streets' events for everybody.
    const int day = game->day;
    for (const int start : {1, 53, 105}) {
        game->schedule.clear();
        game->day = start;
        game->SetFlag(4, 1, 0);
        ASSERT_TRUE(RunQueue());
        std::vector<std::string> fired;
        for (int round = 1; round <= 11; ++round) {
            traced.clear();
            game->AdvanceDay();
            ASSERT_TRUE(RunQueue()) << "round " << round;
            for (const char* event : {"script 862", "script 850", "script 851", "script 863", "script 900"})
                if (Traced(event)) fired.push_back(std::to_string(round) + " " + event);
        }
        EXPECT_EQ(fired, (std::vector<std::string>{"2 script 862", "5 script 850", "7 script 851",
                                                   "9 script 863", "10 script 900"}))
            << "the year from day " << start;
        EXPECT_EQ(game->day, start + 11);
        EXPECT_TRUE(game->TestFlag(8501));
        EXPECT_TRUE(game->TestFlag(8592));
    }
    game->schedule.clear();
    game->day = day;

    std::vector<uint32_t> ids;
    for (const auto& drama : game->dramas) ids.push_back(drama->id);
    for (const uint32_t id : ids) {
        game->QueueDrama(static_cast<int>(id));
        EXPECT_TRUE(RunQueue()) << "script " << id;
        EXPECT_TRUE(Traced("script " + std::to_string(id)));
    }
    for (const std::string& line : game->scriptLog) ADD_FAILURE() << line;
}

// The roulette's places are drawn on its board, background 90 of the sample world; the stage
// shows the roulette over whatever background stands, so every script that starts one shows that
// board first, and nothing between takes it away (hidden, or cleared for the profile or the gift).
TEST_F(ScriptsInTheGame, EverySampleWorldRouletteStandsOnItsBoard)
{
    constexpr int kRouletteBoard = 90;
    // The scripts without the pictures: the sample world's data files, Flags.dat among them, and
    // the pictures the engine draws at start-up.
    WriteSampleWorldData(dir.string());
    ASSERT_EQ(qvtools::WritePictureDatabase(dir.string(), qvtools::EnginePictures()), "");
    StartGame();
    int roulettes = 0;
    for (const auto& drama : game->dramas) {
        int shown = 0;
        for (int i = 0; i < drama->RecordCount(); ++i) {
            const C_DramaRecord r = drama->RecordAt(i);
            if (r.command == 2001) shown = r.a1;
            if (r.command == 2010 || r.command == 2016 || r.command == 6005) shown = 0;
            if (r.command != 2004) continue;
            ++roulettes;
            EXPECT_EQ(shown, kRouletteBoard)
                << "the roulette of script " << drama->id << " (record " << i << ") on background " << shown;
        }
    }
    EXPECT_GT(roulettes, 0);
}

TEST_F(ScriptsInTheGame, EverySampleWorldLineShowsTheFaceOfItsSpeakersSex)
{
    // The line's command picks the dialogue window's face (3001-3003 faces 1-3, 3004 face 0): the
    // player's own lines one of the two empty faces, every other speaker's the face of its sex.
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + dir.string() + " > /dev/null").c_str()), 0);
    StartGame();
    int lines = 0;
    for (const auto& drama : game->dramas)
        for (int i = 0; i < drama->RecordCount(); ++i) {
            const C_DramaRecord r = drama->RecordAt(i);
            if (r.command < 3001 || r.command > 3004) continue;
            ++lines;
            const int face = r.command == 3004 ? 0 : r.command - 3000;
            const int expected = samplecast::FaceOf(r.a1);
            if (expected == samplecast::kNoFace)
                EXPECT_TRUE(face == 0 || face == samplecast::kNoFace)
                    << "script " << drama->id << " record " << i << ": the player's own line shows face "
                    << face;
            else
                EXPECT_EQ(face, expected)
                    << "script " << drama->id << " record " << i << ": speaker " << r.a1;
        }
    EXPECT_GT(lines, 100);
}
