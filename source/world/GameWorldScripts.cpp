// The world's operations that the event scripts' commands call: the composed message's growth
// and the scripts' developer messages.
#include "engine/Console.h"
#include "world/GameWorld.h"

void C_GameWorld::AppendMessage(const std::string& text)
{
    if (composedMessage.size() >= kMessageLimit) return;
    const size_t room = kMessageLimit - composedMessage.size();
    if (text.size() <= room) {
        composedMessage += text;
        return;
    }
    // Whole characters only: a Big5 lead byte (0x81-0xFE) takes its trail byte with it.
    size_t cut = 0;
    while (cut < room) {
        const auto c = static_cast<uint8_t>(text[cut]);
        const size_t width = (c >= 0x81 && c <= 0xFE && cut + 1 < text.size()) ? 2 : 1;
        if (cut + width > room) break;
        cut += width;
    }
    composedMessage.append(text, 0, cut);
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
