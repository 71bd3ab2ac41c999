#pragma once
// The main window and its message queue.
// The program takes one message at a time without waiting (PeekMessage) and runs a frame whenever
// none waits. Messages come from the system (SDL events, translated here) and from the program
// itself (PostQuit, PostMessage). Text is CP950 bytes.
#include <functional>
#include <string>

namespace plat {

// How the main window shows the game, as the player leaves it: full screen (the desktop's size, as
// the game always starts the first time) or a window of its own size that can be resized and
// moved; the 800 x 600 screen scaled sharp (nearest pixel) or smooth, to any size that fits or in
// whole-number steps only.
struct WindowChoice
{
    bool fullscreen = true;
    int width = 0; // the window's size when not full screen; 0: 800 x 600
    int height = 0;
    bool smooth = false;
    bool wholeSteps = false;
    bool operator==(const WindowChoice&) const = default;
};

// Before CreateMainWindow: the window is made so. After it: applied to the window at once.
// Headless it is only kept.
void SetWindowChoice(const WindowChoice& choice);
const WindowChoice& GetWindowChoice();
// Called after the player changed the choice: Alt+Enter or F11 (full screen or a window), F9
// (sharp or smooth), F10 (whole-number steps), resizing the window. These keys, and F12 (a
// screenshot, Screenshot.h), are the window's: the game never sees them. Empty: none.
void SetWindowChoiceListener(std::function<void(const WindowChoice&)> listener);
// Called with a line for the player's console: where F12's screenshot went, or why it did not.
// Empty: written to stderr.
void SetWindowNoteListener(std::function<void(const std::string&)> listener);

// Opens the main window titled `title` (CP950), once: full screen, made as large as the desktop
// from the start (so that it covers the desktop also where no window manager makes it full screen)
// and ready for the accelerated renderer; the game draws a width x height surface into it,
// letterboxed (Render.h). A video system without a real display (SDL's offscreen or dummy driver)
// is refused: MainWindowError() then says that no display was found. Headless: a width x height
// window of the dummy driver, active from its creation (an Activate message is queued). Returns
// false on failure, with MainWindowError() set.
bool CreateMainWindow(const std::string& title, int width, int height);
// Why the last CreateMainWindow failed (English), empty after a success.
const std::string& MainWindowError();
// Whether the last CreateMainWindow failed for want of a display (none named, or none reachable).
bool MainWindowFoundNoDisplay();
// Tests: resizes the main window as the window system or the user would. False without one.
bool SetMainWindowSize(int width, int height);
// Closes the main window (nothing when there is none).
void DestroyMainWindow();
bool HasMainWindow();

enum class MessageKind
{
    Quit,      // the program asked to end the loop (PostQuit)
    Close,     // the user closed the window (its close button, the window manager's close key)
    Activate,  // the window became active or inactive (`active`)
    Char,      // one typed character `ch`; `synthetic` when it did not come from a key stroke
    ImeResult, // the input method's result text `text`, already CP950
};

struct Message
{
    MessageKind kind = MessageKind::Quit;
    bool active = false;
    unsigned char ch = 0;
    bool synthetic = false;
    std::string text;
};

// Takes the oldest waiting message. Returns false at once when none waits.
bool PeekMessage(Message& out);

// Queues a Quit message behind the waiting ones.
void PostQuit();

// Queues a message as if the system had sent it (scripted input, tests).
void PostMessage(const Message& message);

// Queues what the keyboard or input method typed (UTF-8), exactly as a system text event is
// queued: each printable ASCII character as a Char, every other run as one ImeResult in CP950.
void PostTypedText(const std::string& utf8);

} // namespace plat
