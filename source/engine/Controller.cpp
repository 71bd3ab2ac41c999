#include "engine/Controller.h"

#include "engine/Console.h"
#include "engine/Error.h"
#include "engine/GameState.h"
#include "engine/Joystick.h"
#include "engine/Keyboard.h"
#include "engine/Model.h"
#include "engine/Mouse.h"
#include "engine/ScanCodes.h"
#include "engine/Sprite.h"
#include "engine/WholeFile.h"
#include "engine/WindowProc.h"

#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Input.h"
#include "platform/Pad.h"
#include "platform/Render.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace {
C_Controller* g_Controller = nullptr;

constexpr char kTab = 9;

// The keys that type a character into the console (scan code ranges, both ends included): the
// main block's letters, digits, punctuation, Space, Tab, Backspace, Enter and Escape, and the
// keypad's digits, operators and Enter. Modifiers, function keys, arrows and the keys above them
// type nothing and stay the game's.
constexpr std::pair<int, int> kTypingKeys[] = {
    {0x01, 0x1C}, {0x1E, 0x29}, {0x2B, 0x35}, {0x37, 0x37}, {0x39, 0x39}, {0x47, 0x53},
    {0x56, 0x56}, {0x7E, 0x7E}, {0x8D, 0x8D}, {0x9C, 0x9C}, {0xB5, 0xB5},
};

// The console's handling of the frame's typed characters and keys.
void RunConsoleInput()
{
    if (C_Console* console = C_Console::GetInstance())
        if (g_Controller) console->HandleInput(g_Controller->GetTypedChars());
}

// The current game state's input handler.
void RunStateInput()
{
    if (C_Model* model = C_Model::GetInstance())
        if (C_GameState* state = model->GetCurrentState()) state->HandleInput();
}
} // namespace

C_Controller::C_Controller()
{
    if (g_Controller) throw Error("C_Controller created twice");
    g_Controller = this;
    if (int32_t result = plat::OpenInput(); result != plat::kInputOk) {
        g_Controller = nullptr;
        throw Error("C_Controller(): DirectInput8Create failed", __FILE__, __LINE__, result);
    }
    try {
        p_Keyboard = std::make_unique<C_Keyboard>();
        p_Mouse = std::make_unique<C_Mouse>();
        p_Joystick = std::make_unique<C_Joystick>();
    } catch (...) {
        ReleaseAll();
        throw;
    }
    // The player's own mappings, for controllers the window system's database does not know.
    LoadPadMappings(plat::PlayerPath("gamecontrollerdb.txt"));
    // The window procedure hands on the characters it does not keep, and every activation.
    SetCharReceiver([this](unsigned char c) { OnChar(static_cast<char>(c)); });
    SetActivationReceiver([](bool) { SetAcquired(); });
}

C_Controller::~C_Controller()
{
    ReleaseAll();
}

void C_Controller::ReleaseAll()
{
    if (g_Controller == this) {
        SetCharReceiver(nullptr);
        SetActivationReceiver(nullptr);
    }
    if (p_Mouse) p_Mouse->SetCursor(nullptr, 0, 0);
    cursors.clear();
    if (g_Controller == this) g_Controller = nullptr;
    p_Joystick.reset();
    p_Keyboard.reset();
    p_Mouse.reset();
    plat::CloseInput();
}

C_Controller* C_Controller::GetInstance()
{
    return g_Controller;
}

void C_Controller::Poll(bool stateInput)
{
    const bool keysRead = p_Keyboard->Poll();
    const bool mouseRead = p_Mouse->Poll();
    MergePads(keysRead, mouseRead);
    TakeConsoleKeys();
    if (joystickPolling) p_Joystick->Poll();
    RunConsoleInput();
    if (stateInput) RunStateInput();
    typedChars.clear();
}

void C_Controller::MergePads(bool keysRead, bool mouseRead)
{
    polledLayout = layoutClaimed ? claimedLayout : C_PadLayout::Standard();
    const C_PadLayout& layout = polledLayout;
    layoutClaimed = false;
    const int64_t now = plat::PerformanceCounter();
    const double seconds =
        lastPadRead < 0 ? 0.0 : double(now - lastPadRead) / double(plat::PerformanceFrequency());
    lastPadRead = now;
    // Read in every frame, so that what was pressed while the game was not reading is not taken
    // for a press afterwards.
    C_Gamepads::Reading reading;
    pads.Read(layout, seconds, reading);
    NoteDeviceInUse(reading, keysRead, mouseRead);
    if (keysRead) {
        if (layout.ArrowsWalk()) {
            for (const auto& [arrow, keypad] : C_PadLayout::kWalkKeys)
                if (reading.keys[arrow] || p_Keyboard->IsDown(arrow)) reading.keys[keypad] = plat::kDown;
        }
        p_Keyboard->HoldAlso(reading.keys);
    }
    padTargets.Turn();
    if (!mouseRead) return;
    // The mouse moved since the last poll: the pointer is the mouse's again.
    if (p_Mouse->GetX() != lastPointerX || p_Mouse->GetY() != lastPointerY) pointerRests = false;
    if (std::any_of(std::begin(reading.pressed), std::end(reading.pressed), [](bool b) { return b; }))
        pointerRests = true;
    p_Mouse->HoldAlso(reading.buttons);
    if (layout.Navigates()) MovePointerToTarget(reading);
    if (reading.dx || reading.dy) {
        const C_Vector2 to{double(std::clamp(p_Mouse->GetX() + reading.dx, 0, plat::kScreenWidth)),
                           double(std::clamp(p_Mouse->GetY() + reading.dy, 0, plat::kScreenHeight))};
        p_Mouse->SetPosition(&to);
    }
    if (p_Mouse->GetX() != lastPointerX || p_Mouse->GetY() != lastPointerY) {
        if (reading.dx || reading.dy) pointerRests = false; // the stick moved it
        lastPointerX = p_Mouse->GetX();
        lastPointerY = p_Mouse->GetY();
    }
}

void C_Controller::MovePointerToTarget(const C_Gamepads::Reading& reading)
{
    using plat::PadButton;
    using E_Direction = C_PadTargets::E_Direction;
    static constexpr std::pair<PadButton, E_Direction> kWays[] = {{PadButton::DpadUp, E_Direction::Up},
                                                                  {PadButton::DpadDown, E_Direction::Down},
                                                                  {PadButton::DpadLeft, E_Direction::Left},
                                                                  {PadButton::DpadRight, E_Direction::Right}};
    for (const auto& [button, way] : kWays) {
        if (!reading.pressed[static_cast<size_t>(button)]) continue;
        if (const auto to = padTargets.Nearest(p_Mouse->GetX(), p_Mouse->GetY(), way)) {
            const C_Vector2 at{std::floor(to->x), std::floor(to->y)};
            p_Mouse->SetPosition(&at);
        }
    }
}

void C_Controller::NoteDeviceInUse(const C_Gamepads::Reading& reading, bool keysRead, bool mouseRead)
{
    // Before the merge the states are the devices' own.
    const auto fresh = [](const uint8_t* now, const uint8_t* before, int n) {
        for (int i = 0; i < n; ++i)
            if (now[i] && !before[i]) return true;
        return false;
    };
    if (fresh(reading.keys, lastReading.keys, plat::kKeyCount) ||
        fresh(reading.buttons, lastReading.buttons, plat::kMouseButtonCount))
        padInUse = true;
    lastReading = reading;
    for (int k = 0; keysRead && k < plat::kKeyCount; ++k)
        if (p_Keyboard->GetKeyState(k) == kInputPressed) padInUse = false;
    for (int b = 0; mouseRead && b < plat::kMouseButtonCount; ++b)
        if (p_Mouse->GetButtonState(b) == kInputPressed) padInUse = false;
}

void C_Controller::UsePadLayout(const C_PadLayout& layout)
{
    claimedLayout = layout;
    layoutClaimed = true;
}

void C_Controller::LoadPadMappings(const std::string& path)
{
    std::vector<uint8_t> bytes;
    std::string why;
    C_Console* console = C_Console::GetInstance();
    if (!ReadWholeFile(path, bytes, &why, E_FileKind::kPadMappings)) {
        if (!why.empty() && console) *console << path << " " << why << C_Console::endl;
        return;
    }
    const int added = plat::AddPadMappings(std::string(bytes.begin(), bytes.end()));
    if (added < 0 && console) *console << path << ": no controller mapping could be read" << C_Console::endl;
}

void C_Controller::TakeConsoleKeys()
{
    const C_Console* console = C_Console::GetInstance();
    const bool open = console && console->IsOpen();
    for (const auto& [first, last] : kTypingKeys)
        for (int k = first; k <= last; ++k) {
            const int code = p_Keyboard->GetKeyState(k);
            // Its release stays the console's too: the key is freed once it reads up.
            if (code == kInputUp)
                consoleKeys[static_cast<size_t>(k)] = false;
            else if (open && code == kInputPressed)
                consoleKeys[static_cast<size_t>(k)] = true;
        }
}

int C_Controller::GetKeyState(int scanCode) const
{
    if (scanCode >= 0 && scanCode < plat::kKeyCount && consoleKeys[static_cast<size_t>(scanCode)])
        return kInputUp;
    return p_Keyboard->GetKeyState(scanCode);
}

int C_Controller::GetMouseButtonState(int button) const
{
    return p_Mouse->GetButtonState(button);
}

int C_Controller::GetMouseX() const
{
    return p_Mouse->GetX();
}

int C_Controller::GetMouseY() const
{
    return p_Mouse->GetY();
}

int C_Controller::GetMouseWheel() const
{
    return p_Mouse->GetWheelTurn();
}

void C_Controller::SetMousePosition(const C_Vector2* position)
{
    p_Mouse->SetPosition(position);
}

bool C_Controller::IsMouseOver(const C_GameObject2D& object) const
{
    return p_Mouse->IsOver(object);
}

void C_Controller::AddCursor(const std::string& file, const C_Vector2* hotspot)
{
    CursorEntry entry;
    // Key 0: the sprite records the default key and the picture is read as every screen reads it.
    entry.p_Sprite = std::make_unique<C_Sprite>(file, 0);
    if (hotspot) {
        entry.hotspotX = TruncateToPixel(hotspot->x);
        entry.hotspotY = TruncateToPixel(hotspot->y);
    }
    cursors.push_back(std::move(entry));
}

bool C_Controller::SetCursor(unsigned index)
{
    if (index >= cursors.size()) return false;
    const CursorEntry& entry = cursors[index];
    p_Mouse->SetCursor(entry.p_Sprite.get(), entry.hotspotX, entry.hotspotY);
    return true;
}

void C_Controller::InitPointerCursor()
{
    const C_Vector2 hotspot{1, 1};
    AddCursor("pointer.png", &hotspot);
    SetCursor(0);
}

void C_Controller::SetJoystickEnabled(bool enabled)
{
    joystickPolling = enabled;
}

void C_Controller::OnChar(char c)
{
    // A focused text field has the tab already (the window procedure stored it for the field).
    if (c == kTab && textFieldFocus) return;
    if (c == kTab) {
        if (C_Console* console = C_Console::GetInstance()) console->SetOpen(!console->IsOpen());
    }
    typedChars += c;
}

void C_Controller::SetAcquired()
{
    if (!g_Controller) return;
    if (g_Controller->p_Mouse) C_Mouse::SetAcquired();
    if (g_Controller->p_Keyboard) C_Keyboard::SetAcquired();
    if (g_Controller->p_Joystick) C_Joystick::SetAcquired();
}
