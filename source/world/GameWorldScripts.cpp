// The world's operations that the event scripts' commands call: the composed message's growth
// and the scripts' developer messages.
#include "engine/Console.h"
#include "platform/Text.h"
#include "world/GameWorld.h"

void C_GameWorld::AppendMessage(const std::string& text)
{
    if (composedMessage.size() >= kMessageLimit) return;
    // Whole characters only: a lone lead byte would take the first byte of the next text as its own.
    composedMessage.append(text, 0, plat::Big5FitLength(text, kMessageLimit - composedMessage.size()));
}

void C_GameWorld::LogScript(const std::string& line)
{
    scriptLog.push_back(line);
    while (scriptLog.size() > kScriptLogLines) scriptLog.pop_front();
}

void C_GameWorld::WarnScript(const std::string& line)
{
    LogScript(line);
    if (C_Console* console = C_Console::GetInstance()) *console << line << C_Console::endl;
}
