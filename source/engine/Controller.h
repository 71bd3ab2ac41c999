#pragma once
// The one input hub: owns the input system and the keyboard, mouse and joystick, polls them as the
// first step of every frame, hands the frame's input to the console and to the current game state,
// and answers every other part's questions about keys, mouse buttons and the mouse position (as
// input state codes, InputState.h). It also keeps the mouse cursors and the characters typed since
// the last frame. The game controllers (C_Gamepads) count as keys, mouse buttons and pointer
// movement: they are merged into the keyboard's and the mouse's states as each poll reads them.
#include "engine/Gamepads.h"
#include "engine/InputState.h"
#include "engine/PadLayout.h"
#include "engine/PadTargets.h"
#include "engine/Vector2.h"

#include "platform/Input.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class C_Keyboard;
class C_Mouse;
class C_Joystick;
class C_Sprite;
class C_GameObject2D;

class C_Controller
{
public:
    // Opens the input system and creates the keyboard, the mouse and the joystick (in that order);
    // throws Error when one fails or when a controller exists already.
    C_Controller();
    ~C_Controller();
    C_Controller(const C_Controller&) = delete;
    C_Controller& operator=(const C_Controller&) = delete;

    static C_Controller* GetInstance();

    // The first step of every frame: keyboard, mouse, game controllers, joystick (when enabled),
    // the console's input, the current state's input handler; then the typed characters are
    // cleared. `stateInput` false: the devices only, the state's input handler not run (a
    // question over the game holds it).
    void Poll(bool stateInput = true);

    // The controller layout of the next poll, in place of the standard one. A screen that needs
    // its own claims it in every frame it needs it (its update): the next poll forgets it, so it
    // ends with the screen whatever ends the screen.
    void UsePadLayout(const C_PadLayout& layout);
    // Adds the controller mappings of the file `path` (the window system's database format);
    // writes a console line when the file is there but cannot be read or used. No file, no line.
    static void LoadPadMappings(const std::string& path);
    // A place the d-pad may move the pointer to at the next poll (a button, a hit region), offered
    // by a screen in every frame it is there; the layout's Navigates says whether the d-pad does.
    void OfferPadTarget(const C_PadTargets::S_Rect& rect) { padTargets.Offer(rect); }

    // The controller's Back was held for the controls page in this poll (C_Gamepads::kBackHoldReads),
    // or a short press of it ended in this poll.
    bool PadBackHeld() const { return lastReading.backHeld; }
    bool PadBackTapped() const { return lastReading.backTapped; }
    // The layout the last poll read the controllers by: the one the screen at hand claimed.
    const C_PadLayout& PolledLayout() const { return polledLayout; }

    // While the console is open the keys that type into it are its own: a typing key pressed
    // while it is open reads up (1) for the game until the key is up again.
    int GetKeyState(int scanCode) const;
    int GetMouseButtonState(int button) const;
    // A controller's button was the last thing pressed and nothing has moved the pointer since
    // (neither the mouse nor the stick): a screen where the pointer has nothing to do may hide it.
    bool PointerRestsUnderPad() const { return pointerRests; }
    // This frame's mouse position on the screen (0 to 800, 0 to 600, y downward).
    int GetMouseX() const;
    int GetMouseY() const;
    // This frame's turn of the mouse wheel (C_Mouse::GetWheelTurn).
    int GetMouseWheel() const;
    // Whether a game controller's button was pressed last, after any key or mouse button of the
    // keyboard's or the mouse's own: a screen then offers what a controller player needs.
    bool IsPadInUse() const { return padInUse; }
    // Replaces this frame's mouse position and moves the system pointer there; the next poll moves
    // on from there.
    void SetMousePosition(const C_Vector2* position);
    bool IsMouseOver(const C_GameObject2D& object) const;

    // Adds a cursor made from picture `file` (a missing picture throws) with its hotspot.
    void AddCursor(const std::string& file, const C_Vector2* hotspot);
    // Hands cursor `index` to the mouse; false (nothing changed) when there is none.
    bool SetCursor(unsigned index);
    // "pointer.png" with the hotspot (1, 1), selected.
    void InitPointerCursor();

    void SetJoystickEnabled(bool enabled);

    // A character the window procedure passes on: a tab toggles the console; every character is
    // kept for this frame's input handlers. While a text field has the focus a tab is the field's
    // (it moves to the next field): it neither toggles the console nor is kept.
    void OnChar(char c);
    std::string GetTypedChars() const { return typedChars; }
    // Set by the screen whose text field takes the typed text, for as long as it has the focus.
    void SetTextFieldFocus(bool focused) { textFieldFocus = focused; }

    // After every activation message: the devices follow the application's active flag.
    static void SetAcquired();

    C_Mouse* GetMouse() const { return p_Mouse.get(); }
    C_Joystick* GetJoystick() const { return p_Joystick.get(); }

private:
    struct CursorEntry
    {
        std::unique_ptr<C_Sprite> p_Sprite;
        int32_t hotspotX = 0;
        int32_t hotspotY = 0;
    };

    void ReleaseAll();
    // After the keyboard's poll: marks the typing keys pressed while the console is open, and
    // frees those that are up again.
    void TakeConsoleKeys();

    // Whether the controllers were pressed last: by this frame's reading, before the merge.
    void NoteDeviceInUse(const C_Gamepads::Reading& reading, bool keysRead, bool mouseRead);
    // The game controllers' keys and buttons go into the states just read.
    void MergePads(bool keysRead, bool mouseRead);
    // A d-pad press of this reading moves the pointer to the nearest target that way.
    void MovePointerToTarget(const C_Gamepads::Reading& reading);

    bool joystickPolling = false;
    std::unique_ptr<C_Keyboard> p_Keyboard;
    std::unique_ptr<C_Mouse> p_Mouse;
    std::unique_ptr<C_Joystick> p_Joystick;
    std::vector<CursorEntry> cursors;
    std::string typedChars;
    bool textFieldFocus = false;
    std::array<bool, plat::kKeyCount> consoleKeys{}; // by scan code: the console's until up again
    C_Gamepads pads;
    C_PadTargets padTargets;
    C_Gamepads::Reading lastReading;
    bool padInUse = false;
    C_PadLayout claimedLayout;
    C_PadLayout polledLayout;
    bool layoutClaimed = false;
    int64_t lastPadRead = -1; // the clock's counter at the last poll
    bool pointerRests = false;
    int lastPointerX = -1, lastPointerY = -1; // where the last poll left the pointer
};
