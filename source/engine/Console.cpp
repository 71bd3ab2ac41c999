#include "engine/Console.h"

#include "engine/AppGlobals.h"
#include "engine/Error.h"

#include "platform/Trace.h"

#include <sstream>

namespace {
C_Console* g_console = nullptr;

// The panel shows this many lines; older ones are dropped.
constexpr size_t kPanelLines = 15;
} // namespace

C_Console::C_Console()
{
    if (g_console) throw Error("C_Console created twice");
    g_console = this;
    PushLine("Please Enter [ Run XXXX ] for running the Test: " + g_CommandLine + "'");
}

C_Console::~C_Console()
{
    if (g_console == this) g_console = nullptr;
}

C_Console* C_Console::GetInstance()
{
    return g_console;
}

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

C_Console& C_Console::operator<<(double value)
{
    std::ostringstream text;
    text << value;
    AppendText(text.str());
    return *this;
}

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
}

void C_Console::PushLine(const std::string& line)
{
    lines.push_front(line);
    // (the log file, when one is open, gets the line as well)
    plat::Trace("console", line);
}
