#include "platform/Window.h"
#include "platform/Encoding.h"
#include "platform/Headless.h"
#include "platform/Screenshot.h"
#include "platform/detail/MessageQueue.h"
#include "platform/sdl/SdlMain.h"
#include "platform/sdl/WindowIdentity.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace plat {

namespace {
SDL_Window* g_window = nullptr;
std::vector<sdl::EventListener> g_listeners;
WindowChoice g_choice;
std::function<void(const WindowChoice&)> g_choiceListener;
std::function<void(const std::string&)> g_noteListener;
// The keys whose press the window took: their release is the window's too.
std::vector<SDL_Scancode> g_takenKeys;
// A close of the window was told; SDL's quit event that follows it is not told again.
bool g_windowClosed = false;

// A window smaller than this cannot show the game's text.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;

int WindowWidth()
{
    return g_choice.width >= kMinimumWidth ? g_choice.width : 800;
}
int WindowHeight()
{
    return g_choice.height >= kMinimumHeight ? g_choice.height : 600;
}

void ChoiceChanged()
{
    if (g_choiceListener) g_choiceListener(g_choice);
}

bool IsFullscreenNow()
{
    return g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Brings the window to the choice's mode. The size the window has out of full screen is set
// while it is full screen too: leaving full screen gives it back.
// A window manager gives a window leaving full screen the size it had before, some time after it
// was asked to: until the window has the player's size, it is asked again for a while.
Uint32 g_sizeUntil = 0;
Uint32 g_sizeNext = 0;

void SizeTheWindow()
{
    SDL_SetWindowSize(g_window, WindowWidth(), WindowHeight());
    SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void ApplyChoice()
{
    if (!g_window || IsHeadless()) return;
    SDL_SetWindowSize(g_window, WindowWidth(), WindowHeight());
    if (g_choice.fullscreen != IsFullscreenNow())
        SDL_SetWindowFullscreen(g_window, g_choice.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    g_sizeUntil = g_choice.fullscreen ? 0 : SDL_GetTicks() + 3000;
    g_sizeNext = SDL_GetTicks() + 100;
}

void KeepToTheSize()
{
    if (!g_sizeUntil || !g_window) return;
    const Uint32 now = SDL_GetTicks();
    if (SDL_TICKS_PASSED(now, g_sizeUntil) || g_choice.fullscreen) {
        g_sizeUntil = 0;
        return;
    }
    if (!SDL_TICKS_PASSED(now, g_sizeNext) || IsFullscreenNow()) return;
    g_sizeNext = now + 200;
    int w = 0, h = 0;
    SDL_GetWindowSize(g_window, &w, &h);
    if (w == WindowWidth() && h == WindowHeight()) {
        g_sizeUntil = 0;
        return;
    }
    SizeTheWindow();
}

void Note(const std::string& line)
{
    if (g_noteListener)
        g_noteListener(line);
    else
        std::cerr << line << "\n";
}

// The window's own keys: Alt+Enter and F11 switch between full screen and a window, F9 between
// sharp and smooth scaling, F10 whole-number steps on and off, F12 writes a screenshot. True when
// the event is one of theirs (a press or its release): the game never sees it.
bool TakeWindowKey(const SDL_Event& e)
{
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    const SDL_Scancode code = e.key.keysym.scancode;
    const auto taken = std::find(g_takenKeys.begin(), g_takenKeys.end(), code);
    if (e.type == SDL_KEYUP) {
        if (taken == g_takenKeys.end()) return false;
        g_takenKeys.erase(taken);
        return true;
    }
    const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    if (!(enter && alt) && code != SDL_SCANCODE_F11 && code != SDL_SCANCODE_F9 && code != SDL_SCANCODE_F10 &&
        code != SDL_SCANCODE_F12)
        return taken != g_takenKeys.end(); // a key held since its press was taken repeats
    if (taken == g_takenKeys.end()) g_takenKeys.push_back(code);
    if (e.key.repeat) return true;
    if (code == SDL_SCANCODE_F12) {
        Note(WriteScreenshot());
        return true;
    }
    if (code == SDL_SCANCODE_F9)
        g_choice.smooth = !g_choice.smooth;
    else if (code == SDL_SCANCODE_F10)
        g_choice.wholeSteps = !g_choice.wholeSteps;
    else
        g_choice.fullscreen = !g_choice.fullscreen;
    ApplyChoice();
    ChoiceChanged();
    return true;
}

// A window resized by the player (or the window manager) keeps its new size.
void TakeResize(const SDL_Event& e)
{
    if (e.type != SDL_WINDOWEVENT || e.window.event != SDL_WINDOWEVENT_RESIZED || !g_window ||
        e.window.windowID != SDL_GetWindowID(g_window) || IsHeadless())
        return;
    // Sizes the window passes through on its way out of full screen are not the player's.
    if (g_choice.fullscreen || IsFullscreenNow() || g_sizeUntil) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(g_window, &w, &h);
    if (w <= 0 || h <= 0 || (w == g_choice.width && h == g_choice.height)) return;
    g_choice.width = w;
    g_choice.height = h;
    ChoiceChanged();
}

// One SDL event as the messages the program reads (none for most events).
void Translate(const SDL_Event& e)
{
    Message m;
    switch (e.type) {
    case SDL_QUIT:
        // The quit that follows the close of the last window was told as that close already; one
        // of its own (SIGTERM, SIGINT) ends the program at once, without a question.
        if (g_windowClosed)
            g_windowClosed = false;
        else
            PostQuit();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            g_windowClosed = true;
            m.kind = MessageKind::Close;
            PostMessage(m);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            m.kind = MessageKind::Activate;
            m.active = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            PostMessage(m);
        }
        break;
    case SDL_TEXTINPUT:
        PostTypedText(e.text.text);
        break;
    case SDL_KEYDOWN: {
        // The keys whose characters are control characters; text events never carry them.
        unsigned char c = 0;
        switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE:
            c = 8;
            break;
        case SDLK_TAB:
            c = 9;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            c = 13;
            break;
        case SDLK_ESCAPE:
            c = 27;
            break;
        default:
            break;
        }
        if (c != 0) {
            m.kind = MessageKind::Char;
            m.ch = c;
            PostMessage(m);
        }
        break;
    }
    default:
        break;
    }
}
} // namespace

void SetWindowChoice(const WindowChoice& choice)
{
    g_choice = choice;
    ApplyChoice();
}

const WindowChoice& GetWindowChoice()
{
    return g_choice;
}

void SetWindowChoiceListener(std::function<void(const WindowChoice&)> listener)
{
    g_choiceListener = std::move(listener);
}

void SetWindowNoteListener(std::function<void(const std::string&)> listener)
{
    g_noteListener = std::move(listener);
}

namespace sdl {

bool EnsureVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    NameTheWindows();
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

SDL_Window* MainWindow()
{
    return g_window;
}

void AddEventListener(EventListener listener)
{
    g_listeners.push_back(std::move(listener));
}

} // namespace sdl

namespace {
std::string g_windowError;

bool g_noDisplay = false;

bool WindowFailure(std::string why, bool noDisplay = false)
{
    g_windowError = std::move(why);
    g_noDisplay = noDisplay;
    return false;
}

// The video drivers SDL falls back on where no display can be reached.
bool IsDisplayless(const char* driver)
{
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}
} // namespace

bool CreateMainWindow(const std::string& title, int width, int height)
{
    if (g_window) return true;
    g_windowError.clear();
    g_noDisplay = false;
    if (!sdl::EnsureVideo())
        return WindowFailure(std::string("no display was found (") + SDL_GetError() + ")", true);
    const std::string utf8Title = Cp950ToUtf8(title);
    if (IsHeadless()) {
        g_window = SDL_CreateWindow(utf8Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, 0);
    } else {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (IsDisplayless(driver)) {
            const std::string why = std::string("no display was found: the video system offers only its ") +
                                    (driver ? driver : "empty") +
                                    " driver (DISPLAY or WAYLAND_DISPLAY must name a display)";
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return WindowFailure(why, true);
        }
        // Losing the focus to another window must not minimise a full-screen game.
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        // Full screen: as large as the desktop, so that a window manager that does not honour full
        // screen leaves the window as it was made, and the renderer does not draw for a size the
        // window does not have. A window: the size the player left it at, centred.
        SDL_Rect desktop{0, 0, width, height};
        if (SDL_GetDisplayBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0)
            desktop = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
        SDL_Rect made = desktop;
        if (!g_choice.fullscreen) {
            SDL_Rect usable = desktop;
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
                usable = desktop;
            made = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth(), WindowHeight()};
            if (usable.w >= kMinimumWidth && usable.h >= kMinimumHeight) {
                made.w = std::min(made.w, usable.w);
                made.h = std::min(made.h, usable.h);
            }
        }
        // Made for OpenGL from the start: the accelerated renderer would otherwise destroy the
        // window and make it again (a visible flicker). Without OpenGL, a plain window. Drawn at
        // the display's own pixels where the desktop scales windows (HiDPI).
        const Uint32 flags = (g_choice.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        g_window =
            SDL_CreateWindow(utf8Title.c_str(), made.x, made.y, made.w, made.h, flags | SDL_WINDOW_OPENGL);
        if (!g_window) g_window = SDL_CreateWindow(utf8Title.c_str(), made.x, made.y, made.w, made.h, flags);
        if (g_window) {
            SDL_SetWindowMinimumSize(g_window, kMinimumWidth, kMinimumHeight);
            sdl::GiveTheWindowItsIcon(g_window);
            // Leaving full screen gives the window the player's size, centred.
            if (g_choice.fullscreen) {
                SDL_SetWindowSize(g_window, WindowWidth(), WindowHeight());
                SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
        }
    }
    if (!g_window) return WindowFailure(std::string("the window cannot be made (") + SDL_GetError() + ")");
    SDL_StartTextInput();
    if (IsHeadless()) {
        // The dummy driver never reports focus: the window counts as active from its creation.
        Message m;
        m.kind = MessageKind::Activate;
        m.active = true;
        PostMessage(m);
    }
    return true;
}

const std::string& MainWindowError()
{
    return g_windowError;
}

bool MainWindowFoundNoDisplay()
{
    return g_noDisplay;
}

bool SetMainWindowSize(int width, int height)
{
    if (!g_window || width <= 0 || height <= 0) return false;
    SDL_SetWindowSize(g_window, width, height);
    return true;
}

void DestroyMainWindow()
{
    if (!g_window) return;
    SDL_StopTextInput();
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
    g_takenKeys.clear();
}

bool HasMainWindow()
{
    return g_window != nullptr;
}

bool PeekMessage(Message& out)
{
    if (detail::TakeQueued(out)) return true;
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    KeepToTheSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (TakeWindowKey(e)) continue;
        TakeResize(e);
        for (const auto& listener : g_listeners) listener(e);
        Translate(e);
        if (detail::HasQueued()) break;
    }
    return detail::TakeQueued(out);
}

} // namespace plat
