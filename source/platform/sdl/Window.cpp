#include "platform/Window.h"
#include "platform/Encoding.h"
#include "platform/Headless.h"
#include "platform/detail/MessageQueue.h"
#include "platform/sdl/SdlMain.h"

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

bool CreateMainWindow(const std::string& title, int width, int height)
{
    if (g_window) return true;
    if (!sdl::EnsureVideo()) return false;
    const Uint32 flags = IsHeadless() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    g_window = SDL_CreateWindow(Cp950ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, flags);
    if (!g_window) return false;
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
