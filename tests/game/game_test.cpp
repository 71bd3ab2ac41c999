#include "RecordingStates.h"
#include "TempDir.h"

#include "board/ScenarioScreens.h"
#include "engine/AppGlobals.h"
#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/ConsoleScriptRunner.h"
#include "engine/Controller.h"
#include "engine/Model.h"
#include "engine/Timer.h"
#include "engine/View.h"
#include "engine/WindowProc.h"
#include "game/Game.h"
#include "game/GameParts.h"

#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Window.h"

#include "Ui/FontDrawer.h"
#include "platform/detail/Seams.h"
#include "world/RecordWriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

class GameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_stateLog.clear();
        g_RenderSkipFlag = 0;
        g_QuitFlag = 0;
        plat::ClearMessages();
        C_Model::SetStateFactoriesForTest(RecordingStates());
    }
    void TearDown() override
    {
        game.reset();
        C_Model::SetStateFactoriesForTest({});
        g_QuitFlag = 0;
        plat::ClearMessages();
    }
    C_RecordingState& Current()
    {
        return *static_cast<C_RecordingState*>(C_Model::GetInstance()->GetCurrentState());
    }
    static void Char(unsigned char c, bool synthetic = false)
    {
        plat::Message m;
        m.kind = plat::MessageKind::Char;
        m.ch = c;
        m.synthetic = synthetic;
        WndProc(m);
    }

    // What the controller received since its last poll.
    static std::string HandedOn() { return C_Controller::GetInstance()->GetTypedChars(); }

    std::unique_ptr<C_Game> game;
};

} // namespace

TEST_F(GameTest, BuildsConsoleAndModelWithTheFirstStateAndTearsThemDown)
{
    game = std::make_unique<C_Game>();
    EXPECT_EQ(C_Game::GetInstance(), game.get());
    EXPECT_EQ(game->archiveFlag, 1);
    ASSERT_NE(C_Console::GetInstance(), nullptr);
    ASSERT_NE(C_Model::GetInstance(), nullptr);
    EXPECT_EQ(C_Model::GetInstance()->GetCurrentStateId(), 2);
    EXPECT_FALSE(plat::IsSystemCursorShown());
    // What the game implements for the folders below it is theirs while the game stands.
    EXPECT_EQ(C_ScenarioScreens::Get(), &GameScenarioScreens());
    EXPECT_EQ(C_ConsoleScriptRunner::Get(), &GameScriptRunner());
    EXPECT_THROW(C_Game second, Error);
    EXPECT_EQ(C_Game::GetInstance(), game.get()); // the refused second one changed nothing
    EXPECT_EQ(C_ScenarioScreens::Get(), &GameScenarioScreens());
    game.reset();
    EXPECT_EQ(C_Game::GetInstance(), nullptr);
    EXPECT_EQ(C_Model::GetInstance(), nullptr);
    EXPECT_EQ(C_Console::GetInstance(), nullptr);
    EXPECT_EQ(C_ScenarioScreens::Get(), nullptr);
    EXPECT_EQ(C_ConsoleScriptRunner::Get(), nullptr);
    EXPECT_EQ(g_stateLog.back(), "delete 2");
}

TEST_F(GameTest, CancelledStartUpMakesNothingAndTearsDownNothing)
{
    g_QuitFlag = 1; // as the view sets it when start-up is cancelled
    game = std::make_unique<C_Game>();
    EXPECT_EQ(C_Console::GetInstance(), nullptr);
    EXPECT_EQ(C_Model::GetInstance(), nullptr);
    game.reset();
    EXPECT_TRUE(g_stateLog.empty());
}

TEST_F(GameTest, FailedStartUpLeavesNoInstanceBehind)
{
    C_Model::SetStateFactoriesForTest({{2, []() -> C_GameState* { throw Error("C_Broken(): no"); }}});
    EXPECT_THROW(game = std::make_unique<C_Game>(), Error);
    EXPECT_EQ(C_Game::GetInstance(), nullptr);
    EXPECT_EQ(C_Model::GetInstance(), nullptr);
    EXPECT_EQ(C_Console::GetInstance(), nullptr);
    EXPECT_EQ(C_Timer::Get(), nullptr);
    EXPECT_EQ(C_ScenarioScreens::Get(), nullptr);
    EXPECT_EQ(C_ConsoleScriptRunner::Get(), nullptr);
}

TEST_F(GameTest, StartedOutsideItsDataFolderItStopsNamingTheArchiveAndTheFolder)
{
    EnteredTempDir elsewhere;
    try {
        C_Game wrongFolder;
        FAIL() << "started without the picture archive";
    } catch (const Error& e) {
        // Before any picture is asked for, so the report is about the archive, not a picture.
        EXPECT_NE(e.GetMessage().find("orv.hst and orv.dat are missing"), std::string::npos)
            << e.GetMessage();
        EXPECT_NE(e.GetMessage().find(elsewhere.Path()), std::string::npos) << e.GetMessage();
    }
    EXPECT_EQ(C_Game::GetInstance(), nullptr);
    EXPECT_EQ(C_View::GetInstance(), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path())) << "the wrong folder was written to";
}

namespace {

// How the process holds the files whose name ends in `suffix`: the access modes (O_RDONLY, O_WRONLY,
// O_RDWR) of every open descriptor of such a file.
std::vector<int> AccessModesOf(const std::string& suffix)
{
    namespace fs = std::filesystem;
    std::vector<int> modes;
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
        const std::string target = fs::read_symlink(fd.path(), ec).string();
        if (ec || target.size() < suffix.size() ||
            target.compare(target.size() - suffix.size(), suffix.size(), suffix))
            continue;
        std::ifstream info("/proc/self/fdinfo/" + fd.path().filename().string());
        std::string key;
        while (info >> key)
            if (key == "flags:") {
                std::string octal;
                info >> octal;
                modes.push_back(static_cast<int>(std::stol(octal, nullptr, 8)) & O_ACCMODE);
            }
    }
    return modes;
}

} // namespace

TEST_F(GameTest, ReadOnlyInstallationStartsAndOnlyReadsTheArchive)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path install = dir / "install";
    fs::create_directory(install);
    for (const char* file : {"orv.hst", "orv.dat"}) fs::copy_file(file, install / file);
    const std::string hstBefore = ReadFileBytes(install / "orv.hst");
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(install / "orv.hst", readOnly);
    fs::permissions(install / "orv.dat", readOnly);
    fs::permissions(install,
                    readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    {
        const fs::path before = fs::current_path();
        fs::current_path(install);
        EXPECT_NO_THROW(game = std::make_unique<C_Game>());
        EXPECT_EQ(AccessModesOf("/orv.hst"), std::vector<int>{O_RDONLY});
        EXPECT_EQ(AccessModesOf("/orv.dat"), std::vector<int>{O_RDONLY});
        game.reset();
        fs::current_path(before);
    }
    fs::permissions(install, fs::perms::owner_all);
    EXPECT_EQ(ReadFileBytes(install / "orv.hst"), hstBefore);
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(install)) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"orv.dat", "orv.hst"}));
}

TEST_F(GameTest, TickSwitchesAfterTheUpdateAndSkipsOnlyThatFrame)
{
    game = std::make_unique<C_Game>();
    Current().request = 3;
    game->Tick();
    EXPECT_EQ(g_stateLog, (std::vector<std::string>{"make 2", "input 2", "update 2", "delete 2", "make 3"}));
    EXPECT_EQ(g_RenderSkipFlag, 0); // the skip was taken by this frame
    game->Tick();
    // The new state runs before it is ever drawn, then the view draws it.
    EXPECT_EQ(g_stateLog, (std::vector<std::string>{"make 2", "input 2", "update 2", "delete 2", "make 3",
                                                    "input 3", "update 3", "draw 3"}));
    EXPECT_EQ(g_RenderSkipFlag, 0);
}

namespace {
// Reads the clock and the console in its update, to show what the model ran before it.
class C_ClockReadingState : public C_GameState
{
public:
    void Update() override
    {
        frameSeconds.push_back(C_Timer::Get()->GetFrameSeconds());
        lineCount.push_back(C_Console::GetInstance()->GetLines().size());
        for (int i = 0; i < 20; ++i) *C_Console::GetInstance() << "x" << C_Console::endl;
    }
    static inline std::vector<double> frameSeconds;
    static inline std::vector<size_t> lineCount;
};
} // namespace

TEST_F(GameTest, TickUpdatesConsoleAndTimerBeforeTheState)
{
    C_Model::SetStateFactoriesForTest({{2, [] { return new C_ClockReadingState; }}});
    game = std::make_unique<C_Game>();
    // The start-up lines (the notes about this test folder's data among them).
    const size_t startUpLines = C_Console::GetInstance()->GetLines().size();
    ASSERT_LT(startUpLines, 15u);
    plat::AdvanceVirtualClock(0.25);
    game->Tick();
    plat::AdvanceVirtualClock(0.5);
    game->Tick();
    // The state sees this frame's duration, and a console already cut to its 15 lines.
    EXPECT_EQ(C_ClockReadingState::frameSeconds, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(C_ClockReadingState::lineCount, (std::vector<size_t>{startUpLines, 15}));
}

TEST_F(GameTest, TypedTextTakesItsTwoRoads)
{
    game = std::make_unique<C_Game>();
    Char('a');
    EXPECT_STREQ(game->typedText, "a");
    EXPECT_EQ(HandedOn(), ""); // a printable key stroke does not reach the controller

    Char(27);
    EXPECT_EQ(game->escapeFlag, 1);
    EXPECT_EQ(HandedOn(), "\x1b");
    EXPECT_STREQ(game->typedText, "a");

    Char(8);
    EXPECT_STREQ(game->typedText, "\b");
    Char(9);
    EXPECT_STREQ(game->typedText, "\t");
    Char('b', true); // a synthetic printable character goes to the controller only
    EXPECT_STREQ(game->typedText, "\t");
    EXPECT_EQ(HandedOn(), "\x1b\b\tb");

    // While the console is open, printable key strokes reach it as well.
    C_Console::GetInstance()->SetOpen(true);
    Char('q');
    EXPECT_STREQ(game->typedText, "q");
    EXPECT_EQ(HandedOn().back(), 'q');
}

TEST_F(GameTest, InputMethodResultKeepsTwoBig5Characters)
{
    game = std::make_unique<C_Game>();
    plat::Message m;
    m.kind = plat::MessageKind::ImeResult;
    m.text = "\xA4\xA4\xA4\xE5\xA4\xE5";
    WndProc(m);
    EXPECT_EQ(std::memcmp(game->typedText, "\xA4\xA4\xA4\xE5\0", 5), 0);
    m.text = "\xA4\xA4";
    WndProc(m);
    EXPECT_STREQ(game->typedText, "\xA4\xA4");
    // A character that does not fit whole is left out rather than cut in two.
    m.text = "?\xA4\xA4\xA4\xE5";
    WndProc(m);
    EXPECT_STREQ(game->typedText, "?\xA4\xA4");
    EXPECT_EQ(HandedOn(), "");
}

TEST_F(GameTest, CloseAsksTheLoopToEndAndActivationSetsTheFlag)
{
    std::vector<bool> acquired;
    SetActivationReceiver([&](bool a) { acquired.push_back(a); });
    plat::Message m;
    m.kind = plat::MessageKind::Activate;
    m.active = false;
    WndProc(m);
    EXPECT_EQ(g_ActiveFlag, 0);
    m.active = true;
    WndProc(m);
    EXPECT_EQ(g_ActiveFlag, 1);
    EXPECT_EQ(acquired, (std::vector<bool>{false, true}));
    SetActivationReceiver(nullptr);

    m.kind = plat::MessageKind::Close;
    WndProc(m);
    plat::Message taken;
    ASSERT_TRUE(plat::PeekMessage(taken));
    EXPECT_EQ(taken.kind, plat::MessageKind::Quit);
}

// The settings file's volumes and text speed reach the managers the game starts with.
TEST_F(GameTest, SettingsFileSetsVolumesAndTextSpeed)
{
    ASSERT_EQ(qvtools::WriteSettingsFile("Tevrin.ini", {"musicvolumn=5", "SoundVolumn=30", "TextSpeed=4"}),
              "");
    game = std::make_unique<C_Game>();
    std::remove("Tevrin.ini");
    EXPECT_EQ(C_AudioManager::GetInstance()->GetMusicVolume(), 50u);
    EXPECT_EQ(C_AudioManager::GetInstance()->GetSoundVolume(), 88u) << "300 is above 100 and ignored";
    EXPECT_FLOAT_EQ(C_FontDrawer::GetInstance()->GetSecondsPerCharacter(), 4 * 0.01f + 0.05f);
}

// The file's volumes are tenths of the manager's 0 to 100: each end of the range is taken, one step
// past either end is ignored and the manager keeps what it had (music 97, sounds 88).
TEST_F(GameTest, SettingsFileVolumesAtAndPastTheEndsOfTheirRange)
{
    struct Case
    {
        const char *music, *sound;
        uint32_t musicVolume, soundVolume;
    };
    const Case cases[] = {
        {"-1", "10", 97, 100},
        {"0", "11", 0, 88},
        {"10", "-1", 100, 88},
        {"11", "0", 97, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(qvtools::WriteSettingsFile("Tevrin.ini", {std::string("MusicVolumn=") + c.music,
                                                            std::string("SoundVolumn=") + c.sound}),
                  "");
        game = std::make_unique<C_Game>();
        std::remove("Tevrin.ini");
        EXPECT_EQ(C_AudioManager::GetInstance()->GetMusicVolume(), c.musicVolume) << c.music;
        EXPECT_EQ(C_AudioManager::GetInstance()->GetSoundVolume(), c.soundVolume) << c.sound;
        game.reset();
    }
}

// The kept value the adjust page changes and writes is what the parts took from the file: what
// the game once read back from them after a step (the audio manager, the font drawer, the walk
// setting the board starts with), for records in, at and past the ends of each part's range.
TEST_F(GameTest, TheKeptSettingsAreWhatThePartsTookFromTheFile)
{
    const std::vector<std::vector<std::string>> files = {
        {},
        {"MusicVolumn=-1", "SoundVolumn=10", "TextSpeedLevel=1", "WalkSpeedLevel=10"},
        {"MusicVolumn=0", "SoundVolumn=11", "TextSpeedLevel=10", "WalkSpeedLevel=1"},
        {"MusicVolumn=11", "SoundVolumn=0", "TextSpeedLevel=0", "WalkSpeedLevel=0"},
        {"MusicVolume=100", "SoundVolume=0", "TextSpeedLevel=37", "WalkSpeedLevel=11"},
        {"MusicVolume=101", "SoundVolume=-1", "TextSpeedLevel=-3", "WalkSpeedLevel=-1"},
        // The own keys count only while their partners agree.
        {"MusicVolumn=8", "MusicVolume=77", "SoundVolumn=7", "SoundVolume=73", "TextSpeed=2",
         "TextSpeedLevel=8", "WalkSpeed=3", "WalkSpeedLevel=4"},
        {"MusicVolume=64", "SoundVolume=1000", "TextSpeed=6", "TextSpeedLevel=4", "WalkSpeed=9",
         "WalkSpeedLevel=9"},
    };
    for (const auto& records : files) {
        ASSERT_EQ(qvtools::WriteSettingsFile("Tevrin.ini", records), "");
        game = std::make_unique<C_Game>();
        std::remove("Tevrin.ini");
        const std::string what = records.empty() ? "no file records" : records.front() + "...";
        const S_KeptValues& kept = game->kept.Values();
        EXPECT_EQ(kept.musicVolume, static_cast<int>(C_AudioManager::GetInstance()->GetMusicVolume()))
            << what;
        EXPECT_EQ(kept.soundVolume, static_cast<int>(C_AudioManager::GetInstance()->GetSoundVolume()))
            << what;
        EXPECT_EQ(kept.textSpeedLevel, C_FontDrawer::GetInstance()->GetTextSpeedLevel()) << what;
        EXPECT_EQ(kept.walkSpeedSetting, game->walkSpeedSetting) << what;
        game.reset();
    }
}
