/*
 * Types commands into the console and compares its lines, newest first, with the expected replies.
 * Further tests follow the log file through normal and failing writes, measure the sliding panel
 * and the lines drawn on it, and check the commands that depend on the game's state. Typing has an
 * effect only on an open console, so the tests open it first. Time is virtual: a test advances the
 * clock, then updates the timer, then the console. The pause flag, the installed timer, the state
 * factories and the frame-rate text are shared by the whole process, so a test that changes them
 * puts them back.
 */
#include "engine/Console.h"

#include "engine/Model.h"
#include "engine/Timer.h"

#include "engine/Random.h"
#include "platform/Clock.h"
#include "platform/FileSizeLimit.h"
#include "platform/Render.h"

#include "support/PassRecorder.h"
#include "support/RecordingStates.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

// Runs `line` as typed: the characters, then Enter.
void Type(C_Console& console, const std::string& line)
{
    // The "\r" is what runs the line; without it the text would stay in the input.
    console.HandleInput(line + "\r");
}

std::string ReadFile(const std::string& path)
{
    // Read as binary so that the comparison is byte for byte. A file that cannot be opened gives
    // an empty string.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A fresh working folder for the log file, left again at the end.
class InTempFolder
{
public:
    // The old folder is noted before the constructor body changes it.
    InTempFolder() : m_Old(std::filesystem::current_path())
    {
        m_Dir = std::filesystem::temp_directory_path() /
                ("qv-console-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name is built from the seed and the test's name, so it can come up again, as it does
        // for each round of a loop within one test. Leftovers are cleared first.
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        std::filesystem::current_path(m_Dir);
    }
    ~InTempFolder()
    {
        // Goes back first, so that the process does not stand in a folder that is being removed.
        std::filesystem::current_path(m_Old);
        std::filesystem::remove_all(m_Dir);
    }

private:
    std::filesystem::path m_Old;
    std::filesystem::path m_Dir;
};

} // namespace

TEST(ConsoleCommandsTest, EveryReply)
{
    // The rows run in order on one console, so each toggle depends on the rows before it; fps, for
    // one, goes on, off, on, off. The alpha argument is reduced to its remainder by 256 with the
    // sign kept: 300 gives 44 and -300 gives -44. 99999999999 is one below a multiple of 256 and
    // gives 255, which is also the remainder of the largest int. "Quit" shows that case counts,
    // and "fps now" that a surplus word is ignored.
    const struct
    {
        const char* input;
        const char* line; // the newest line afterwards
    } cases[] = {
        {"  fps", "> FPS Turned On"},
        {"fps", "> FPS Turned Off"},
        {"mouse", "> Mouse Coordinates Turned On"},
        {"mouse", "> Mouse Coordinates Turned Off"},
        {"joystick", "> Joystick Coordinates Turned On"},
        {"joystick", "> Joystick Coordinates Turned Off"},
        {"pause", "> Game Paused (Type Pause again to play)"},
        {"pause", "> Game On!"},
        {"alpha", "> New alpha value: 256"},
        {"alpha 300", "> New alpha value: 44"},
        {"alpha -300", "> New alpha value: -44"},
        {"alpha 99999999999", "> New alpha value: 255"},
        {"norender", "> noRender set to: 1"},
        {"norender", "> noRender set to: 0"},
        {"test", "> showTest set to: 1"},
        {"grid", "> showGrid set to: 1"},
        {"grid", "> showGrid set to: 0"},
        {"gridcolor", "> whiteGrid set to: 0"},
        {"gridrotate", "> rotateGrid set to: 1"},
        {"consoleeffect", "> Console wipe effect."},
        {"consoleeffect", "> Console toggle effect."},
        {"consoleeffect", "> Console translate effect."},
        {"Quit", "> Unknown Command: \"Quit\" ?"},
        {"fps now", "> FPS Turned On"},
        {"", "> "},
        {"   ", "> "},
        {"\tfps", "> FPS Turned Off"},
    };
    C_Console console;
    console.SetOpen(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // The count is taken and checked before Update, which can drop old lines.
        const size_t before = console.GetLines().size();
        Type(console, c.input);
        EXPECT_EQ(console.GetLines().size(), before + 1);
        EXPECT_EQ(console.GetLines().front(), c.line);
        EXPECT_EQ(console.GetInput(), "");
        console.Update();
    }
    // These three switches are back where they began: fps and pause were typed an even number of
    // times, and three consoleeffect commands go once round the three effects.
    EXPECT_FALSE(console.ShowFps());
    EXPECT_EQ(g_PauseFlag, 0);
    EXPECT_EQ(console.GetEffect(), 0);

    Type(console, "clear");
    EXPECT_TRUE(console.GetLines().empty());
}

TEST(ConsoleCommandsTest, SrandSeedsTheGenerator)
{
    C_Console console;
    console.SetOpen(true);
    Type(console, "srand");
    EXPECT_EQ(console.GetLines().front(), "> Called srand(1)");
    // The first value after a seed is checked as well as the reply, so a generator with another
    // sequence fails here.
    EXPECT_EQ(plat::Rand(), 41);
    Type(console, "srand 42");
    EXPECT_EQ(console.GetLines().front(), "> Called srand(42)");
    EXPECT_EQ(plat::Rand(), 175);
    Type(console, "srand "); // a blank after the word: the argument is there, and it is 0
    EXPECT_EQ(console.GetLines().front(), "> Called srand(0)");
}

TEST(ConsoleCommandsTest, TypingEditsTheInputOnlyWhileOpen)
{
    C_Console console;
    console.HandleInput("fps\r");
    EXPECT_FALSE(console.ShowFps());
    EXPECT_EQ(console.GetInput(), "");

    console.SetOpen(true);
    console.HandleInput("\tfpx\b");
    // The tab stays in the input and the backspace takes only the x. Leading blanks are skipped
    // later, when the line is run.
    EXPECT_EQ(console.GetInput(), "\tfp");
    console.HandleInput("\x1B");
    EXPECT_EQ(console.GetInput(), "");
    console.HandleInput("\tfps\r");
    EXPECT_TRUE(console.ShowFps());
}

TEST(ConsoleCommandsTest, LogWritesEveryNewLine)
{
    InTempFolder folder;
    C_Console console;
    console.SetOpen(true);
    Type(console, "log");
    EXPECT_TRUE(console.IsLogging());
    console << "a\nb" << C_Console::endl;
    Type(console, "log");
    EXPECT_FALSE(console.IsLogging());
    EXPECT_EQ(console.GetLines().front(), "> Log file closed");
    // The opening reply is in the file and the closing one is not: the log is opened before its
    // reply is pushed and closed before "Log file closed" is. The file is read only after closing,
    // when everything has been written out.
    EXPECT_EQ(ReadFile(C_Console::kLogFileName), "> Logging console to file: console-log.txt\na\nb\n");

    // Opened again, the file starts empty.
    Type(console, "log");
    Type(console, "log");
    EXPECT_EQ(ReadFile(C_Console::kLogFileName), "> Logging console to file: console-log.txt\n");
}

// A log that cannot be opened as a file of its own is refused at once (nothing waits on a pipe,
// nothing is written through a link), and the console goes on.
TEST(ConsoleCommandsTest, AFailingCommandIsReportedAndTheConsoleGoesOn)
{
    // Each entry puts something other than a plain file under the log's name. The names are
    // relative, so an entry may run only after InTempFolder has changed the folder.
    const std::function<void()> standing[] = {
        [] { std::filesystem::create_directory(C_Console::kLogFileName); },
        [] { ASSERT_EQ(::mkfifo(C_Console::kLogFileName, 0600), 0); }, // no reader: would block
        [] {
            std::ofstream("target") << "kept";
            std::filesystem::create_symlink("target", C_Console::kLogFileName);
        },
    };
    for (const auto& make : standing) {
        InTempFolder folder;
        make();
        C_Console console;
        console.SetOpen(true);
        Type(console, "log");
        EXPECT_FALSE(console.IsLogging());
        // The newest line is the echo of the command itself, not the reply about logging to a
        // file.
        EXPECT_EQ(console.GetLines().front(), "> log");
        Type(console, "fps");
        EXPECT_EQ(console.GetLines().front(), "> FPS Turned On");
        // Only the symlink case makes "target". Its old content shows that the log neither emptied
        // it nor wrote through the link.
        if (std::filesystem::exists("target")) {
            EXPECT_EQ(ReadFile("target"), "kept");
        }
    }
}

// A log that fails while it is written (a full disk, here the file-size limit) is closed and said
// once; the line and the game go on.
TEST(ConsoleCommandsTest, ALogThatCannotBeWrittenIsClosedAndSaidOnce)
{
    InTempFolder folder;
    C_Console console;
    console.SetOpen(true);
    Type(console, "log");
    ASSERT_TRUE(console.IsLogging());
    // Has to come before the limit is lowered: by default, a write past the limit raises SIGXFSZ,
    // which ends the process instead of returning an error.
    plat::LetWritesPastTheSizeLimitFail();
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tiny = old;
    // The reply takes 43 bytes with its line end, so 5 are left, and the next line needs 29. Only
    // the soft limit is lowered, which lets the process raise it again.
    tiny.rlim_cur = 48; // the reply line fits, the next ones do not
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    EXPECT_NO_THROW(console << "a line too many for the disk" << C_Console::endl);
    EXPECT_NO_THROW(console << "and another" << C_Console::endl);
    // Restored before the checks, because ASSERT_GE can leave the test early and the limit holds
    // for the whole process.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(console.IsLogging());
    const auto& lines = console.GetLines();
    ASSERT_GE(lines.size(), 3u);
    // The log was already closed when this line came, so it brought no second notice. The notice
    // stands above the line whose write failed, having been pushed after it.
    EXPECT_EQ(lines[0], "and another");
    EXPECT_EQ(lines[1], "console-log.txt: not written (File too large), the log is closed");
    EXPECT_EQ(lines[2], "a line too many for the disk");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("not written") != std::string::npos; }),
              1);
}

TEST(ConsoleCommandsTest, PanelSlidesAtSevenHundredPixelsASecond)
{
    C_Timer timer;
    C_Timer::Install(&timer);
    // The clock moves first, since the timer measures the step when it is updated.
    auto frame = [&](double seconds) {
        plat::AdvanceVirtualClock(seconds);
        timer.Update();
    };
    C_Console console;
    EXPECT_EQ(console.GetPanelHeight(), 180);
    console.SetOpen(true);
    std::vector<double> slides;
    for (int i = 0; i < 3; ++i) {
        frame(0.1);
        console.Update();
        slides.push_back(console.GetSlide());
    }
    EXPECT_NEAR(slides[0], 70, 1e-6);
    EXPECT_NEAR(slides[1], 140, 1e-6);
    // Three steps of 70 would make 210; the slide stops at the panel's height of 180.
    EXPECT_NEAR(slides[2], 180, 1e-6);
    console.SetOpen(false);
    frame(0.1);
    console.Update();
    EXPECT_NEAR(console.GetSlide(), 110, 1e-6);
    frame(1.0);
    console.Update();
    // 110 - 700 is far below zero, and the slide stops at exactly 0.
    EXPECT_EQ(console.GetSlide(), 0.0);

    // The toggle effect jumps.
    console.SetOpen(true);
    // One input string can hold several commands. A new console starts with the translate effect,
    // so two steps lead past wipe to toggle.
    console.HandleInput("consoleeffect\rconsoleeffect\r");
    // Sliding would move the panel by only 0.7 pixels in this time, so 180 can only come from a
    // jump.
    frame(0.001);
    console.Update();
    EXPECT_EQ(console.GetSlide(), 180.0);
    C_Timer::Install(nullptr);
}

TEST(ConsoleCommandsTest, LinesFollowThePanelOrStayUnderIt)
{
    C_Timer timer;
    C_Timer::Install(&timer);
    C_Console console;
    console.HandleInput("clear\r");                                 // closed: nothing happens
    for (int i = 0; i < 16; ++i) console << "x" << C_Console::endl; // one glyph per line
    console.SetOpen(true);
    plat::AdvanceVirtualClock(1.0);
    timer.Update();
    console.Update(); // 15 lines left, the panel fully down
    {
        PassRecorder log;
        console.Render();
        // Translate: the oldest line at 0, then every 12 pixels, down to 168.
        ASSERT_EQ(log.draws.size(), 15u);
        // With one glyph per line, draw i is line i, counted from the oldest. 15 lines of 12
        // pixels fill the 180 of the panel.
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(log.draws[i].position, (plat::Vec2{13, 12.0f * i}));
            EXPECT_EQ(log.draws[i].colour, 0xFF00FF00u);
        }
    }
    // Wipe, panel at 100: the lines stay at the top and only those at y <= 88 show.
    console.HandleInput("consoleeffect\r");
    console.SetOpen(false);
    // 80 / 700 of a second closes the panel by 80 pixels, from 180 to 100.
    plat::AdvanceVirtualClock(80.0 / 700.0);
    timer.Update();
    console.Update();
    ASSERT_NEAR(console.GetSlide(), 100, 1e-3);
    PassRecorder log;
    console.Render();
    int lines = 0;
    for (const auto& d : log.draws) lines += d.colour == 0xFF00FF00u ? 1 : 0;
    // The lines at 0, 12 and so on to 84 make eight; the next, at 96, is past 88. Counting glyphs
    // still counts lines, because the longer reply to consoleeffect is the newest line and lies in
    // the hidden part.
    EXPECT_EQ(lines, 8);
    EXPECT_EQ(log.draws.back().position.y, 84.0f);
    C_Timer::Install(nullptr);
}

TEST(ConsoleCommandsTest, QuitAsksForTheQuitStateAndRunNeedsTheGame)
{
    // Set before the model is made; the inner block ends the model and the console before the
    // factories are put back.
    C_Model::SetStateFactoriesForTest(RecordingStates());
    {
        C_Console console;
        C_Model model;
        console.SetOpen(true);
        const size_t lines = console.GetLines().size();
        Type(console, "run 12");
        EXPECT_EQ(console.GetLines().front(), "> Run 12: scripts run only in the game (state 5)");
        EXPECT_TRUE(console.IsOpen());
        Type(console, "exit");
        EXPECT_EQ(console.GetLines().size(), lines + 1); // "exit" pushes nothing
        // "exit" only asks for the state; the switch to 7 takes place in the model's next update.
        model.Update();
        EXPECT_EQ(model.GetCurrentStateId(), 7);

        // The frame-rate text: made by the model while the switch is on, a console line four times
        // a second while the game is not drawn.
        Type(console, "fps");
        Type(console, "norender");
        // 20 steps of 0.05 s are one second, so about four echoes are due. The checks allow one
        // more or less, as the second need not begin on an echo.
        for (int i = 0; i < 20; ++i) {
            plat::AdvanceVirtualClock(0.05);
            model.Update();
        }
        EXPECT_EQ(g_FrameRateText.rfind("FPS ", 0), 0u);
        int echoes = 0;
        for (const auto& line : console.GetLines()) echoes += line.rfind("FPS ", 0) == 0 ? 1 : 0;
        EXPECT_GE(echoes, 3);
        EXPECT_LE(echoes, 5);
    }
    C_Model::SetStateFactoriesForTest({});
    g_FrameRateText.clear();
}
