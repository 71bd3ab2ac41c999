#include "TempDir.h"
#include "engine/AppGlobals.h"
#include "engine/Console.h"
#include "engine/Controller.h"
#include "engine/Error.h"
#include "engine/GameObject2D.h"
#include "engine/Joystick.h"
#include "engine/Keyboard.h"
#include "engine/Mouse.h"
#include "engine/ScanCodes.h"
#include "engine/WindowProc.h"

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Pad.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

namespace {

class ControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_ActiveFlag = 1;
        console.emplace();
        controller.emplace();
    }
    void TearDown() override
    {
        controller.reset();
        console.reset();
        plat::ClearMessages();
        g_ActiveFlag = 0;
    }

    // One frame's worth: the window messages (and with them the input events) are taken, then
    // the controller polls.
    void Frame()
    {
        plat::Message message;
        while (plat::PeekMessage(message)) {
        }
        controller->Poll();
    }

    bool ConsoleHas(const std::string& line) const
    {
        for (const std::string& l : console->GetLines())
            if (l == line) return true;
        return false;
    }

    std::optional<C_Console> console;
    std::optional<C_Controller> controller;
};

// One frame of a pad test: the clock moves on by a sixtieth of a second first.
class PadTest : public ControllerTest
{
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        pad = plat::AttachVirtualPad();
        ASSERT_GE(pad, 0);
        Frame();
    }
    void Step()
    {
        plat::AdvanceVirtualClock(1.0 / 60);
        Frame();
    }
    void Press(plat::PadButton button, bool down)
    {
        plat::SetVirtualPadButton(pad, button, down);
        Step();
    }
    int pad = -1;
};

TEST_F(PadTest, TheStandardLayoutHoldsItsKeysAndMouseButtons)
{
    using plat::PadButton;
    struct Case
    {
        PadButton button;
        std::vector<int> keys;
        int mouseButton;
    };
    const Case cases[] = {
        {PadButton::A, {kKeyPadYes}, 0},       {PadButton::B, {kKeyEscape, kKeyPadNo}, 1},
        {PadButton::X, {kKeySpace}, -1},       {PadButton::Y, {kKeyF2}, -1},
        {PadButton::RightStick, {kKeyF3}, -1}, {PadButton::Start, {kKeyF}, -1},
        {PadButton::DpadUp, {kKeyUp}, -1},     {PadButton::DpadDown, {kKeyDown}, -1},
        {PadButton::DpadLeft, {kKeyLeft}, -1}, {PadButton::DpadRight, {kKeyRight}, -1},
        {PadButton::LeftShoulder, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.button));
        Press(c.button, true);
        for (int code = 0; code < plat::kKeyCount; ++code) {
            const bool held = std::find(c.keys.begin(), c.keys.end(), code) != c.keys.end();
            ASSERT_EQ(controller->GetKeyState(code), held ? kInputPressed : kInputUp) << "key " << code;
        }
        for (int b = 0; b < plat::kMouseButtonCount; ++b)
            ASSERT_EQ(controller->GetMouseButtonState(b), b == c.mouseButton ? kInputPressed : kInputUp) << b;
        Step();
        for (int key : c.keys) {
            EXPECT_EQ(controller->GetKeyState(key), kInputHeld);
        }
        Press(c.button, false);
        for (int key : c.keys) {
            EXPECT_EQ(controller->GetKeyState(key), kInputReleased);
        }
        if (c.mouseButton >= 0) {
            EXPECT_EQ(controller->GetMouseButtonState(c.mouseButton), kInputReleased);
        }
    }
    // The right trigger holds the right Ctrl key past half its travel, whatever the layout.
    for (const auto& [value, held] : {std::pair{16384, false}, {16385, true}, {32767, true}, {0, false}}) {
        plat::SetVirtualPadAxis(pad, plat::PadAxis::TriggerRight, value);
        controller->UsePadLayout(C_PadLayout{});
        Step();
        EXPECT_EQ(controller->GetKeyState(kKeyRightControl) == kInputPressed ||
                      controller->GetKeyState(kKeyRightControl) == kInputHeld,
                  held)
            << value;
    }
    // The left trigger holds Page Up in the standard layout only.
    for (const bool standard : {false, true}) {
        plat::SetVirtualPadAxis(pad, plat::PadAxis::TriggerLeft, 32767);
        if (!standard) controller->UsePadLayout(C_PadLayout{});
        Step();
        EXPECT_EQ(controller->GetKeyState(kKeyPageUp) != kInputUp, standard);
        plat::SetVirtualPadAxis(pad, plat::PadAxis::TriggerLeft, 0);
        Step();
    }
}

// Back holds S as it is let go, for that poll alone; held for the controls page it holds nothing.
TEST_F(PadTest, BackActsAsItIsLetGoAndHeldAsksForTheControlsPage)
{
    using plat::PadButton;
    struct Case
    {
        const char* what;
        int reads; // the polls it is down in
        bool tapped;
    };
    const Case cases[] = {{"a press of 5 frames", 5, true},
                          {"one frame short of the hold", C_Gamepads::kBackHoldReads - 1, true},
                          {"the hold", C_Gamepads::kBackHoldReads, false},
                          {"held on past the hold", C_Gamepads::kBackHoldReads + 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int held = 0;
        for (int read = 1; read <= c.reads; ++read) {
            Press(PadButton::Back, true);
            EXPECT_EQ(controller->GetKeyState(kKeyS), kInputUp) << read;
            EXPECT_FALSE(controller->PadBackTapped());
            if (controller->PadBackHeld()) {
                ++held;
                EXPECT_EQ(read, C_Gamepads::kBackHoldReads);
            }
        }
        Press(PadButton::Back, false);
        EXPECT_EQ(held, c.tapped ? 0 : 1);
        EXPECT_EQ(controller->PadBackTapped(), c.tapped);
        EXPECT_EQ(controller->GetKeyState(kKeyS), c.tapped ? kInputPressed : kInputUp);
        Step();
        EXPECT_EQ(controller->GetKeyState(kKeyS), c.tapped ? kInputReleased : kInputUp);
        EXPECT_FALSE(controller->PadBackTapped());
    }
    // Down and up again between two polls: a press all the same, S in the poll after.
    plat::SetVirtualPadButton(pad, PadButton::Back, true);
    plat::SetVirtualPadButton(pad, PadButton::Back, false);
    Step();
    EXPECT_EQ(controller->GetKeyState(kKeyS), kInputUp);
    Step();
    EXPECT_EQ(controller->GetKeyState(kKeyS), kInputPressed);
}

TEST_F(PadTest, AClaimedLayoutHoldsForTheNextPollOnlyAndMayDifferByController)
{
    using plat::PadButton;
    // The walk: the d-pad's and the keyboard's arrows hold the keypad's 9, 3, 1, 7 too.
    const C_PadLayout walking = C_PadLayout(C_PadLayout::Standard()).SetArrowsWalk(true);
    controller->UsePadLayout(walking);
    plat::SetVirtualPadButton(pad, PadButton::DpadUp, true);
    plat::InjectKey(kKeyLeft, true);
    Step();
    EXPECT_EQ(controller->GetKeyState(kKeyUp), kInputPressed);
    EXPECT_EQ(controller->GetKeyState(kKeypad9), kInputPressed);
    EXPECT_EQ(controller->GetKeyState(kKeyLeft), kInputPressed);
    EXPECT_EQ(controller->GetKeyState(kKeypad7), kInputPressed);
    EXPECT_EQ(controller->GetKeyState(kKeypad3), kInputUp);
    Step(); // not claimed again: the standard layout
    EXPECT_EQ(controller->GetKeyState(kKeyUp), kInputHeld);
    EXPECT_EQ(controller->GetKeyState(kKeypad9), kInputReleased);
    EXPECT_EQ(controller->GetKeyState(kKeypad7), kInputReleased);
    plat::SetVirtualPadButton(pad, PadButton::DpadUp, false);
    plat::InjectKey(kKeyLeft, false);
    Step();

    // Each controller its own keys: the first one's A is W, the second one's O.
    const int second = plat::AttachVirtualPad();
    ASSERT_GE(second, 0);
    const C_PadLayout duel =
        C_PadLayout(C_PadLayout::Standard()).AddKey(PadButton::A, kKeyW, 0).AddKey(PadButton::A, kKeyO, 1);
    controller->UsePadLayout(duel);
    Step();
    plat::SetVirtualPadButton(second, PadButton::A, true);
    controller->UsePadLayout(duel);
    Step();
    EXPECT_EQ(controller->GetKeyState(kKeyO), kInputPressed);
    EXPECT_EQ(controller->GetKeyState(kKeyW), kInputUp);
    EXPECT_EQ(controller->GetMouseButtonState(0), kInputPressed) << "the standard part";
}

// A press is spent on what it did: the screen that B closed took the layout that made B its
// Escape with it, and the next screen's layout (B the right button) must not make the held B a
// press of the right button. Released and pressed again, B is the right button.
TEST_F(PadTest, AHeldButtonKeepsWhatItHeldWhenItWentDown)
{
    using plat::PadButton;
    const C_PadLayout menu = C_PadLayout(C_PadLayout::Standard()).SetMouseButton(PadButton::B, -1);
    controller->UsePadLayout(menu);
    plat::SetVirtualPadButton(pad, PadButton::B, true);
    Step();
    EXPECT_EQ(controller->GetKeyState(kKeyEscape), kInputPressed);
    for (int frame = 0; frame < 10; ++frame) { // held ten frames, the menu gone
        Step();
        ASSERT_EQ(controller->GetMouseButtonState(1), kInputUp) << frame;
        ASSERT_EQ(controller->GetKeyState(kKeyEscape), kInputHeld) << frame;
    }
    Press(PadButton::B, false);
    EXPECT_EQ(controller->GetKeyState(kKeyEscape), kInputReleased);
    Press(PadButton::B, true);
    EXPECT_EQ(controller->GetMouseButtonState(1), kInputPressed);
    Press(PadButton::B, false);
}

// The d-pad moves the pointer to the nearest place the screen offered in its direction, from the
// one under the pointer; not where the layout keeps the d-pad for itself, and not without places.
TEST_F(PadTest, TheDpadMovesThePointerBetweenTheOfferedPlaces)
{
    using plat::PadButton;
    // Three buttons in a row and one below the middle one, a little to the right.
    const C_PadTargets::S_Rect places[] = {
        {100, 100, 60, 20}, {300, 100, 60, 20}, {500, 100, 60, 20}, {320, 300, 60, 20}};
    auto offer = [&] {
        for (const auto& r : places) controller->OfferPadTarget(r);
    };
    const C_Vector2 start{130, 110};
    controller->SetMousePosition(&start);
    struct Move
    {
        PadButton button;
        int x, y;
    } moves[] = {{PadButton::DpadRight, 330, 110}, {PadButton::DpadRight, 530, 110},
                 {PadButton::DpadRight, 530, 110}, {PadButton::DpadDown, 350, 310},
                 {PadButton::DpadLeft, 130, 110},  {PadButton::DpadUp, 130, 110}};
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "to " << m.x << "," << m.y);
        offer();
        Step();
        offer();
        Press(m.button, true);
        EXPECT_EQ(controller->GetMouseX(), m.x);
        EXPECT_EQ(controller->GetMouseY(), m.y);
        EXPECT_EQ(controller->GetKeyState(kKeyUp) != kInputUp ||
                      controller->GetKeyState(kKeyDown) != kInputUp ||
                      controller->GetKeyState(kKeyLeft) != kInputUp ||
                      controller->GetKeyState(kKeyRight) != kInputUp,
                  true)
            << "the d-pad still holds its arrow";
        offer();
        Press(m.button, false);
    }
    // A layout that keeps the d-pad (the walk, a choice) does not move the pointer.
    offer();
    Step();
    offer();
    controller->UsePadLayout(C_PadLayout(C_PadLayout::Standard()).SetNavigates(false));
    Press(PadButton::DpadRight, true);
    EXPECT_EQ(controller->GetMouseX(), 130);
    Press(PadButton::DpadRight, false);
    // Nothing offered in the frame before: nothing to move to.
    Step();
    Press(PadButton::DpadRight, true);
    EXPECT_EQ(controller->GetMouseX(), 130);
    Press(PadButton::DpadRight, false);
}

TEST_F(PadTest, TheStickCrossesTheScreenInAboutASecondAndANudgeMovesAPixelAtATime)
{
    const C_Vector2 left{0, 300};
    controller->SetMousePosition(&left);
    // Inside the dead zone nothing moves.
    plat::SetVirtualPadAxis(pad, plat::PadAxis::LeftX, 6000);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(controller->GetMouseX(), 0);
    // A nudge: a pixel or two a frame.
    plat::SetVirtualPadAxis(pad, plat::PadAxis::LeftX, 11000);
    int last = 0, most = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        most = std::max(most, controller->GetMouseX() - last);
        last = controller->GetMouseX();
    }
    EXPECT_GT(last, 0);
    EXPECT_LE(most, 2);
    // All the way over, from the left edge.
    controller->SetMousePosition(&left);
    plat::SetVirtualPadAxis(pad, plat::PadAxis::LeftX, 32767);
    int frames = 0;
    while (controller->GetMouseX() < 800 && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 48) << "0.8 s";
    EXPECT_LE(frames, 72) << "1.2 s";
    EXPECT_EQ(controller->GetMouseY(), 300);
    Step();
    EXPECT_EQ(controller->GetMouseX(), 800) << "held at the edge";

    // Unplugged while pushed and with A held: the pointer stays where it is, A lets go.
    plat::SetVirtualPadAxis(pad, plat::PadAxis::LeftX, -32768);
    Press(plat::PadButton::A, true);
    const int x = controller->GetMouseX();
    plat::DetachVirtualJoystick(pad);
    Step();
    EXPECT_EQ(controller->GetMouseButtonState(0), kInputReleased);
    Step();
    EXPECT_EQ(controller->GetMouseX(), x);
    EXPECT_EQ(controller->GetMouseButtonState(0), kInputUp);
}

TEST_F(ControllerTest, ThePlayersControllerMappingsAreReadAndAnUnreadableFileIsNoted)
{
    TempDir dir;
    const size_t lines = console->GetLines().size();
    C_Controller::LoadPadMappings(dir / "gamecontrollerdb.txt");
    EXPECT_EQ(console->GetLines().size(), lines) << "no file, no line";
    std::ofstream(dir / "gamecontrollerdb.txt")
        << "# mine\n03000000aaaa00000500000000000000,My Pad,a:b0,b:b1,platform:Linux,\n";
    C_Controller::LoadPadMappings(dir / "gamecontrollerdb.txt");
    EXPECT_EQ(console->GetLines().size(), lines);
    std::filesystem::create_directory(dir / "folder");
    C_Controller::LoadPadMappings(dir / "folder");
    ASSERT_EQ(console->GetLines().size(), lines + 1);
    EXPECT_NE(console->GetLines().front().find("not a regular file"), std::string::npos)
        << console->GetLines().front();
}

TEST_F(ControllerTest, EveryKeyAndButtonReadsUpBeforeTheFirstPoll)
{
    for (int code = 0; code < 256; ++code) ASSERT_EQ(controller->GetKeyState(code), kInputUp) << code;
    for (int button = 0; button < 8; ++button) ASSERT_EQ(controller->GetMouseButtonState(button), kInputUp);
    EXPECT_EQ(controller->GetMouseX(), 400);
    EXPECT_EQ(controller->GetMouseY(), 300);
}

TEST_F(ControllerTest, KeyAndButtonCodesOverASequenceOfPolls)
{
    // Before the first poll, then: pressed, held, held, released, up.
    std::vector<int> keyCodes{controller->GetKeyState(kKeyEnter)};
    std::vector<int> buttonCodes{controller->GetMouseButtonState(0)};
    const std::optional<bool> steps[] = {true, std::nullopt, std::nullopt, false, std::nullopt};
    for (const std::optional<bool>& step : steps) {
        if (step) {
            plat::InjectKey(kKeyEnter, *step);
            plat::InjectMouseButton(0, *step);
        }
        Frame();
        keyCodes.push_back(controller->GetKeyState(kKeyEnter));
        buttonCodes.push_back(controller->GetMouseButtonState(0));
    }
    const std::vector<int> expected{kInputUp,   kInputPressed,  kInputHeld,
                                    kInputHeld, kInputReleased, kInputUp};
    EXPECT_EQ(keyCodes, expected);
    EXPECT_EQ(buttonCodes, expected);
    EXPECT_EQ(controller->GetKeyState(kKeyEscape), kInputUp);
}

TEST_F(ControllerTest, AKeyOrButtonTappedBetweenTwoPollsReadsPressedThenReleased)
{
    // A quick Escape at a low frame rate, a touchpad's tap or a scripted click: down and up before
    // the next poll.
    struct Tap
    {
        std::function<void(bool down)> inject;
        std::function<int()> state;
    };
    const Tap taps[] = {
        {[](bool down) { plat::InjectKey(kKeyEscape, down); },
         [this] { return controller->GetKeyState(kKeyEscape); }},
        {[](bool down) { plat::InjectMouseButton(0, down); },
         [this] { return controller->GetMouseButtonState(0); }},
        {[](bool down) { plat::InjectMouseButton(1, down); },
         [this] { return controller->GetMouseButtonState(1); }},
    };
    for (size_t i = 0; i < std::size(taps); ++i) {
        SCOPED_TRACE(i);
        const Tap& tap = taps[i];
        tap.inject(true);
        tap.inject(false);
        Frame();
        EXPECT_EQ(tap.state(), kInputPressed);
        Frame();
        EXPECT_EQ(tap.state(), kInputReleased);
        Frame();
        EXPECT_EQ(tap.state(), kInputUp);
        // Released and pressed again between two polls: still held.
        tap.inject(true);
        Frame();
        tap.inject(false);
        tap.inject(true);
        Frame();
        EXPECT_EQ(tap.state(), kInputHeld);
        tap.inject(false);
        Frame();
        Frame();
    }
}

TEST_F(ControllerTest, MousePositionIsThePointersClampedToTheScreenWithBothBoundsReachable)
{
    struct Case
    {
        int pointerX, pointerY, x, y;
    };
    // Past an edge and back: the position is where the pointer is, never off by what was cut.
    const Case cases[] = {{-5000, -5000, 0, 0}, {-1, -1, 0, 0},         {799, 599, 799, 599},
                          {800, 600, 800, 600}, {5000, 5000, 800, 600}, {400, 300, 400, 300}};
    for (const Case& c : cases) {
        plat::InjectMousePosition(c.pointerX, c.pointerY);
        Frame();
        EXPECT_EQ(controller->GetMouseX(), c.x) << c.pointerX;
        EXPECT_EQ(controller->GetMouseY(), c.y) << c.pointerY;
    }
}

TEST_F(ControllerTest, ASetPositionMovesThePointerAndMovementContinuesFromThere)
{
    plat::InjectMousePosition(600, 500);
    Frame();
    const C_Vector2 position{100, 100};
    controller->SetMousePosition(&position);
    EXPECT_EQ(controller->GetMouseX(), 100);
    // The pointer went there too: a poll without movement keeps the set position.
    Frame();
    EXPECT_EQ(controller->GetMouseX(), 100);
    EXPECT_EQ(controller->GetMouseY(), 100);
    plat::InjectMousePosition(105, 100);
    Frame();
    EXPECT_EQ(controller->GetMouseX(), 105);
    EXPECT_EQ(controller->GetMouseY(), 100);
}

TEST_F(ControllerTest, AnInactiveWindowAnswersAsAtTheLastPoll)
{
    plat::InjectKey(kKeyEscape, true);
    plat::InjectMousePosition(410, 300);
    Frame();
    ASSERT_EQ(controller->GetKeyState(kKeyEscape), kInputPressed);

    g_ActiveFlag = 0;
    C_Controller::SetAcquired();
    plat::InjectKey(kKeyEscape, false);
    plat::InjectMousePosition(420, 300);
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_EQ(controller->GetKeyState(kKeyEscape), kInputPressed);
        EXPECT_EQ(controller->GetMouseX(), 410);
    }

    // Back again: the key went up meanwhile, and the position is where the pointer went.
    g_ActiveFlag = 1;
    C_Controller::SetAcquired();
    Frame();
    EXPECT_EQ(controller->GetKeyState(kKeyEscape), kInputReleased);
    EXPECT_EQ(controller->GetMouseX(), 420);
}

TEST_F(ControllerTest, AFailedReadIsReportedAndPollingGoesOn)
{
    plat::InjectKey(kKeyEnter, true);
    plat::InjectMouseButton(1, true);
    plat::InjectMousePosition(420, 300);
    Frame();
    const size_t linesBefore = console->GetLines().size();

    plat::FailNextReads(plat::InputDevice::Keyboard, plat::kInputLost);
    plat::FailNextReads(plat::InputDevice::Mouse, plat::kInputLost);
    plat::InjectMousePosition(427, 300);
    Frame();
    // The previous poll stays current: codes and position as they were.
    EXPECT_EQ(controller->GetKeyState(kKeyEnter), kInputPressed);
    EXPECT_EQ(controller->GetMouseButtonState(1), kInputPressed);
    EXPECT_EQ(controller->GetMouseX(), 420);
    // One line for the keyboard, none for the mouse.
    ASSERT_EQ(console->GetLines().size(), linesBefore + 1);
    EXPECT_EQ(console->GetLines().front(), "lost keyboard: DIERR_INPUTLOST");

    Frame();
    EXPECT_EQ(controller->GetKeyState(kKeyEnter), kInputHeld);
    EXPECT_EQ(controller->GetMouseX(), 427);
    EXPECT_EQ(console->GetLines().size(), linesBefore + 1);
}

TEST_F(ControllerTest, TabTogglesTheConsoleAndEveryCharacterIsKeptForTheFrame)
{
    ASSERT_FALSE(console->IsOpen());
    controller->OnChar('\t');
    controller->OnChar(27);
    EXPECT_TRUE(console->IsOpen());
    EXPECT_EQ(controller->GetTypedChars(), "\t\x1b");
    Frame();
    EXPECT_EQ(controller->GetTypedChars(), "");
    controller->OnChar('\t');
    EXPECT_FALSE(console->IsOpen());
}

TEST_F(ControllerTest, ATabTypedIntoAFocusedTextFieldIsTheFieldsAndNotTheConsoles)
{
    // The window procedure's road: the tab is stored for the field and handed to the controller.
    plat::Message tab;
    tab.kind = plat::MessageKind::Char;
    tab.ch = '\t';
    controller->SetTextFieldFocus(true);
    WndProc(tab);
    EXPECT_FALSE(console->IsOpen());
    EXPECT_EQ(controller->GetTypedChars(), "");
    Frame();
    // Without a focused field the tab toggles the console again.
    controller->SetTextFieldFocus(false);
    WndProc(tab);
    EXPECT_TRUE(console->IsOpen());
    EXPECT_EQ(controller->GetTypedChars(), "\t");
}

TEST_F(ControllerTest, KeysTypedIntoTheOpenConsoleAreItsOwnUntilTheyAreUp)
{
    // The window procedure's road for a key that types: its key state and its character.
    auto type = [this](int scanCode, unsigned char c, bool down) {
        plat::InjectKey(scanCode, down);
        if (down) {
            plat::Message m;
            m.kind = plat::MessageKind::Char;
            m.ch = c;
            WndProc(m);
        }
        Frame();
    };
    controller->OnChar('\t');
    Frame();
    ASSERT_TRUE(console->IsOpen());
    // "fps" and Enter: the console runs the command, the game sees no key of it.
    for (auto [key, c] : {std::pair{kKeyF, 'f'}, {kKeyP, 'p'}, {kKeyS, 's'}, {kKeyEnter, char(13)}}) {
        SCOPED_TRACE(c);
        type(key, c, true);
        EXPECT_EQ(controller->GetKeyState(key), kInputUp);
        Frame();
        EXPECT_EQ(controller->GetKeyState(key), kInputUp);
        type(key, c, false);
        EXPECT_EQ(controller->GetKeyState(key), kInputUp);
    }
    EXPECT_TRUE(ConsoleHas("> FPS Turned On"));
    // A key that types nothing stays the game's.
    plat::InjectKey(kKeyUp, true);
    Frame();
    EXPECT_EQ(controller->GetKeyState(kKeyUp), kInputPressed);
    plat::InjectKey(kKeyUp, false);
    Frame();

    // F pressed while open and released after the console closed: no release reaches the game.
    type(kKeyF, 'f', true);
    controller->OnChar('\t');
    Frame();
    ASSERT_FALSE(console->IsOpen());
    EXPECT_EQ(controller->GetKeyState(kKeyF), kInputUp);
    type(kKeyF, 'f', false);
    EXPECT_EQ(controller->GetKeyState(kKeyF), kInputUp);
    Frame();
    // Closed, the keys are the game's again.
    const std::vector<int> expected{kInputPressed, kInputHeld, kInputReleased, kInputUp};
    std::vector<int> codes;
    for (const std::optional<bool> step :
         {std::optional{true}, std::optional<bool>{}, std::optional{false}, std::optional<bool>{}}) {
        if (step)
            type(kKeyF, 'f', *step);
        else
            Frame();
        codes.push_back(controller->GetKeyState(kKeyF));
    }
    EXPECT_EQ(codes, expected);
    // A key held down before the console opened is not one typed into it.
    plat::InjectKey(kKeyS, true);
    Frame();
    controller->OnChar('\t');
    Frame();
    EXPECT_EQ(controller->GetKeyState(kKeyS), kInputHeld);
}

TEST_F(ControllerTest, WhileTheConsoleIsOpenOnlyTheKeysThatTypeAreItsOwn)
{
    struct Case
    {
        int scanCode;
        const char* what;
        bool types;
    };
    const Case cases[] = {
        {0x01, "Escape", true},    {0x02, "1", true},          {0x0E, "Backspace", true},
        {0x0F, "Tab", true},       {0x10, "Q", true},          {0x1C, "Enter", true},
        {0x1E, "A", true},         {0x22, "G", true},          {0x29, "`", true},
        {0x2B, "\\", true},        {0x35, "/", true},          {0x39, "Space", true},
        {0x47, "keypad 7", true},  {0x51, "keypad 3", true},   {0x9C, "keypad Enter", true},
        {0xB5, "keypad /", true},  {0x1D, "Left Ctrl", false}, {0x2A, "Left Shift", false},
        {0x38, "Left Alt", false}, {0x3B, "F1", false},        {0xC8, "Up", false},
        {0xCB, "Left", false},     {0xD2, "Insert", false},
    };
    controller->OnChar('\t');
    Frame();
    ASSERT_TRUE(console->IsOpen());
    for (const Case& c : cases) {
        plat::InjectKey(c.scanCode, true);
        Frame();
        EXPECT_EQ(controller->GetKeyState(c.scanCode), c.types ? kInputUp : kInputPressed) << c.what;
        plat::InjectKey(c.scanCode, false);
        Frame();
        Frame();
    }
}

TEST_F(ControllerTest, MouseOverIncludesTheLeftAndTopEdgesOnly)
{
    C_GameObject2D object;
    const C_Vector2 corner{200, 100};
    const double width = 100, height = 50;
    object.SetWidth(&width);
    object.SetHeight(&height);
    object.SetPosition(&corner);
    struct Case
    {
        int x, y;
        bool over;
    };
    const Case cases[] = {{200, 100, true},  {299, 149, true},  {300, 120, false},
                          {199, 120, false}, {250, 150, false}, {250, 99, false}};
    for (const Case& c : cases) {
        const C_Vector2 position{double(c.x), double(c.y)};
        controller->SetMousePosition(&position);
        EXPECT_EQ(controller->IsMouseOver(object), c.over) << c.x << "," << c.y;
    }
}

TEST(MouseOverTest, ScaleWidensTheRectangle)
{
    EXPECT_TRUE(IsPointInScaledRect(399, 0, 200, 0, 100, 10, 2.0, 1.0));
    EXPECT_FALSE(IsPointInScaledRect(400, 0, 200, 0, 100, 10, 2.0, 1.0));
    EXPECT_FALSE(IsPointInScaledRect(200, 5, 200, 0, 100, 10, 1.0, 0.5));
}

TEST_F(ControllerTest, SelectingACursorBeyondTheListFails)
{
    EXPECT_FALSE(controller->SetCursor(0));
    EXPECT_FALSE(controller->SetCursor(5));
}

TEST_F(ControllerTest, DevicesAndTheHubAreSingleInstances)
{
    auto message = [](auto make) {
        try {
            make();
        } catch (const Error& e) {
            return e.GetMessage();
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { C_Controller second; }), "C_Controller created twice");
    EXPECT_EQ(message([] { C_Keyboard second; }), "C_Keyboard created twice");
    EXPECT_EQ(message([] { C_Mouse second; }), "C_Mouse created twice");
    EXPECT_EQ(message([] { C_Joystick second; }), "C_Joystick created twice");
    // The first ones still work.
    Frame();
    EXPECT_EQ(controller->GetKeyState(kKeyEnter), kInputUp);
}

TEST_F(ControllerTest, NoJoystickAttachedMeansNoJoystickLine)
{
    EXPECT_FALSE(controller->GetJoystick()->HasDevice());
    EXPECT_FALSE(ConsoleHas("Joystick enabled"));
    controller->SetJoystickEnabled(true);
    Frame(); // a joystick poll without a device does nothing
    EXPECT_FALSE(ConsoleHas("lost joystick: DIERR_INPUTLOST"));
}

TEST(DeviceTest, DevicesNeedTheInputSystem)
{
    struct Case
    {
        std::function<void()> make;
        std::string message;
        int kind;
    };
    const Case cases[] = {
        {[] { C_Keyboard k; }, "C_Keyboard(): p_DI == NULL. Was not initialized, or something like that.", 2},
        {[] { C_Mouse m; }, "C_Mouse(): p_DI == NULL, DirectInput not initialized?", 2},
        {[] { C_Joystick j; }, "C_Joystick(): p_DI == NULL. Was not initialized, or something like that.", 0},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Error& e) {
            EXPECT_EQ(e.GetMessage(), c.message);
            EXPECT_EQ(e.GetKind(), c.kind);
        }
    }
    // A failed construction leaves no instance behind.
    EXPECT_EQ(C_Keyboard::GetInstance(), nullptr);
    EXPECT_EQ(C_Mouse::GetInstance(), nullptr);
    EXPECT_EQ(C_Joystick::GetInstance(), nullptr);
}

TEST(JoystickTest, DirectionFromTheAxes)
{
    struct Case
    {
        int x, y, code;
    };
    const Case cases[] = {{0, 0, 0},        {250, -251, 1}, {0, 251, 2},    {251, 0, 3},
                          {1000, -1000, 4}, {300, 300, 5},  {-251, 0, 6},   {-251, -251, 7},
                          {-251, 251, 8},   {250, 250, 0},  {-250, -250, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(C_Joystick::DirectionFromAxes(c.x, c.y), c.code) << c.x << "," << c.y;
}

TEST(JoystickTest, AnAttachedJoystickIsSetUpButOnlyPolledWhenEnabled)
{
    g_ActiveFlag = 1;
    C_Console console;
    ASSERT_EQ(plat::OpenInput(), plat::kInputOk);
    const int stick = plat::AttachVirtualJoystick(2, 2, 0);
    ASSERT_GE(stick, 0);
    plat::SetVirtualJoystickAxis(stick, 0, -32768);
    plat::SetVirtualJoystickAxis(stick, 1, 32767);
    // The controller opens the input system itself: hand the attached joystick over to it.
    {
        C_Joystick joystick;
        ASSERT_TRUE(joystick.HasDevice());
        EXPECT_EQ(console.GetLines().front(), "Joystick enabled");
        joystick.Poll();
        EXPECT_EQ(joystick.GetState().axes[0], -1000);
        EXPECT_EQ(joystick.GetState().axes[1], 1000);
        EXPECT_EQ(joystick.GetDirection(), 8);

        plat::DetachVirtualJoystick(stick);
        joystick.Poll();
        EXPECT_EQ(console.GetLines().front(), "lost joystick: DIERR_INPUTLOST");
        EXPECT_EQ(joystick.GetDirection(), 8);
        EXPECT_THROW(joystick.NewJoystick(), Error);
    }
    plat::CloseInput();
    g_ActiveFlag = 0;
}

} // namespace
