#include "FakeUiBackend.h"
#include "Ui/BasicDig.h"
#include "Ui/ScenarioDig.h"
#include "engine/ScanCodes.h"

#include <gtest/gtest.h>

namespace {

// One frame of the owner: the input of this frame, the update, then the draw.
struct Window
{
    FakeUiBackend ui;
    C_ScenarioDig dig;

    void Frame(double t, int left = 1, int enter = 1)
    {
        ui.gameSeconds = t;
        ui.buttons[0] = left;
        ui.Key(kKeyEnter, enter);
        dig.Update();
        ui.draws.clear();
        dig.Draw();
        ui.ClearInput();
    }
};

TEST(ScenarioDigTest, MessageClosesAfterItsSecondsOfGameTime)
{
    Window w;
    w.ui.gameSeconds = 10;
    w.dig.ShowMessage(2, "hello", 3.0f);
    EXPECT_EQ(w.dig.GetState(), C_ScenarioDig::kTyping);
    w.Frame(12.9);
    EXPECT_TRUE(w.dig.IsActive());
    // The game clock stands still while paused: the window stays open however many frames pass.
    for (int i = 0; i < 10; ++i) w.Frame(12.9);
    EXPECT_TRUE(w.dig.IsActive());
    w.Frame(13.0);
    EXPECT_FALSE(w.dig.IsActive());
    EXPECT_EQ(w.dig.GetState(), C_ScenarioDig::kClosed);
}

TEST(ScenarioDigTest, ClickRevealsTheTextThenClosesAndLockedInputIsIgnored)
{
    Window w;
    w.ui.gameSeconds = 1;
    w.dig.SetSpeaker("Ann");
    w.dig.ShowMessage(1, "hello", 10.0f);
    w.Frame(1.1);
    EXPECT_EQ(w.ui.draws, (std::vector<std::string>{"template GUI_0001.txt 1 0,360 1x1 FFFFFFFF",
                                                    "textbox hello 155,445 570x115 h0 FFFFFFFF start 1",
                                                    "string Ann 45,442 h0 FFFFFFFF"}));
    w.dig.SetInputLocked(true);
    w.Frame(1.2, 3, 3);
    EXPECT_EQ(w.dig.GetState(), C_ScenarioDig::kTyping);
    w.dig.SetInputLocked(false);
    w.Frame(1.3, 3);
    EXPECT_EQ(w.dig.GetState(), C_ScenarioDig::kComplete);
    EXPECT_EQ(w.dig.GetTextStart(), -1.0f);
    w.Frame(1.4, 0); // held: not a new click
    EXPECT_TRUE(w.dig.IsActive());
    w.Frame(1.5, 1, 3); // Enter pressed closes it as a click does
    EXPECT_FALSE(w.dig.IsActive());
}

TEST(ScenarioDigTest, FinishedRevealCompletesTheMessage)
{
    Window w;
    w.dig.ShowMessage(0, "hi", 10.0f);
    w.ui.textBoxDone = true;
    w.Frame(0.5);
    EXPECT_EQ(w.dig.GetState(), C_ScenarioDig::kComplete);
    EXPECT_EQ(w.dig.GetTextStart(), -1.0f);
    // Open, the window ignores a second message.
    w.dig.ShowChoice(2, "a~l;b");
    EXPECT_EQ(w.dig.GetState(), C_ScenarioDig::kComplete);
}

// When a message of 3 s shown at 10 s, typed out by 12 s, goes on under each pace its owner sets:
// the display time, never (until a click), 0.15 s after fast-forward took it, or once shown whole
// for as long as its typing took. A locked message keeps its display time whatever the pace.
TEST(ScenarioDigTest, ThePaceDecidesWhenAMessageGoesOn)
{
    struct Case
    {
        const char* name;
        bool fast, automatic, wait, locked;
        double closes; // -1: still open at 40 s
    } cases[] = {
        {"display time", false, false, false, false, 13.0},
        {"waits for the reader", false, false, true, false, -1},
        {"goes on once read", false, true, false, false, 14.0},
        {"going on once read outweighs waiting", false, true, true, false, 14.0},
        {"fast-forward", true, false, false, false, 10.2},
        {"fast-forward outweighs waiting", true, false, true, false, 10.2},
        {"locked and waiting", false, false, true, true, 13.0},
        {"locked and going on once read", false, true, false, true, 13.0},
        {"locked and hurried", true, false, false, true, 13.0},
    };
    for (const Case& c : cases) {
        Window w;
        w.ui.gameSeconds = 10;
        w.dig.ShowMessage(0, "hello", 3.0f);
        w.dig.SetInputLocked(c.locked);
        double closed = -1;
        for (int i = 1; i <= 600 && closed < 0; ++i) {
            const double t = 10 + i * 0.05;
            w.ui.textBoxDone = t >= 12.0 - 1e-9;
            w.dig.SetFastForward(c.fast);
            w.dig.SetAutoAdvance(c.automatic);
            w.dig.SetWaitForReader(c.wait);
            w.Frame(t);
            if (!w.dig.IsActive()) closed = t;
        }
        if (c.closes < 0)
            EXPECT_LT(closed, 0) << c.name;
        else
            EXPECT_NEAR(closed, c.closes, 0.051) << c.name;
    }
}

// A message waiting for its reader closes at the second click; one clicked whole early goes on by
// itself a second later; fast-forward never answers a choice, and a message it let go of is back
// on its own pace.
TEST(ScenarioDigTest, TheReaderEndsWhatThePaceHolds)
{
    Window w;
    w.dig.SetWaitForReader(true);
    w.dig.ShowMessage(0, "hello", 1.0f);
    w.Frame(5);
    EXPECT_TRUE(w.dig.IsActive());
    w.Frame(5.1, 3);
    EXPECT_EQ(w.dig.GetState(), C_ScenarioDig::kComplete);
    w.Frame(9);
    EXPECT_TRUE(w.dig.IsActive());
    w.Frame(9.1, 3);
    EXPECT_FALSE(w.dig.IsActive());

    w.dig.SetWaitForReader(false);
    w.dig.SetAutoAdvance(true);
    w.ui.gameSeconds = 20;
    w.dig.ShowMessage(0, "hello", 100.0f);
    w.Frame(20.1, 3);
    w.Frame(21.05);
    EXPECT_TRUE(w.dig.IsActive());
    w.Frame(21.15);
    EXPECT_FALSE(w.dig.IsActive());

    w.dig.SetAutoAdvance(false);
    w.dig.SetFastForward(true);
    w.dig.ShowChoice(2, "a~l;b");
    for (int i = 0; i < 10; ++i) w.Frame(30 + i);
    EXPECT_EQ(w.dig.GetState(), C_ScenarioDig::kChoice);
    w.ui.mouseX = 300;
    w.ui.mouseY = 450;
    w.Frame(40, 2);
    EXPECT_EQ(w.dig.GetChosen(), 1);

    w.ui.gameSeconds = 50;
    w.dig.ShowMessage(0, "hello", 3.0f);
    w.Frame(50.05); // taken: shown whole
    EXPECT_EQ(w.dig.GetState(), C_ScenarioDig::kComplete);
    w.dig.SetFastForward(false);
    w.Frame(50.5);
    w.Frame(52.9);
    EXPECT_TRUE(w.dig.IsActive());
    w.Frame(53.0);
    EXPECT_FALSE(w.dig.IsActive());
}

TEST(ScenarioDigTest, MouseRowsHighlightAndReleasePicks)
{
    Window w;
    w.dig.ShowChoice(3, "one~l;two~l;three");
    w.dig.ShowMessage(1, "ignored", 5.0f);
    EXPECT_EQ(w.dig.GetState(), C_ScenarioDig::kChoice);
    w.ui.mouseX = 300;
    w.ui.mouseY = 520; // row 3 (499 to 525)
    w.Frame(1);
    EXPECT_EQ(w.dig.GetHighlighted(), 3);
    EXPECT_EQ(w.dig.GetHover(), 1);
    EXPECT_EQ(w.dig.GetHighlightPos().y, 497);
    EXPECT_EQ(w.ui.draws[1], "template C_0001.txt 0 155,497 570x27 80ED9DAD");
    w.ui.mouseY = 530; // a fourth row, which this choice does not have
    w.Frame(1);
    EXPECT_EQ(w.dig.GetHover(), 0);
    EXPECT_EQ(w.dig.GetHighlighted(), 3);
    w.ui.mouseY = 450;
    w.Frame(1, 0);
    EXPECT_EQ(w.dig.GetHover(), 2);
    EXPECT_EQ(w.ui.draws[1], "template C_0001.txt 0 155,443 570x27 8095A967");
    // The release picks the row under the pointer wherever the press began.
    w.ui.mouseY = 475;
    w.Frame(1, 2);
    EXPECT_EQ(w.dig.GetChosen(), 2);
    EXPECT_FALSE(w.dig.IsActive());
    EXPECT_EQ(w.dig.GetHighlighted(), 0);
}

TEST(ScenarioDigTest, KeysWrapThroughTheRowsOutsideTheTextArea)
{
    Window w;
    w.dig.SetInputLocked(true); // a choice is never locked
    w.dig.ShowChoice(3, "a~l;b~l;c");
    w.ui.mouseX = 100;
    w.ui.mouseY = 100;
    struct Step
    {
        int key;
        int state;
        int highlighted;
    } steps[] = {{kKeyUp, 2, 3},   {kKeyDown, 2, 1}, {kKeyUp, 2, 3},
                 {kKeyDown, 2, 1}, {kKeyDown, 2, 2}, {kKeyDown, 3, 2}};
    for (const Step& s : steps) {
        w.ui.Key(s.key, s.state);
        w.Frame(1);
        EXPECT_EQ(w.dig.GetHighlighted(), s.highlighted);
        EXPECT_EQ(w.dig.GetHover(), 1);
    }
    w.Frame(1, 1, 0);
    EXPECT_EQ(w.dig.GetHover(), 2);
    w.Frame(1, 1, 2);
    EXPECT_EQ(w.dig.GetChosen(), 2);
    EXPECT_FALSE(w.dig.IsActive());
}

TEST(ScenarioDigTest, ChoiceWithoutRowsIgnoresTheKeys)
{
    Window w;
    w.dig.ShowChoice(0, "");
    w.ui.mouseX = 100;
    w.ui.Key(kKeyDown, 2);
    w.Frame(1);
    EXPECT_EQ(w.dig.GetHighlighted(), 0);
    EXPECT_TRUE(w.dig.IsActive());
}

TEST(BasicDigTest, ZonesAreStrictAndEdgesResize)
{
    FakeUiBackend ui;
    ui.frameWidth = 10;
    ui.frameHeight = 10;
    C_BasicDig dig;
    struct Zone
    {
        int x, y, zone;
    } zones[] = {{5, 5, 0}, {10, 5, -1}, {100, 5, 1}, {195, 50, 5}, {195, 95, 8}, {200, 95, -1}};
    for (const Zone& z : zones) EXPECT_EQ(dig.HitZone(z.x, z.y), z.zone) << z.x << "," << z.y;

    const auto frame = [&](int x, int y, int left) {
        ui.mouseX = x;
        ui.mouseY = y;
        ui.buttons[0] = left;
        dig.Update();
    };
    frame(195, 95, 3);
    EXPECT_EQ(dig.GetZone(), 8);
    frame(215, 105, 0);
    EXPECT_EQ(dig.GetWidth(), 220);
    EXPECT_EQ(dig.GetHeight(), 110);
    frame(215, 105, 2);
    EXPECT_EQ(dig.GetZone(), -1);
    // The top row moves the window, never above or left of the screen.
    frame(100, 5, 3);
    frame(50, 0, 0);
    EXPECT_EQ(dig.GetX(), 0);
    EXPECT_EQ(dig.GetY(), 0);
    frame(80, 20, 0);
    EXPECT_EQ(dig.GetX(), 30);
    EXPECT_EQ(dig.GetY(), 20);
    EXPECT_EQ(dig.GetWidth(), 220);
}

} // namespace

// With the pointer resting on a row (where the last click left it), Up and Down (the d-pad) still
// move the light, and a controller's A takes the lit row wherever the pointer stands; moving the
// pointer gives the light back to the row under it.
TEST(ScenarioDigTest, KeysMoveTheLightOffTheRowUnderThePointerAndPadATakesIt)
{
    Window w;
    w.dig.ShowChoice(3, "a~l;b~l;c");
    w.ui.mouseX = 300;
    w.ui.mouseY = 450; // row 1
    w.Frame(1);
    EXPECT_EQ(w.dig.GetHighlighted(), 1);
    struct Step
    {
        int key;
        int highlighted;
        double lightY;
    } steps[] = {{kKeyDown, 2, 470}, {kKeyDown, 3, 497}, {0, 3, 497}, {kKeyUp, 2, 470}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.highlighted);
        if (s.key) w.ui.Key(s.key, kInputReleased);
        w.Frame(1);
        EXPECT_EQ(w.dig.GetHighlighted(), s.highlighted);
        EXPECT_EQ(w.dig.GetHighlightPos().y, s.lightY);
        EXPECT_EQ(w.dig.GetHover(), 1);
    }
    // A is not the left button in a choice: it holds the pad's yes, whose release takes the row.
    w.ui.Key(kKeyPadYes, kInputHeld);
    w.Frame(1);
    EXPECT_EQ(w.dig.GetHover(), 2);
    w.ui.Key(kKeyPadYes, kInputReleased);
    w.Frame(1);
    EXPECT_EQ(w.dig.GetChosen(), 2);
    EXPECT_FALSE(w.dig.IsActive());

    // The pointer moved: the row under it is lit again, and A takes that one.
    w.dig.ShowChoice(3, "a~l;b~l;c");
    w.Frame(1);
    w.ui.Key(kKeyDown, kInputReleased);
    w.Frame(1);
    EXPECT_EQ(w.dig.GetHighlighted(), 2);
    w.ui.mouseY = 520; // row 3
    w.Frame(1);
    EXPECT_EQ(w.dig.GetHighlighted(), 3);
    w.ui.Key(kKeyPadYes, kInputReleased);
    w.Frame(1);
    EXPECT_EQ(w.dig.GetChosen(), 3);
}
