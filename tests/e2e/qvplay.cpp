// qvplay: runs the real game on the headless platform, driven by a script of input events, and
// records what happens in a trace file.
//   qvplay --data DIR [--save-dir DIR] [--frames N] [--step SECONDS] [--seed N] [--input FILE]
//          [--shot FRAME:FILE]... [--trace FILE] [--until-request N] [--load FILE] [--save FILE]
//          [--world FILE] [--new-game PLAYERS] [--script ID]
// --script ID plays the event script ID alone on the in-game state's stage of a new game (--new-game,
// else "hc"), as the console's "run" starts one, once the board's own opening scripts are cleared.
// The data folder and the player's folder follow the game's own rules (--data and --save-dir as the
// game takes them).
// Exit code: the game's own (0 after a normal end, 1 after a fatal report or when no folder holds
// the game's data); 2 for a bad command line or input script, for a screenshot that could not be
// written (its frame never came, or the file cannot be written), for a world summary that could not
// be written, for a --script the world has no script of, for a --save that failed and for a save written in
// the run (--save, or a slot of the system menu) that the game's loader would refuse. --help prints the usage
// and exits 0.
#include "InputScript.h"
#include "NewGame.h"
#include "WorldSummary.h"

#include "board/Scenario.h"
#include "engine/ConsoleScriptRunner.h"
#include "engine/Model.h"
#include "engine/StateIds.h"
#include "game/Game.h"
#include "game/MainLoop.h"
#include "world/GameWorld.h"

#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/FrameHooks.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "platform/Render.h"
#include "platform/Trace.h"
#include "platform/Window.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options
{
    std::string data;    // the data folder (empty: as the game finds it)
    std::string saveDir; // the player's folder (empty: as the game works it out)
    std::optional<long> frames;
    double step = 1.0 / 60.0;
    std::optional<uint32_t> seed;
    std::string input;
    std::string trace;
    struct Shot
    {
        long frame = 0;
        std::string file;
        plat::Image image; // the last frame presented in `frame`
    };
    std::vector<Shot> shots;
    // ---- saves ----
    std::string load;                 // a save to start from
    std::string save;                 // where the play-through is saved at the end
    std::optional<long> untilRequest; // the run ends after the frame that requests this state
    std::string world;                // where the summary of the world is written at the end
    // ---- new game ----
    std::optional<NewGamePlayers> newGame;
    // ---- end of new game ----
    std::optional<long> script; // the event script played alone on the stage
};

const char kUsage[] =
    "usage: qvplay --data DIR [--save-dir DIR] [--frames N] [--step SECONDS] [--seed N] [--input FILE] "
    "[--shot FRAME:FILE]... [--trace FILE] [--until-request N] [--load FILE] [--save FILE] "
    "[--world FILE] [--new-game PLAYERS] [--script ID]\n"
    "  --script ID  plays the event script ID (the number of the flag that starts it) alone on the\n"
    "               stage of a new game (--new-game, else hc), as the console's \"run ID\" does\n";

int Usage(const std::string& why)
{
    std::cerr << "qvplay: " << why << "\n" << kUsage;
    return 2;
}

bool ParseNumber(const std::string& text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

bool ParseInteger(const std::string& text, long& out)
{
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0' && errno != ERANGE;
}

// A frame number the loop's frame counter reaches (0 is the time before the first frame).
bool ParseFrame(const std::string& text, long& out)
{
    return ParseInteger(text, out) && out >= 0 && out <= InputScript::kLastFrame;
}

// Paths given on the command line are relative to where qvplay was started, not to the data folder.
std::string Absolute(const std::string& path)
{
    return path.empty() ? path : std::filesystem::absolute(path).string();
}

// One trace line: line breaks inside the text are written as "\n" so that each event is one line.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : plat::Cp950ToUtf8(text)) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// --script: the in-game state's first frame queues the board's own opening scripts; on the next
// they are cleared from the queue and the stage put away, as a fresh board leaves them, and the
// script starts there. A world without the script ends the run.
class ScriptPlayer
{
public:
    explicit ScriptPlayer(std::optional<long> id) : id(id) {}

    void BeforeFrame()
    {
        if (!id || phase == Phase::kDone) return;
        C_Model* model = C_Model::GetInstance();
        C_Scenario* scenario = C_Scenario::GetInstance();
        C_GameWorld* world = C_GameWorld::GetInstance();
        if (!model || !scenario || !world || model->GetCurrentStateId() != kStateBoard) return;
        if (phase == Phase::kWaiting) {
            phase = Phase::kStart;
            return;
        }
        phase = Phase::kDone;
        const int script = static_cast<int>(*id);
        if (!world->FindDrama(script))
            return Fail("the world has no event script " + std::to_string(script) + " (Flags.dat)");
        world->runQueue.clear();
        scenario->SetMode(C_Scenario::kBoard, 0);
        C_ConsoleScriptRunner* runner = C_ConsoleScriptRunner::Get();
        if (!runner || !runner->RunScript(script))
            return Fail("the stage could not start event script " + std::to_string(script));
    }
    bool Played() const { return !failed; }

private:
    enum class Phase
    {
        kWaiting,
        kStart,
        kDone
    };
    void Fail(const std::string& why)
    {
        std::cerr << "qvplay: " << why << "\n";
        failed = true;
        plat::PostQuit();
    }

    std::optional<long> id;
    Phase phase = Phase::kWaiting;
    bool failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= argc) return Usage("missing value after " + arg);
        const std::string value = argv[++i];
        long integer = 0;
        if (arg == "--data")
            options.data = value;
        else if (arg == "--save-dir")
            options.saveDir = value;
        else if (arg == "--frames") {
            if (!ParseFrame(value, integer)) return Usage("bad frame count " + value);
            options.frames = integer;
        } else if (arg == "--step") {
            if (!ParseNumber(value, options.step) || !std::isfinite(options.step) || options.step <= 0)
                return Usage("bad step " + value + " (a positive number of seconds)");
        } else if (arg == "--seed") {
            if (!ParseInteger(value, integer)) return Usage("bad seed " + value);
            options.seed = static_cast<uint32_t>(integer);
        } else if (arg == "--input")
            options.input = Absolute(value);
        else if (arg == "--trace")
            options.trace = Absolute(value);
        else if (arg == "--shot") {
            const size_t colon = value.find(':');
            if (colon == std::string::npos || !ParseFrame(value.substr(0, colon), integer) ||
                colon + 1 == value.size())
                return Usage("bad shot " + value + " (FRAME:FILE)");
            options.shots.push_back({integer, Absolute(value.substr(colon + 1)), {}});
        } else if (arg == "--load")
            options.load = Absolute(value);
        else if (arg == "--save")
            options.save = Absolute(value);
        else if (arg == "--until-request") {
            if (!ParseInteger(value, integer)) return Usage("bad state " + value);
            options.untilRequest = integer;
        } else if (arg == "--world")
            options.world = Absolute(value);
        // ---- new game ----
        else if (arg == "--new-game") {
            NewGamePlayers players;
            std::string why;
            if (!ParseNewGamePlayers(value, players, why)) return Usage(why);
            options.newGame = players;
        }
        // ---- end of new game ----
        else if (arg == "--script") {
            if (!ParseInteger(value, integer) || integer < 0 || integer > INT_MAX)
                return Usage("bad script ID " + value + " (the number of the flag that starts it)");
            options.script = integer;
        } else
            return Usage("unknown option " + arg);
    }

    if (options.script && !options.load.empty())
        return Usage("--script plays from a new game, not from --load");
    if (options.script && !options.newGame) {
        std::string why;
        ParseNewGamePlayers("hc", options.newGame.emplace(), why);
    }

    plat::SetHeadless(true);

    InputScript script;
    if (!options.input.empty()) {
        std::string error;
        if (!script.Load(options.input, error)) {
            std::cerr << "qvplay: " << error << "\n";
            return 2;
        }
    }

    std::ofstream trace;
    if (!options.trace.empty()) {
        trace.open(options.trace, std::ios::binary | std::ios::trunc);
        if (!trace) {
            std::cerr << "qvplay: cannot write " << options.trace << "\n";
            return 2;
        }
    }
    // The trace also tells when the state --until-request names is asked for.
    const std::string awaitedRequest = options.untilRequest ? std::to_string(*options.untilRequest) : "";
    bool requestSeen = false;
    if (trace.is_open() || options.untilRequest)
        plat::SetTraceSink([&](const char* kind, const std::string& text) {
            // Line by line, so that a run watched from outside (or one that dies) shows how far it got.
            if (trace.is_open())
                trace << plat::CurrentFrame() << ' ' << kind << ' ' << Escaped(text) << '\n' << std::flush;
            if (!awaitedRequest.empty() && text == awaitedRequest && std::string_view(kind) == "request")
                requestSeen = true;
        });

    const double step = options.step;
    // ---- saves ----
    // --load: before the first frame the world is loaded from the file, as a load from the title
    // loads it, and the in-game state takes it over. --save: at the
    // end, a play-through (the in-game state, or a loaded world) is saved as the system menu saves.
    bool loaded = false;
    const auto loadSave = [&options, &loaded](int frame) {
        if (frame == 1 && !options.load.empty())
            if (C_Game* game = C_Game::GetInstance()) loaded = game->Load(options.load) == 1;
        // Then into the game as the title goes there after a load: flag 4, the world marked as
        // loaded, the in-game state (which takes the board from the save).
        if (frame == 1 && loaded) {
            C_Game* game = C_Game::GetInstance();
            game->SetFlag(4, 1, 0);
            game->duelOpponent = 512;
            if (C_Model* model = C_Model::GetInstance()) model->ChangeState(kStateBoard);
        }
    };
    bool worldWritten = true;
    // Every save the run writes must load again: each one is judged by the loader's own checks.
    const auto runStart = std::filesystem::file_time_type::clock::now();
    bool savesLoad = true;
    const auto checkSaves = [&options, runStart, &savesLoad](const C_Game& game) {
        const auto writtenNow = [runStart](const std::filesystem::path& path) {
            std::error_code ec;
            return std::filesystem::is_regular_file(path, ec) &&
                   std::filesystem::last_write_time(path, ec) >= runStart;
        };
        std::vector<std::string> written;
        if (!options.save.empty() && writtenNow(options.save)) written.push_back(options.save);
        std::error_code ec;
        // The slots of the player's folder, which the run enters the data folder to find.
        for (const auto& entry :
             std::filesystem::directory_iterator(plat::ResolvePath(plat::PlayerPath("Saves")), ec))
            if (entry.path().extension() == ".sav" && writtenNow(entry.path()))
                written.push_back(entry.path().string());
        for (const std::string& path : written) {
            const std::string why = game.CheckSaveFile(path);
            if (why.empty()) continue;
            std::cerr << "qvplay: the save " << path << " written in this run would not load: " << why
                      << "\n";
            savesLoad = false;
        }
    };
    bool saved = true;
    const auto saveAtEnd = [&options, &loaded, &worldWritten, &checkSaves, &saved] {
        C_Game* game = C_Game::GetInstance();
        const C_Model* model = C_Model::GetInstance();
        const bool playing = loaded || (model && model->GetCurrentStateId() == kStateBoard);
        if (game && playing && !options.save.empty() && !game->SaveGameFile(options.save)) {
            std::cerr << "qvplay: the play-through could not be saved to " << options.save << "\n";
            saved = false;
        }
        if (game) checkSaves(*game);
        // --world: the world as the run leaves it, whether or not a play-through is running.
        if (game && !options.world.empty()) {
            std::ofstream out(options.world, std::ios::binary | std::ios::trunc);
            out << DescribeWorld(*game);
            out.close();
            worldWritten = static_cast<bool>(out);
        }
    };
    // ---- end of saves ----
    ScriptPlayer scriptPlayer(options.script);
    plat::SetBeforeFrameHook([&script, step, loadSave, &scriptPlayer](int frame) {
        plat::AdvanceVirtualClock(step);
        script.Deliver(frame);
        loadSave(frame);
        scriptPlayer.BeforeFrame();
    });
    const std::optional<long> frames = options.frames;
    plat::SetAfterFrameHook([frames, &requestSeen](int frame) {
        if ((frames && frame >= *frames) || requestSeen) plat::PostQuit();
    });
    if (frames && *frames == 0) plat::PostQuit();

    // Screenshots: the last frame presented in each asked-for frame (0: during start-up).
    std::vector<Options::Shot>& shots = options.shots;
    plat::SetAfterPresentHook([&shots](int frame) {
        for (Options::Shot& shot : shots)
            if (shot.frame == frame) plat::ReadFrame(shot.image);
    });

    // ---- new game: the play-through starts in the in-game state, as the setup leaves it ----
    if (options.newGame) {
        const NewGamePlayers players = *options.newGame;
        C_Model::SetFirstStateForRun(kStateBoard, [players] {
            if (C_Game* game = C_Game::GetInstance()) StartNewGame(*game, players);
        });
    }
    // ---- end of new game ----

    RunOptions run;
    run.dataFolder = options.data;
    run.saveFolder = options.saveDir;
    run.seed = options.seed;
    run.beforeTeardown = saveAtEnd;
    int code = RunGame(run);
    plat::SetAfterPresentHook({});
    bool shotsWritten = true;
    for (const Options::Shot& shot : shots) {
        if (shot.image.pixels.empty()) {
            std::cerr << "qvplay: nothing was presented in frame " << shot.frame << " for " << shot.file
                      << "\n";
            shotsWritten = false;
        } else if (!plat::WritePng(shot.file, shot.image)) {
            std::cerr << "qvplay: " << plat::LastRenderError() << "\n";
            shotsWritten = false;
        }
    }
    // A run that ended normally but could not give every screenshot asked for has failed; a fatal
    // report keeps its own code.
    if (!worldWritten) std::cerr << "qvplay: cannot write " << options.world << "\n";
    if (code == 0 && (!shotsWritten || !worldWritten || !savesLoad || !saved || !scriptPlayer.Played()))
        code = 2;
    plat::SetTraceSink(nullptr);
    trace.close();
    return code;
}
