/*
 * Shows a message to the player and returns the answer, trying in turn an installed handler,
 * stderr when headless, and an SDL box. If the box fails, the text goes to the system log and
 * stderr, and a default answer keeps the caller going.
 */
#include "platform/MessageBox.h"
#include "platform/Encoding.h"
#include "platform/Headless.h"
#include "platform/Trace.h"
#include "platform/Words.h"
#include "platform/detail/Seams.h"
#include "platform/sdl/SdlMain.h"

#include <syslog.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace plat {

namespace {
BoxHandler g_handler;

// The answer when nobody can be asked: a question counts as refused.
BoxAnswer DefaultAnswer(BoxStyle style)
{
    return style == BoxStyle::StopOk ? BoxAnswer::Ok : BoxAnswer::No;
}

BoxAnswer ToStderr(const std::string& text, const std::string& caption, BoxStyle style)
{
    std::fprintf(stderr, "%s: %s\n", Cp950ToUtf8(caption).c_str(), Cp950ToUtf8(text).c_str());
    std::fflush(stderr);
    return DefaultAnswer(style);
}

// A box the system could not show, in a game started from the desktop: nobody reads its stderr,
// so the words go to the system log as well, where a failed start from the menu can be found.
void ToSystemLog(const std::string& text)
{
    // On a terminal the words ToStderr prints can be read, so the log is skipped.
    if (isatty(STDERR_FILENO)) return;
    openlog("quorvane", LOG_PID, LOG_USER);
    // The text goes through "%s" so that a percent sign in it is not taken as a format.
    syslog(LOG_USER | LOG_ERR, "%s", Cp950ToUtf8(text).c_str());
    closelog();
}
} // namespace

void SetMessageBoxHandler(BoxHandler handler)
{
    g_handler = std::move(handler);
}

BoxAnswer ShowMessageBox(const std::string& text, const std::string& caption, BoxStyle style)
{
    // Traced before the way is chosen, so boxes that a handler answers are recorded too.
    Trace("box", text);
    if (g_handler) return g_handler(text, caption, style);
    if (IsHeadless()) return ToStderr(text, caption, style);

    // Kept in locals because the SDL structures hold bare pointers, which must last until the box
    // closes.
    const std::string utf8Text = Cp950ToUtf8(text);
    const std::string utf8Caption = Cp950ToUtf8(caption);
    const std::string ok = PlayerWord("OK"), yes = PlayerWord("Yes"), no = PlayerWord("No");
    const SDL_MessageBoxButtonData okButton[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, ok.c_str()}};
    const SDL_MessageBoxButtonData yesNoButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, no.c_str()},
    };
    SDL_MessageBoxData data{};
    data.flags = style == BoxStyle::QuestionYesNo ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR;
    data.window = sdl::MainWindow();
    data.title = utf8Caption.c_str();
    data.message = utf8Text.c_str();
    if (style == BoxStyle::StopOk) {
        data.numbuttons = 1;
        data.buttons = okButton;
    } else {
        data.numbuttons = 2;
        data.buttons = yesNoButtons;
    }
    // Stays negative if no button was chosen, which is handled like a box that failed; the button
    // ids start at 0.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) {
        ToSystemLog(text);
        return ToStderr(text, caption, style);
    }
    if (style == BoxStyle::StopOk) return BoxAnswer::Ok;
    return pressed == 1 ? BoxAnswer::Yes : BoxAnswer::No;
}

} // namespace plat
