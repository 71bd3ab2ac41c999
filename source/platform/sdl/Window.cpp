#include "platform/Window.h"
#include "platform/Encoding.h"
#include "platform/Headless.h"
#include "platform/detail/MessageQueue.h"
#include "platform/sdl/SdlMain.h"

#include <cstring>
#include <string>
#include <vector>

namespace plat {

namespace {
SDL_Window* g_window = nullptr;
std::vector<sdl::EventListener> g_listeners;

// One SDL event as the messages the program reads (none for most events).
void Translate(const SDL_Event& e)
{
    Message m;
    switch (e.type) {
    case SDL_QUIT:
        m.kind = MessageKind::Close;
        PostMessage(m);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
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

namespace sdl {

bool EnsureVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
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

bool WindowFailure(std::string why)
{
    g_windowError = std::move(why);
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
    if (!sdl::EnsureVideo())
        return WindowFailure(std::string("no display was found (") + SDL_GetError() + ")");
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
            return WindowFailure(why);
        }
        // As large as the desktop: a window manager that does not honour full screen leaves the
        // window as it was made, and the renderer must not draw for a size the window does not have.
        SDL_Rect desktop{0, 0, width, height};
        if (SDL_GetDisplayBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0)
            desktop = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
        // Made for OpenGL from the start: the accelerated renderer would otherwise destroy the
        // window and make it again (a visible flicker). Without OpenGL, a plain window.
        const Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
        g_window = SDL_CreateWindow(utf8Title.c_str(), desktop.x, desktop.y, desktop.w, desktop.h,
                                    flags | SDL_WINDOW_OPENGL);
        if (!g_window)
            g_window = SDL_CreateWindow(utf8Title.c_str(), desktop.x, desktop.y, desktop.w, desktop.h, flags);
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
}

bool HasMainWindow()
{
    return g_window != nullptr;
}

bool PeekMessage(Message& out)
{
    if (detail::TakeQueued(out)) return true;
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        for (const auto& listener : g_listeners) listener(e);
        Translate(e);
        if (detail::HasQueued()) break;
    }
    return detail::TakeQueued(out);
}

} // namespace plat
