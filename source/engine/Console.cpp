/*
 * Streamed text gathers in a pending buffer, is cut into lines at each flush, and every line goes
 * to the list, the trace and, while one is open, the log file. Typed characters take another path:
 * HandleInput builds the input line, Enter passes it to Execute, which splits off the command
 * word, and RunCommand acts on it. Most answers return through Reply into the same line list.
 * Update moves the slide height that Render draws by, so opening or closing the panel shows as
 * movement over later frames.
 */
#include "engine/Console.h"

#include "engine/AppGlobals.h"
#include "engine/ConsoleScriptRunner.h"
#include "engine/Error.h"
#include "engine/Font.h"
#include "engine/Model.h"
#include "engine/Sprite.h"
#include "engine/StateIds.h"
#include "engine/TextFile.h"
#include "engine/Timer.h"
#include "engine/Utility.h"

#include "engine/Random.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/Trace.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sstream>

namespace {
C_Console* g_console = nullptr;

// The panel shows this many lines; older ones are dropped.
constexpr size_t kPanelLines = 15;
// How fast the panel slides, in pixels per second.
constexpr double kSlideSpeed = 700.0;
constexpr int kTextX = 13;
constexpr uint32_t kInputColour = 0xFFFFFFFF;
constexpr uint32_t kLineColour = 0xFF00FF00;
constexpr double kPi = 3.14159265358979323846;

const char* OnOff(uint8_t value)
{
    return value ? "1" : "0";
}
} // namespace

C_Console::C_Console()
{
    // A second console is refused before anything is built, so the first stays registered.
    if (g_console) throw Error("C_Console created twice");
    font = std::make_unique<C_Font>("KV_TERMINAL", 8);
    panelHeight = font->GetLineHeight() * static_cast<int>(kPanelLines);
    // The command line is the system's (UTF-8); the console shows text of the game's own (CP950).
    PushLine("Please Enter [ Run XXXX ] for running the Test: " + plat::Utf8ToCp950(g_CommandLine) + "'");
    // Only a whole console is seen by the rest of the game: one whose font failed never was.
    g_console = this;
}

C_Console::~C_Console()
{
    log.reset();
    if (g_console == this) g_console = nullptr;
}

C_Console* C_Console::GetInstance()
{
    return g_console;
}

// A null pointer adds nothing, so callers may stream an optional C string.
C_Console& C_Console::operator<<(const char* text)
{
    AppendText(text ? text : "");
    return *this;
}

C_Console& C_Console::operator<<(const std::string& text)
{
    AppendText(text);
    return *this;
}

C_Console& C_Console::operator<<(int value)
{
    AppendInt(value);
    return *this;
}

C_Console& C_Console::operator<<(unsigned value)
{
    AppendText(std::to_string(value));
    return *this;
}

C_Console& C_Console::operator<<(long value)
{
    AppendText(std::to_string(value));
    return *this;
}

// Uses the stream's default format of six significant digits, so 3.14159265 is shown as "3.14159"
// and 1234567.0 as "1.23457e+06"; std::to_string would print six decimals instead.
C_Console& C_Console::operator<<(double value)
{
    std::ostringstream text;
    text << value;
    AppendText(text.str());
    return *this;
}

// Lets `console << C_Console::endl` work: the function is called with this console, and what it
// returns carries on the chain.
C_Console& C_Console::operator<<(C_Console& (*manipulator)(C_Console&))
{
    return manipulator(*this);
}

C_Console& C_Console::endl(C_Console& console)
{
    console.Flush();
    return console;
}

void C_Console::AppendText(const std::string& text)
{
    pending += text;
}

void C_Console::AppendInt(int value)
{
    pending += std::to_string(value);
}

void C_Console::Flush()
{
    // `start` is the first character not yet put in a line. "a\nb" gives the lines "a" and "b",
    // "a\n" gives "a" and an empty line, and an empty buffer gives one empty line.
    size_t start = 0;
    for (size_t nl = pending.find('\n'); nl != std::string::npos; nl = pending.find('\n', start)) {
        PushLine(pending.substr(start, nl - start));
        start = nl + 1;
    }
    PushLine(pending.substr(start));
    pending.clear();
}

void C_Console::Update()
{
    while (lines.size() > kPanelLines) lines.pop_back();

    C_Timer* timer = C_Timer::Get();
    // Without a timer no time passes, so the panel slides no further; only the toggle effect still
    // moves it.
    const double seconds = timer ? timer->GetFrameSeconds() : 0.0;
    if (effect == 2) {
        // The toggle effect has no slide: the panel jumps to its full height or to nothing.
        slide = open ? panelHeight : 0.0;
    } else if (open && slide < panelHeight) {
        // The step follows the frame's length, 14 pixels for a frame of 0.02 s, and is cut off at
        // the full height so the panel never overshoots.
        slide = std::min<double>(slide + seconds * kSlideSpeed, panelHeight);
    } else if (!open && slide > 0) {
        slide = std::max(slide - seconds * kSlideSpeed, 0.0);
    }

    // While the game is not drawn, the frame rate becomes a line four times a second.
    if (showFps && noRender && timer && timer->CrossedInterval(0.25, 0)) {
        // Text streamed earlier but not yet ended comes out at the start of this line, as both
        // share the pending buffer.
        AppendText(FrameRateText());
        Flush();
    }
}

void C_Console::HandleInput(std::string_view typed)
{
    // Tested once per call: if a command closes the panel, the characters left in this batch are
    // still handled.
    if (!open) return;
    for (const char c : typed) {
        if (c == 8) {
            if (!input.empty()) input.pop_back();
        } else if (c == 13) {
            // Execute may leave its reply in the input, so the input is emptied afterwards and the
            // next command starts clean.
            Execute();
            input.clear();
        } else if (c == 27) {
            input.clear();
        } else {
            input += c;
        }
    }
}

void C_Console::Render()
{
    if (open || slide > 0) {
        const int lineHeight = font->GetLineHeight();
        // The input line sits just below the panel's lower edge, a fifth of a line height down,
        // and moves with it.
        font->Render(input, kTextX, slide + static_cast<int>(lineHeight * 0.2), kInputColour, 1.0, 1.0,
                     C_GlyphFont::kFiltered);
        // With the translate effect the lines move down with the panel; otherwise they stay and
        // are uncovered from the top.
        int y = effect == 0 ? static_cast<int>(slide) - panelHeight : 0;
        for (auto line = lines.rbegin(); line != lines.rend(); ++line, y += lineHeight) {
            if (y > slide - lineHeight) break;
            font->Render(*line, kTextX, y, kLineColour, 1.0, 1.0, C_GlyphFont::kFiltered);
        }
    }
    // Drawn after the panel, and also while the panel is closed.
    if (showGrid) RenderGrid();
}

void C_Console::Execute()
{
    auto pushPrompt = [this] { PushLine("> "); };
    if (input.empty()) {
        pushPrompt();
        return;
    }
    // The tab that opens the panel is typed into the input as well, so leading white space must go
    // before the word is cut off. The cast keeps bytes above 127 valid for isspace.
    size_t blanks = 0;
    while (blanks < input.size() && std::isspace(static_cast<unsigned char>(input[blanks]))) ++blanks;
    input.erase(0, blanks);
    if (input.empty()) {
        pushPrompt();
        return;
    }
    // "srand 42" gives the word "srand" and the argument 42. A trailing space alone already counts
    // as having an argument.
    const std::string word = input.substr(0, input.find(' '));
    const bool hasArgument = input != word;
    const int argument = hasArgument ? StringToInt(input.substr(std::min(word.size() + 1, input.size()))) : 0;
    try {
        RunCommand(word, hasArgument, argument);
    } catch (const Error& error) {
        // A command that throws Error ends here, not in the frame loop: logging stops, the error
        // is shown, and the input is echoed to the list.
        CloseLog();
        error.ShowNonFatal();
        PushLine("> " + input);
    }
}

void C_Console::Reply(const std::string& reply)
{
    input = reply;
    PushLine("> " + input);
}

void C_Console::CloseLog()
{
    log.reset();
}

void C_Console::RunCommand(const std::string& word, bool hasArgument, int argument)
{
    // Flips the flag and returns its new value, so the reply tells the state after the change.
    auto toggle = [](uint8_t& flag) { return flag = flag ? 0 : 1; };
    if (word == "quit" || word == "exit") {
        RequestQuit();
    } else if (word == "clear") {
        // Sends no reply, which would put a line back into the emptied list.
        lines.clear();
    } else if (word == "mouse") {
        Reply(toggle(showMouse) ? "Mouse Coordinates Turned On" : "Mouse Coordinates Turned Off");
    } else if (word == "joystick") {
        Reply(toggle(showJoystick) ? "Joystick Coordinates Turned On" : "Joystick Coordinates Turned Off");
    } else if (word == "fps") {
        Reply(toggle(showFps) ? "FPS Turned On" : "FPS Turned Off");
    } else if (word == "pause") {
        Reply(toggle(g_PauseFlag) ? "Game Paused (Type Pause again to play)" : "Game On!");
    } else if (word == "log") {
        if (log) {
            // Closed before the reply, so the closing message is not in the file; the opening
            // message, in turn, is the first line logged.
            CloseLog();
            Reply("Log file closed");
        } else {
            // The file becomes the log only once it is open. A failed open throws to Execute and
            // leaves the console without a log.
            auto file = std::make_unique<C_TextFile>();
            if (!file->Open(plat::PlayerPath(kLogFileName), true)) {
                throw Error(std::string("C_Console::Execute(): Could not open ") + kLogFileName + " (" +
                                plat::Utf8ToCp950(file->GetFailure()) + ")",
                            __FILE__, __LINE__);
            }
            log = std::move(file);
            Reply(std::string("Logging console to file: ") + kLogFileName);
        }
    } else if (word == "srand") {
        const int seed = hasArgument ? argument : 1;
        plat::Srand(static_cast<uint32_t>(seed));
        Reply("Called srand(" + std::to_string(seed) + ")");
    } else if (word == "alpha") {
        // An argument wraps at 256, so 300 becomes 44; only the bare command gives 256 itself.
        alpha = hasArgument ? argument % 256 : 256;
        Reply("New alpha value: " + std::to_string(alpha));
    } else if (word == "norender") {
        Reply(std::string("noRender set to: ") + OnOff(toggle(noRender)));
    } else if (word == "test") {
        Reply(std::string("showTest set to: ") + OnOff(toggle(showTest)));
    } else if (word == "grid") {
        Reply(std::string("showGrid set to: ") + OnOff(toggle(showGrid)));
    } else if (word == "gridcolor") {
        Reply(std::string("whiteGrid set to: ") + OnOff(toggle(whiteGrid)));
    } else if (word == "gridrotate") {
        // Steps through four quarter turns, 0 to 3, then back to 0.
        rotateGrid = (rotateGrid + 1) % 4;
        Reply("rotateGrid set to: " + std::to_string(rotateGrid));
    } else if (word == "consoleeffect") {
        effect = (effect + 1) % 3;
        static const char* const kEffects[] = {"Console translate effect.", "Console wipe effect.",
                                               "Console toggle effect."};
        Reply(kEffects[effect]);
    } else if (word == "run") {
        RunScript(hasArgument ? argument : 0);
    } else {
        Reply("Unknown Command: \"" + input + "\" ?");
    }
}

void C_Console::PushLine(const std::string& line)
{
    // The list may exceed the panel's lines until the next Update drops the oldest.
    lines.push_front(line);
    plat::Trace("console", line);
    if (!log) return;
    // A log that cannot be written is closed and said once; the console and the game go on.
    try {
        log->PutLine(line);
    } catch (const Error&) {
        // The error number is saved first, since closing the file may change it. The log must be
        // gone before PushLine is called again: that call then returns before the write, so the
        // recursion ends after one level.
        const int error = errno;
        log.reset();
        PushLine(std::string(kLogFileName) + ": not written (" + std::strerror(error) +
                 "), the log is closed");
    }
}

void C_Console::RequestQuit()
{
    if (C_Model* model = C_Model::GetInstance()) model->ChangeState(kStateQuit);
}

void C_Console::RunScript(int id)
{
    C_ConsoleScriptRunner* runner = C_ConsoleScriptRunner::Get();
    if (!runner || !runner->RunScript(id)) {
        // Reached when no runner is installed or when the runner refuses the script.
        Reply("Run " + std::to_string(id) + ": scripts run only in the game (state 5)");
        return;
    }
    // The panel closes once the script has started, so it slides away from the stage.
    open = 0;
}

void C_Console::RenderGrid()
{
    // Loaded at the first drawing and kept, so switching the grid off and on does not load it
    // again.
    if (!grid) grid = std::make_unique<C_Sprite>("grid.png", 0);
    const C_Vector2 at{0, 0};
    const C_Vector2 centre{0, static_cast<double>(grid->GetFrameHeight())};
    // Quarter turns in radians: a rotateGrid of 2 gives pi, half a turn.
    const double angle = rotateGrid * kPi / 2;
    const C_Vector2 scale{1, 1};
    grid->Render(&at, &centre, &angle, &scale, whiteGrid ? 0xFFFFFFFF : 0xFF000000);
}

std::string C_Console::FrameRateText()
{
    return g_FrameRateText;
}
