// Every scene of the sample world stands on a picture. One play-through runs, in turn, each script
// of the world that shows a line, through the console's "run" on the in-game state's own stage, each
// on a fresh stage as the board leaves it; the frame of its first line is judged: above the
// dialogue band the screen is a picture, not black, and the band behind the text is drawn. A choice
// before the first line is answered with its first row; a script that reaches a sub-screen, a
// mini-game or its end before any line is reported and not judged.
#include "NewGame.h"
#include "TempDir.h"

#include "Ui/ScenarioDig.h"
#include "board/Scenario.h"
#include "engine/ConsoleScriptRunner.h"
#include "engine/Model.h"
#include "engine/StateIds.h"
#include "game/MainLoop.h"
#include "stage/ScenarioStage.h"
#include "world/Drama.h"
#include "world/GameWorld.h"

#include "InputScript.h"

#include "platform/Clock.h"
#include "platform/FrameHooks.h"
#include "platform/Render.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kBandTop = 436;       // the paper band the backgrounds draw under the dialogue's text
constexpr int kWaitFrames = 400;    // at most this long (20 s of game time) to the first line
constexpr int kShotDelay = 2;       // frames after the line opened: its first characters are out
constexpr double kFrameStep = 0.05; // three times the game's pace
constexpr double kLitAtLeast = 0.9; // of the screen above the band, and of the band

// The commands that may put a line in the dialogue box: the four lines, the composed message, and
// the changes of stats, affections and scores, which report themselves to a human in a line.
bool MayShowALine(int command)
{
    return (command >= 3001 && command <= 3004) || command == 2011 || command == 2012 ||
           (command >= 6032 && command <= 6041) || (command >= 6056 && command <= 6059);
}

bool Lit(plat::Argb p)
{
    return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 48;
}

// The share of lit pixels in the rectangle, every fourth pixel of every fourth row.
double LitShare(const plat::Image& shot, int x0, int y0, int x1, int y1)
{
    long lit = 0, all = 0;
    for (int y = y0; y < y1; y += 4)
        for (int x = x0; x < x1; x += 4, ++all)
            lit += Lit(shot.pixels[static_cast<size_t>(y) * shot.width + x]) ? 1 : 0;
    return all ? static_cast<double>(lit) / all : 0.0;
}

struct Judged
{
    int id = 0;
    double above = 0; // lit share above the band
    double band = 0;  // lit share of the band right of the text box, where no text goes
};

// Runs the scripts one after another: waits for the board, starts the next script, waits for its
// first line (answering a choice that comes first), shoots it, then clears the queue and goes back
// to the board, which deletes the stage.
class SceneTour
{
public:
    SceneTour(std::vector<int> ids, std::string shotDir) : ids(std::move(ids)), shotDir(std::move(shotDir)) {}

    void BeforeFrame(int frame)
    {
        plat::AdvanceVirtualClock(kFrameStep);
        input.Deliver(frame);
        C_Model* model = C_Model::GetInstance();
        C_Scenario* scenario = C_Scenario::GetInstance();
        C_GameWorld* world = C_GameWorld::GetInstance();
        if (!model || !scenario || !world || model->GetCurrentStateId() != kStateBoard) return;
        switch (phase) {
        case Phase::kClear:
            // The board's own opening scripts and whatever the last script left: gone.
            world->runQueue.clear();
            scenario->SetMode(C_Scenario::kBoard, 0);
            phase = Phase::kStart;
            return;
        case Phase::kStart:
            if (next == ids.size()) {
                plat::PostQuit();
                return;
            }
            current = ids[next++];
            started = frame;
            answered = false;
            if (!C_ConsoleScriptRunner::Get()->RunScript(current)) {
                Skip("the console could not run it");
                return;
            }
            phase = Phase::kWaitLine;
            return;
        case Phase::kWaitLine:
            WaitForLine(frame, *scenario, *world);
            return;
        case Phase::kShoot:
            return;
        }
    }

    void AfterPresent(int frame)
    {
        if (phase != Phase::kShoot || frame != shotFrame) return;
        plat::Image shot;
        plat::ReadFrame(shot);
        Judged j;
        j.id = current;
        if (shot.width == 800 && shot.height == 600) {
            j.above = LitShare(shot, 0, 0, 800, kBandTop);
            j.band = LitShare(shot, 730, kBandTop + 10, 790, 590);
        }
        judged.push_back(j);
        const bool black = j.above < kLitAtLeast || j.band < kLitAtLeast;
        if (black || kKept.count(current))
            plat::WritePng(shotDir + "/scene-" + std::to_string(current) + ".png", shot);
        phase = Phase::kClear;
    }

    std::vector<Judged> judged;
    std::vector<std::string> skipped;

private:
    enum class Phase
    {
        kClear,
        kStart,
        kWaitLine,
        kShoot
    };

    void WaitForLine(int frame, C_Scenario& scenario, C_GameWorld& world)
    {
        const C_ScenarioStage* stage = C_ScenarioStage::PeekInstance();
        const int state = stage ? stage->GetDialogue().GetState() : C_ScenarioDig::kClosed;
        if (state == C_ScenarioDig::kTyping || state == C_ScenarioDig::kComplete) {
            shotFrame = frame + kShotDelay;
            phase = Phase::kShoot;
            return;
        }
        if (state == C_ScenarioDig::kChoice && !answered) {
            // The first row, clicked.
            answered = true;
            for (const char* line : {" mouse 300 452", " button 0 down", " button 0 up"}) {
                std::string why;
                input.AddLine(std::to_string(++frame) + line, why);
            }
            return;
        }
        if (scenario.GetMode() != C_Scenario::kScript || (stage && stage->GetMode() != 0))
            Skip("a sub-screen or a mini-game before any line");
        else if (world.IsDramaQueueEmpty())
            Skip("it ended without a line");
        else if (frame - started > kWaitFrames)
            Skip("no line within " + std::to_string(kWaitFrames) + " frames");
    }

    void Skip(const std::string& why)
    {
        skipped.push_back("script " + std::to_string(current) + ": " + why);
        phase = Phase::kClear;
    }

    // The scenes the issue named, kept for a person to look at whatever they show.
    const std::set<int> kKept = {4, 400, 859, 860, 8590, 1661, 450, 3711};

    std::vector<int> ids;
    std::string shotDir;
    InputScript input;
    size_t next = 0;
    Phase phase = Phase::kClear;
    int current = 0;
    int started = 0;
    int shotFrame = -1;
    bool answered = false;
};

// The ids of the scripts of Flags.dat that may show a line, as the game's own loader read them.
std::vector<int> ScriptsThatMayShowALine()
{
    std::vector<int> ids;
    for (const auto& drama : C_GameWorld::GetInstance()->dramas)
        for (int i = 0; i < drama->RecordCount(); ++i)
            if (MayShowALine(drama->RecordAt(i).command)) {
                ids.push_back(static_cast<int>(drama->id));
                break;
            }
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(ScenesShotTest, EverySampleWorldLineStandsOnAPictureWithItsBand)
{
    TempDir scratch;
    const fs::path world = fs::path(scratch.Path()) / "world";
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + world.string() + " > /dev/null").c_str()), 0);
    const fs::path old = fs::current_path();
    fs::current_path(world);

    // The list is read once the game has loaded the world; the tour starts on the first frame of
    // the in-game state.
    std::unique_ptr<SceneTour> tour;
    C_Model::SetFirstStateForRun(kStateBoard, [&tour] {
        if (C_GameWorld* game = C_GameWorld::GetInstance()) {
            NewGamePlayers players;
            players.computer = {false, true};
            StartNewGame(*game, players);
            tour = std::make_unique<SceneTour>(ScriptsThatMayShowALine(), QV_SHOT_DIR);
        }
    });
    plat::ResetFrames();
    plat::ClearMessages();
    plat::SetBeforeFrameHook([&tour](int frame) {
        if (tour)
            tour->BeforeFrame(frame);
        else
            plat::AdvanceVirtualClock(kFrameStep);
    });
    plat::SetAfterPresentHook([&tour](int frame) {
        if (tour) tour->AfterPresent(frame);
    });
    RunOptions run;
    run.seed = 1;
    const int code = RunGame(run);
    plat::SetBeforeFrameHook({});
    plat::SetAfterPresentHook({});
    C_Model::SetFirstStateForRun(0, {});
    plat::ResetFrames();
    plat::ClearMessages();
    fs::current_path(old);
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(tour);

    std::ostringstream notes;
    for (const std::string& s : tour->skipped) notes << s << "\n";
    std::cout << tour->judged.size() << " scenes judged; not judged:\n" << notes.str();
    EXPECT_GT(tour->judged.size(), 100u);
    for (const Judged& j : tour->judged) {
        EXPECT_GE(j.above, kLitAtLeast)
            << "script " << j.id << ": black behind its first line (scene-" << j.id << ".png)";
        EXPECT_GE(j.band, kLitAtLeast) << "script " << j.id << ": no dialogue band under its first line";
    }
}

} // namespace
