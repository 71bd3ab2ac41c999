#include "engine/WindowProc.h"

#include "engine/AppGlobals.h"
#include "engine/Console.h"
#include "engine/GameFrame.h"
#include "platform/Text.h"

#include <cstring>
#include <utility>

namespace {
std::function<void(unsigned char)> g_charReceiver;
std::function<void(bool)> g_activationReceiver;
std::function<bool()> g_closeReceiver;

// Printable in the C library's "C" locale.
bool IsPrintable(unsigned char c)
{
    return c >= 0x20 && c < 0x7F;
}

// The input method's result keeps at most two Big5 characters.
constexpr size_t kMaxTypedBytes = 4;

void OnChar(unsigned char c, bool synthetic)
{
    C_GameFrame* game = C_GameFrame::Get();
    if (IsPrintable(c) && !synthetic) {
        if (game) {
            game->typedText[0] = static_cast<char>(c);
            game->typedText[1] = '\0';
        }
        // While the console is open it must be typed into: it gets the character as well.
        C_Console* console = C_Console::GetInstance();
        if (console && console->IsOpen() && g_charReceiver) g_charReceiver(c);
        return;
    }
    if (game) {
        if (c == 8 || c == 9) {
            game->typedText[0] = static_cast<char>(c);
            game->typedText[1] = '\0'; // no stale bytes of an earlier text behind it
        }
        if (c == 27) game->escapeFlag = 1;
    }
    if (g_charReceiver) g_charReceiver(c);
}

void OnImeResult(const std::string& text)
{
    C_GameFrame* game = C_GameFrame::Get();
    if (!game) return;
    const size_t n = plat::Big5FitLength(text, kMaxTypedBytes);
    std::memcpy(game->typedText, text.data(), n);
    game->typedText[n] = '\0';
}
} // namespace

void SetCharReceiver(std::function<void(unsigned char c)> receiver)
{
    g_charReceiver = std::move(receiver);
}

void SetActivationReceiver(std::function<void(bool active)> receiver)
{
    g_activationReceiver = std::move(receiver);
}

void SetCloseReceiver(std::function<bool()> receiver)
{
    g_closeReceiver = std::move(receiver);
}

void WndProc(const plat::Message& message)
{
    switch (message.kind) {
    case plat::MessageKind::Close:
        if (g_closeReceiver && g_closeReceiver()) break;
        plat::PostQuit();
        break;
    case plat::MessageKind::Activate:
        g_ActiveFlag = message.active ? 1 : 0;
        if (g_activationReceiver) g_activationReceiver(message.active);
        break;
    case plat::MessageKind::Char:
        OnChar(message.ch, message.synthetic);
        break;
    case plat::MessageKind::ImeResult:
        OnImeResult(message.text);
        break;
    case plat::MessageKind::Quit:
        break; // taken by the loop itself
    }
}
