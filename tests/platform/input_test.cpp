#include "platform/Input.h"
#include "platform/Pad.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>

namespace {

// What the message loop does between frames: takes every waiting message.
void Pump()
{
    plat::Message message;
    while (plat::PeekMessage(message)) {
    }
}

class InputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(plat::OpenInput(), plat::kInputOk);
        ASSERT_EQ(plat::OpenDevice(plat::InputDevice::Keyboard), plat::kInputOk);
        ASSERT_EQ(plat::OpenDevice(plat::InputDevice::Mouse), plat::kInputOk);
        plat::AcquireDevice(plat::InputDevice::Keyboard);
        plat::AcquireDevice(plat::InputDevice::Mouse);
    }
    void TearDown() override
    {
        plat::CloseInput();
        plat::ClearMessages();
    }
};

// Every key of a 105-key keyboard and the keypad, by scan code.
constexpr int kFullKeyboard[] = {
    0x01, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x57, 0x58, 0xB7, 0x46,
    0xC5, 0x29, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E,
    0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x3A,
    0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x2B, 0x2A, 0x56, 0x2C,
    0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x1D, 0xDB, 0x38, 0x39, 0xB8,
    0xDC, 0xDD, 0x9D, 0xD2, 0xC7, 0xC9, 0xD3, 0xCF, 0xD1, 0xC8, 0xCB, 0xD0, 0xCD, 0x45, 0xB5,
    0x37, 0x4A, 0x47, 0x48, 0x49, 0x4E, 0x4B, 0x4C, 0x4D, 0x4F, 0x50, 0x51, 0x9C, 0x52, 0x53,
};

// The window's own keys (F9, F10 and F11) never reach the game; every other key reaches its own
// scan code. F12, the window's screenshot, is left to the screenshot's own check.
TEST_F(InputTest, EveryKeyOfTheKeyboardReachesItsScanCodeAndNoOther)
{
    constexpr int kWindowKeys[] = {0x43, 0x44, 0x57};
    uint8_t state[plat::kKeyCount];
    for (int dik : kFullKeyboard) {
        if (dik == 0x58) continue;
        SCOPED_TRACE(dik);
        const bool window =
            std::find(std::begin(kWindowKeys), std::end(kWindowKeys), dik) != std::end(kWindowKeys);
        ASSERT_TRUE(plat::InjectKey(dik, true));
        Pump();
        ASSERT_EQ(plat::ReadKeyboard(state), plat::kInputOk);
        for (int code = 0; code < plat::kKeyCount; ++code)
            ASSERT_EQ(state[code], code == dik && !window ? plat::kDown : 0) << "code " << code;
        ASSERT_TRUE(plat::InjectKey(dik, false));
        Pump();
        ASSERT_EQ(plat::ReadKeyboard(state), plat::kInputOk);
        ASSERT_EQ(state[dik], 0);
    }
}

// The keys the game reads, sent as the window system sends them and named by it, each with the
// DirectInput scan code the game must read for it. The codes are written out here, not taken from
// the key table, so that two keys swapped in the table fail.
TEST_F(InputTest, TheKeysTheGameReadsGiveTheirDirectInputCodes)
{
    const struct
    {
        const char* key;
        int dik;
    } cases[] = {
        {"Keypad 1", 0x4F}, {"Keypad 3", 0x51}, {"Keypad 7", 0x47}, {"Keypad 9", 0x49}, {"Up", 0xC8},
        {"Left", 0xCB},     {"Right", 0xCD},    {"Down", 0xD0},     {"Space", 0x39},    {"Return", 0x1C},
        {"Escape", 0x01},   {"Tab", 0x0F},      {"Q", 0x10},        {"W", 0x11},        {"Left Alt", 0x38},
        {"A", 0x1E},        {"S", 0x1F},        {"D", 0x20},        {"F", 0x21},        {"G", 0x22},
        {"U", 0x16},        {"1", 0x02},        {"9", 0x0A},        {"Z", 0x2C},        {"X", 0x2D},
        {"C", 0x2E},        {"O", 0x18},        {"P", 0x19},        {",", 0x33},        {".", 0x34},
        {"/", 0x35},
    };
    uint8_t state[plat::kKeyCount];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(plat::InjectWindowKey(c.key, true));
        Pump();
        ASSERT_EQ(plat::ReadKeyboard(state), plat::kInputOk);
        for (int code = 0; code < plat::kKeyCount; ++code)
            ASSERT_EQ(state[code], code == c.dik ? plat::kDown : 0) << "code " << code;
        ASSERT_TRUE(plat::InjectWindowKey(c.key, false));
        Pump();
        ASSERT_EQ(plat::ReadKeyboard(state), plat::kInputOk);
        ASSERT_EQ(state[c.dik], 0);
    }
    EXPECT_FALSE(plat::InjectWindowKey("no such key", true));
}

TEST_F(InputTest, AKeyTappedBetweenTwoReadsIsDownInTheNextReadOnly)
{
    uint8_t state[plat::kKeyCount];
    ASSERT_TRUE(plat::InjectKey(1, true));
    ASSERT_TRUE(plat::InjectKey(1, false));
    Pump();
    // A failed read does not use the tap up.
    plat::FailNextReads(plat::InputDevice::Keyboard, plat::kInputLost, 1);
    EXPECT_EQ(plat::ReadKeyboard(state), plat::kInputLost);
    ASSERT_EQ(plat::ReadKeyboard(state), plat::kInputOk);
    EXPECT_EQ(state[1], plat::kDown);
    ASSERT_EQ(plat::ReadKeyboard(state), plat::kInputOk);
    EXPECT_EQ(state[1], 0);
    // A tap made while the keyboard was not acquired is not the game's.
    plat::UnacquireDevice(plat::InputDevice::Keyboard);
    ASSERT_TRUE(plat::InjectKey(1, true));
    ASSERT_TRUE(plat::InjectKey(1, false));
    Pump();
    plat::AcquireDevice(plat::InputDevice::Keyboard);
    ASSERT_EQ(plat::ReadKeyboard(state), plat::kInputOk);
    EXPECT_EQ(state[1], 0);
}

TEST_F(InputTest, CodesNoKeyGivesAreRefused)
{
    for (int dik : {0, 0x54, 0x91, 0x97, 0xFF, 256, -1}) {
        EXPECT_FALSE(plat::IsKeyCode(dik)) << dik;
        EXPECT_FALSE(plat::InjectKey(dik, true)) << dik;
    }
    for (int dik : kFullKeyboard) EXPECT_TRUE(plat::IsKeyCode(dik)) << dik;
}

TEST_F(InputTest, ReadsFailWhileNotAcquiredAndOnInjectedFailures)
{
    uint8_t state[plat::kKeyCount];
    plat::FailNextReads(plat::InputDevice::Keyboard, plat::kInputLost, 2);
    EXPECT_EQ(plat::ReadKeyboard(state), plat::kInputLost);
    EXPECT_EQ(plat::ReadKeyboard(state), plat::kInputLost);
    EXPECT_EQ(plat::ReadKeyboard(state), plat::kInputOk);
    plat::UnacquireDevice(plat::InputDevice::Keyboard);
    EXPECT_EQ(plat::ReadKeyboard(state), plat::kInputNotAcquired);
    plat::CloseInput();
    EXPECT_EQ(plat::ReadKeyboard(state), plat::kInputNotInitialized);
}

TEST_F(InputTest, MouseReadsThePointersMovementSinceTheLastReadWithWheelAndButtons)
{
    // The first read counts from the screen's centre; only the last position before a read counts.
    plat::InjectMousePosition(410, 290);
    plat::InjectMousePosition(407, 297);
    plat::InjectMouseWheel(1);
    ASSERT_TRUE(plat::InjectMouseButton(1, true));
    ASSERT_TRUE(plat::InjectMouseButton(4, true));
    EXPECT_FALSE(plat::InjectMouseButton(8, true));
    Pump();
    plat::MouseState mouse;
    ASSERT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
    EXPECT_EQ(mouse.x, 7);
    EXPECT_EQ(mouse.y, -3);
    EXPECT_EQ(mouse.z, plat::kWheelDelta);
    const uint8_t down[plat::kMouseButtonCount] = {0, plat::kDown, 0, 0, plat::kDown, 0, 0, 0};
    EXPECT_EQ(std::memcmp(mouse.buttons, down, sizeof down), 0);

    ASSERT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
    EXPECT_EQ(mouse.x, 0);
    EXPECT_EQ(mouse.z, 0);
    EXPECT_EQ(mouse.buttons[1], plat::kDown);

    // A failed read keeps the movement for the next one.
    plat::InjectMousePosition(411, 301);
    Pump();
    plat::FailNextReads(plat::InputDevice::Mouse, plat::kInputLost);
    EXPECT_EQ(plat::ReadMouse(mouse), plat::kInputLost);
    ASSERT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
    EXPECT_EQ(mouse.x, 4);
    EXPECT_EQ(mouse.y, 4);
    // While released the wheel is dropped, but the pointer is followed: the read after the
    // acquire brings the game to where the pointer went.
    plat::UnacquireDevice(plat::InputDevice::Mouse);
    plat::InjectMousePosition(420, 310);
    plat::InjectMouseWheel(2);
    Pump();
    plat::AcquireDevice(plat::InputDevice::Mouse);
    ASSERT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
    EXPECT_EQ(mouse.x, 9);
    EXPECT_EQ(mouse.y, 9);
    EXPECT_EQ(mouse.z, 0);
}

TEST_F(InputTest, PointerPositionsAreHeldOnTheScreenSoThatTheGameNeverDriftsFromThem)
{
    plat::MouseState mouse;
    struct Case
    {
        int x, y, dx, dy;
    };
    // Each read counts from the last one; beyond an edge the pointer counts as on it.
    const Case cases[] = {{-50, -40, -400, -300}, {-10, -5, 0, 0},    {30, 20, 30, 20},
                          {900, 700, 770, 580},   {810, 590, 0, -10}, {800, 600, 0, 10}};
    for (const Case& c : cases) {
        plat::InjectMousePosition(c.x, c.y);
        Pump();
        ASSERT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
        EXPECT_EQ(mouse.x, c.dx) << c.x << "," << c.y;
        EXPECT_EQ(mouse.y, c.dy) << c.x << "," << c.y;
    }
    // A warp moves the pointer without a movement to report; the next one counts from there.
    plat::WarpSystemCursor(100, 100);
    ASSERT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
    EXPECT_EQ(mouse.x, 0);
    EXPECT_EQ(mouse.y, 0);
    plat::InjectMousePosition(105, 100);
    Pump();
    ASSERT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
    EXPECT_EQ(mouse.x, 5);
    EXPECT_EQ(mouse.y, 0);
}

// The screen full screen on a monitor of other proportions: shown between black bars.
class InputOnAMonitorTest : public InputTest
{
protected:
    void TearDown() override
    {
        plat::DestroyMainWindow();
        InputTest::TearDown();
    }
};

TEST_F(InputOnAMonitorTest, APointerPushedOntoABarIsPutBackOnTheEdgeSoThatPullingBackAnswersAtOnce)
{
    // 1920 x 1080 shows the screen 1440 x 1080 between bars of 240 at the sides, 1280 x 1024
    // 1280 x 960 between bars of 32 above and below. The mouse pushes the pointer deep into a bar,
    // then pulls back 20 window pixels: the game must leave the edge in the next read, not only
    // once the pointer has crossed the bar again.
    struct Case
    {
        int width, height;
        int pushX, pushY, edgeX, edgeY; // a point on a bar, and where the game holds it
        int backX, backY, pulledX, pulledY;
    };
    const Case cases[] = {
        {1920, 1080, 1900, 540, 800, 300, -20, 0, 788, 300}, // 20 window pixels: 11.1 screen pixels
        {1920, 1080, 30, 700, 0, 388, 20, 0, 11, 388},
        {1280, 1024, 640, 1020, 400, 600, 0, -20, 400, 587},
        {1280, 1024, 128, 3, 80, 0, 0, 20, 80, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.pushX << "," << c.pushY);
        plat::DestroyMainWindow();
        ASSERT_TRUE(plat::CreateMainWindow("Quorvane", c.width, c.height));
        // The game's position, as the mouse device sums the reads (the pump first, as each frame).
        int x = 400, y = 300;
        plat::WarpSystemCursor(x, y);
        const auto frame = [&x, &y] {
            Pump();
            plat::MouseState mouse;
            EXPECT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
            x += mouse.x;
            y += mouse.y;
        };
        plat::InjectWindowMousePosition(c.pushX, c.pushY);
        frame();
        EXPECT_EQ(x, c.edgeX);
        EXPECT_EQ(y, c.edgeY);
        // Still on the edge, and not moved by the pointer coming back to it.
        frame();
        EXPECT_EQ(x, c.edgeX);
        EXPECT_EQ(y, c.edgeY);
        plat::InjectWindowMouseMotion(c.backX, c.backY);
        frame();
        EXPECT_EQ(x, c.pulledX);
        EXPECT_EQ(y, c.pulledY);
    }
}

TEST_F(InputTest, AButtonTappedBetweenTwoReadsIsDownInTheNextReadOnly)
{
    // A touchpad's tap, a remote desktop's or a scripted click: down and up in one batch.
    plat::MouseState mouse;
    ASSERT_TRUE(plat::InjectMouseButton(0, true));
    ASSERT_TRUE(plat::InjectMouseButton(0, false));
    Pump();
    // A failed read does not use the tap up.
    plat::FailNextReads(plat::InputDevice::Mouse, plat::kInputLost, 1);
    EXPECT_EQ(plat::ReadMouse(mouse), plat::kInputLost);
    ASSERT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
    EXPECT_EQ(mouse.buttons[0], plat::kDown);
    ASSERT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
    EXPECT_EQ(mouse.buttons[0], 0);
    // A tap made while the mouse was not acquired is not the game's.
    plat::UnacquireDevice(plat::InputDevice::Mouse);
    ASSERT_TRUE(plat::InjectMouseButton(1, true));
    ASSERT_TRUE(plat::InjectMouseButton(1, false));
    Pump();
    plat::AcquireDevice(plat::InputDevice::Mouse);
    ASSERT_EQ(plat::ReadMouse(mouse), plat::kInputOk);
    EXPECT_EQ(mouse.buttons[1], 0);
}

TEST_F(InputTest, VirtualJoystickAxesInTheirRangeButtonsPovsAndUnplugging)
{
    EXPECT_EQ(plat::JoystickCount(), 0); // headless: no physical joystick is looked at
    int stick = plat::AttachVirtualJoystick(2, 4, 1);
    ASSERT_GE(stick, 0);
    ASSERT_EQ(plat::JoystickCount(), 1);
    ASSERT_EQ(plat::OpenJoystick(0), plat::kInputOk);
    EXPECT_EQ(plat::OpenJoystick(0), plat::kInputAlreadyOpen);
    plat::JoystickCaps caps;
    ASSERT_EQ(plat::GetJoystickCaps(caps), plat::kInputOk);
    EXPECT_EQ(caps.axes, 2);
    EXPECT_EQ(caps.buttons, 4);
    EXPECT_EQ(caps.povs, 1);
    for (int axis = 0; axis < caps.axes; ++axis)
        EXPECT_EQ(plat::SetJoystickAxisRange(axis, -1000, 1000), plat::kInputOk);
    EXPECT_EQ(plat::SetJoystickAxisRange(2, -1000, 1000), plat::kInputInvalidParam);
    ASSERT_EQ(plat::AcquireDevice(plat::InputDevice::Joystick), plat::kInputOk);

    struct Case
    {
        int raw;
        int32_t scaled;
    };
    for (Case c : {Case{-32768, -1000}, Case{32767, 1000}, Case{0, 0}, Case{8192, 250}}) {
        plat::SetVirtualJoystickAxis(stick, 0, c.raw);
        plat::SetVirtualJoystickAxis(stick, 1, -c.raw - 1);
        plat::JoystickState state;
        ASSERT_EQ(plat::ReadJoystick(state), plat::kInputOk);
        EXPECT_EQ(state.axes[0], c.scaled) << c.raw;
        EXPECT_EQ(state.axes[1], -c.scaled) << c.raw;
    }
    plat::SetVirtualJoystickButton(stick, 3, true);
    plat::SetVirtualJoystickPov(stick, 0, 9000);
    plat::JoystickState state;
    ASSERT_EQ(plat::ReadJoystick(state), plat::kInputOk);
    EXPECT_EQ(state.buttons[3], plat::kDown);
    EXPECT_EQ(state.buttons[0], 0);
    EXPECT_EQ(state.povs[0], 9000u);
    EXPECT_EQ(state.povs[1], plat::kPovCentred);

    plat::DetachVirtualJoystick(stick);
    EXPECT_EQ(plat::ReadJoystick(state), plat::kInputLost);
}

// Controllers take the first free slot as they are plugged in and leave it when unplugged (at
// rest: nothing stays held); a fifth waits for a free slot only until one frees, and is taken
// then. Buttons latch a tap between two reads as the keys do; a trigger reads 0 to 32767.
TEST_F(InputTest, ControllersTakeTheFirstFreeSlotAndLeaveItAtRest)
{
    using plat::PadAxis;
    using plat::PadButton;
    const auto plugged = [] {
        std::string slots;
        for (int s = 0; s < plat::kPadSlots; ++s) slots += plat::IsPadPlugged(s) ? '1' : '0';
        return slots;
    };
    int pads[5];
    for (int& pad : pads) ASSERT_GE(pad = plat::AttachVirtualPad(), 0);
    Pump();
    EXPECT_EQ(plugged(), "1111");

    plat::PadState state;
    plat::SetVirtualPadButton(pads[1], PadButton::DpadLeft, true);
    plat::SetVirtualPadAxis(pads[1], PadAxis::LeftX, -32768);
    plat::SetVirtualPadAxis(pads[1], PadAxis::LeftY, 32767);
    plat::SetVirtualPadAxis(pads[1], PadAxis::TriggerRight, 32767);
    plat::SetVirtualPadAxis(pads[1], PadAxis::TriggerLeft, -5);
    Pump();
    plat::SetVirtualPadButton(pads[1], PadButton::A, true);
    Pump();
    plat::SetVirtualPadButton(pads[1], PadButton::A, false);
    Pump();
    ASSERT_TRUE(plat::ReadPad(1, state));
    EXPECT_EQ(state.buttons[int(PadButton::A)], plat::kDown) << "a tap between two reads";
    EXPECT_EQ(state.buttons[int(PadButton::DpadLeft)], plat::kDown);
    EXPECT_EQ(state.buttons[int(PadButton::B)], 0);
    EXPECT_EQ(state.axes[int(PadAxis::LeftX)], -32768);
    EXPECT_EQ(state.axes[int(PadAxis::LeftY)], 32767);
    EXPECT_EQ(state.axes[int(PadAxis::TriggerRight)], 32767);
    EXPECT_EQ(state.axes[int(PadAxis::TriggerLeft)], 0);
    ASSERT_TRUE(plat::ReadPad(1, state));
    EXPECT_EQ(state.buttons[int(PadButton::A)], 0) << "read once";
    ASSERT_TRUE(plat::ReadPad(0, state));
    EXPECT_EQ(state.buttons[int(PadButton::DpadLeft)], 0) << "another controller's button";

    // Unplugged while held: the slot is empty and reads at rest; the fifth controller, waiting,
    // takes it at once.
    plat::DetachVirtualJoystick(pads[1]);
    Pump();
    EXPECT_EQ(plugged(), "1111");
    ASSERT_TRUE(plat::ReadPad(1, state));
    EXPECT_EQ(state.buttons[int(PadButton::DpadLeft)], 0) << "the fifth controller";
    plat::DetachVirtualJoystick(pads[0]);
    plat::DetachVirtualJoystick(pads[2]);
    Pump();
    EXPECT_EQ(plugged(), "0101");
    EXPECT_FALSE(plat::ReadPad(0, state));
    EXPECT_EQ(state.axes[int(PadAxis::LeftX)], 0);
    // Plugged back in: the first free slot.
    ASSERT_GE(plat::AttachVirtualPad(), 0);
    Pump();
    EXPECT_EQ(plugged(), "1101");
}

TEST_F(InputTest, ControllerMappingsAreTakenFromTextLineByLine)
{
    struct Case
    {
        const char* text;
        int added;
    };
    const Case cases[] = {
        {"", 0},
        {"# only a comment\n", 0},
        {"03000000aaaa00000100000000000000,Test Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,\n", 1},
        // For another system, damaged, cut short, without a line break at its end.
        {"03000000aaaa00000200000000000000,Other Pad,a:b0,platform:Windows,\n", 0},
        {"not a mapping\n,,,\n\x01\xff\n03000000aaaa0000", 0},
        {"03000000aaaa00000300000000000000,Pad One,a:b0,platform:Linux,\r\n"
         "03000000aaaa00000400000000000000,Pad Two,a:b0,platform:Linux,",
         2},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::AddPadMappings(c.text), c.added) << c.text;
    plat::CloseInput();
    EXPECT_EQ(plat::AddPadMappings(cases[2].text), -1) << "the input system is closed";
}

} // namespace
