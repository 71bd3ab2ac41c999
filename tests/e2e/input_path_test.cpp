// Scripted input reaches a game state's input handler the way a person's keys and mouse do: the
// script's events enter the window system's queue, the message loop takes them, the controller
// polls, and the state reads the codes.
#include "InputScript.h"

#include "engine/Controller.h"
#include "engine/GameState.h"
#include "engine/Model.h"
#include "engine/Mouse.h"
#include "engine/ScanCodes.h"
#include "game/MainLoop.h"

#include "platform/FrameHooks.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Seen
{
    int escape;
    int left;
    int x, y;
    std::string typed;
    bool operator==(const Seen&) const = default;
};
std::vector<Seen> g_seen;
bool g_cursorSet = false;

class C_InputProbeState : public C_GameState
{
public:
    void HandleInput() override
    {
        const C_Controller* c = C_Controller::GetInstance();
        g_cursorSet = c->GetMouse()->GetCursorSprite() != nullptr;
        g_seen.push_back({c->GetKeyState(kKeyEscape), c->GetMouseButtonState(0), c->GetMouseX(),
                          c->GetMouseY(), c->GetTypedChars()});
    }
};

class InputPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_seen.clear();
        plat::ClearMessages();
        plat::ResetFrames();
        C_Model::SetStateFactoriesForTest({{2, [] { return new C_InputProbeState(); }}});
    }
    void TearDown() override
    {
        C_Model::SetStateFactoriesForTest({});
        plat::ResetFrames();
        plat::ClearMessages();
    }
};

TEST_F(InputPathTest, ScriptedKeysAndMouseReachTheStatesInputHandler)
{
    InputScript script;
    std::string error;
    for (const char* line : {"2 key 1 down", "3 key 0x01 up", "3 mouse 10 20", "4 button 0 down",
                             "4 mouse 800 600", "5 button 0 up"})
        ASSERT_TRUE(script.AddLine(line, error)) << line << ": " << error;
    // The window becomes active when it is made, as a real one does.
    plat::Message activate;
    activate.kind = plat::MessageKind::Activate;
    activate.active = true;
    plat::PostMessage(activate);
    plat::SetBeforeFrameHook([&script](int frame) { script.Deliver(frame); });
    plat::SetAfterFrameHook([](int frame) {
        if (frame == 6) plat::PostQuit();
    });
    ASSERT_EQ(RunGame({}), 0);
    // The pointer cursor was made from its picture and handed to the mouse.
    EXPECT_TRUE(g_cursorSet);

    const std::vector<Seen> expected{
        {kInputUp, kInputUp, 400, 300, ""},
        // Escape also types its character, which the controller receives.
        {kInputPressed, kInputUp, 400, 300, "\x1b"},
        {kInputReleased, kInputUp, 10, 20, ""},
        {kInputUp, kInputPressed, 800, 600, ""},
        {kInputUp, kInputReleased, 800, 600, ""},
        {kInputUp, kInputUp, 800, 600, ""},
    };
    EXPECT_EQ(g_seen, expected);
}

TEST(InputScriptLinesTest, BadInputLinesAreRefusedWithAReason)
{
    struct Case
    {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"1 key 300 down", "no key gives the scan code '300'"},
        {"1 key 0x91 down", "no key gives the scan code '0x91'"},
        {"1 key 1 pressed", "a key event ends in down or up, not 'pressed'"},
        {"1 button 8 down", "bad mouse button '8' (0 to 7)"},
        {"1 mouse 801 0", "a mouse event needs a point of the 800 x 600 screen, not '801 0'"},
        {"1 mouse 10", "a mouse event needs a point of the 800 x 600 screen, not '10 '"},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.AddLine(c.line, error)) << c.line;
        EXPECT_EQ(error, c.reason);
    }
}

} // namespace
