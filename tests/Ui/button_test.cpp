/*
 * Drives the yes/no widgets, from a single button up to the shared board, against a fake backend.
 * A test sets the pointer, the mouse button and the keys in ui, calls Update, then reads back the
 * answer, the recorded draws or the sounds. Input is given as codes: 3 on the frame of a press, 0
 * while held, 2 on the release, 1 when up. The question box and the plain button pair answer on
 * the press, the board on the release. The cursor and the board are singletons, so the tests that
 * fetch them delete them before they end.
 */
#include "FakeUiBackend.h"
#include "Ui/Button.h"
#include "Ui/MouseCursor.h"
#include "Ui/YesNoBox.h"
#include "Ui/YesNoButtons.h"
#include "engine/ScanCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// For tests that care whether a line was drawn, not where it stands among the others.
bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The cell a picture button shows, read back from its draw.
std::string DrawnCell(FakeUiBackend& ui, C_Button& button)
{
    // Emptied first, so that the front line comes from this Draw alone. A button that draws
    // nothing gives an empty string, which fails the caller's comparison instead of reading a
    // missing element.
    ui.draws.clear();
    button.Draw();
    return ui.draws.empty() ? "" : ui.draws.front();
}

TEST(ButtonTest, StateCellAndLabelColourFollowTheMouse)
{
    // The first three fields go in, the last three come out. A press off the button leaves state
    // 1; over it the state repeats the mouse code. Cell 1 with green means pointed at, cell 2 with
    // red means down. The press frame (3) still shows cell 1; cell 2 comes with the held frame (0)
    // and lasts through the release (2). Forcing changes the cell and the colour but not the
    // state: row six is off the button, shows cell 2 and still reports 1.
    struct Case
    {
        bool over;
        int left;
        bool forced;
        int state;
        int cell;
        uint32_t colour;
    } cases[] = {
        {false, 3, false, 1, 0, 0xFFFFFFFF}, {true, 1, false, 1, 1, 0xFF00FF00},
        {true, 3, false, 3, 1, 0xFF00FF00},  {true, 0, false, 0, 2, 0xFFFF0000},
        {true, 2, false, 2, 2, 0xFFFF0000},  {false, 1, true, 1, 2, 0xFFFF0000},
        {true, 3, true, 3, 2, 0xFFFF0000},
    };
    FakeUiBackend ui;
    C_Button button("menu02/yes-3-3-1.tga");
    button.SetPosition(379, 370);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "over " << c.over << " left " << c.left << " forced " << c.forced);
        // The left edge, 379, counts as inside, so 378 is the nearest miss.
        ui.mouseX = c.over ? 379 : 378;
        ui.mouseY = 380;
        ui.buttons[0] = c.left;
        button.SetForcePressed(c.forced);
        button.Update();
        EXPECT_EQ(button.GetState(), c.state);
        EXPECT_EQ(button.GetLabelColour(), c.colour);
        // A picture line holds the name, cell, position, scale and tint. The tint stays white
        // while the label colour changes.
        EXPECT_EQ(DrawnCell(ui, button),
                  "picture menu02/yes-3-3-1.tga " + std::to_string(c.cell) + " 379,370 1x1 FFFFFFFF");
    }
}

// The press falls at (50, 50), off the button at (100, 100), and the held mouse is then moved onto
// it. The state goes from 1 straight to 0 without passing 3, so code that waits for 3 does not
// fire, although the button looks pressed (cell 2).
TEST(ButtonTest, PressedOutsideThenMovedOnWhileHeldIsNeverAClick)
{
    FakeUiBackend ui;
    C_Button button("menu02/no-3-3-1.tga");
    button.SetPosition(100, 100);
    ui.mouseX = 50;
    ui.mouseY = 50;
    ui.buttons[0] = 3;
    button.Update();
    EXPECT_EQ(button.GetState(), 1);
    ui.mouseX = 110;
    ui.mouseY = 110;
    ui.buttons[0] = 0;
    button.Update();
    EXPECT_EQ(button.GetState(), 0);
    EXPECT_EQ(DrawnCell(ui, button), "picture menu02/no-3-3-1.tga 2 100,100 1x1 FFFFFFFF");
}

// A button made from a size alone covers x 10 to 144 and y 20 to 194 here, so (144, 194) is its
// last pixel. Held down, it keeps a white label where a picture button turns red. The label lands
// at 10 + 5 and 20 + 6.
TEST(ButtonTest, ClickAreaWithoutPictureKeepsItsLabelColourAndDrawsTheLabelAtItsOffset)
{
    FakeUiBackend ui;
    C_Button area(135, 175);
    area.SetPosition(10, 20);
    area.SetLabel("Go");
    area.SetLabelOffset(5, 6);
    ui.mouseX = 144; // the right edge (10 + 135) is outside
    ui.mouseY = 194;
    ui.buttons[0] = 0;
    area.Update();
    EXPECT_EQ(area.GetState(), 0);
    EXPECT_EQ(area.GetLabelColour(), 0xFFFFFFFFu);
    ui.draws.clear();
    area.Draw();
    ASSERT_EQ(ui.draws.size(), 1u);
    EXPECT_EQ(ui.draws[0], "string Go 15,26 h0 FFFFFFFF");
    ui.mouseX = 145;
    area.Update();
    EXPECT_EQ(area.GetState(), 1);
}

TEST(YesNoBoxTest, AnswersWithTheButtonPressedAndItsSound)
{
    FakeUiBackend ui;
    // A click at x 380 falls on the left button, which starts at 379, and one at 452 on the right
    // button, which starts at 451. afterOtherClick is what a second Update returns once the
    // pointer has moved to the other place with the press still set. In the last row the first
    // click misses, as an OK-only box has nothing at 380, so the second lands on OK and gives 1.
    struct Case
    {
        bool okOnly;
        int clickX;
        int result;
        const char* sound;
        int afterOtherClick;
    } cases[] = {{false, 380, 1, "8001.wav", 1},
                 {false, 452, 2, "8002.wav", 2},
                 {true, 452, 1, "8001.wav", 1},
                 {true, 380, 0, nullptr, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "okOnly " << c.okOnly << " x " << c.clickX);
        // The backend outlives each row, so the sounds of the row before have to go. The box is
        // new each time because an answered one would keep its answer.
        ui.sounds.clear();
        C_YesNoBox box("Sure?", c.okOnly);
        ui.mouseX = c.clickX;
        ui.mouseY = 371;
        ui.buttons[0] = 3;
        EXPECT_EQ(box.Update(), c.result);
        if (c.sound) {
            EXPECT_EQ(ui.sounds, std::vector<std::string>{c.sound});
        } else {
            EXPECT_TRUE(ui.sounds.empty());
        }
        // An answer stays, whatever is clicked afterwards.
        ui.mouseX = c.clickX == 380 ? 452 : 380;
        EXPECT_EQ(box.Update(), c.afterOtherClick);
    }
}

TEST(YesNoBoxTest, OkOnlyBoxHasOneButtonWhereNoWouldBe)
{
    FakeUiBackend ui;
    C_YesNoBox box("Done.", true);
    // The no button is a pointer because an OK-only box has none; its single button is reached
    // through GetYesButton.
    EXPECT_EQ(box.GetNoButton(), nullptr);
    EXPECT_EQ(box.GetYesButton().GetPosition().x, 451);
    EXPECT_EQ(box.GetYesButton().GetPosition().y, 370);
}

TEST(YesNoBoxTest, DrawsPanelButtonsAndQuestionAndShowsTheHandOverAButton)
{
    FakeUiBackend ui;
    // The cursor is shared, so its shape is set to a known value before the box can change it.
    C_MouseCursor::GetInstance()->SetShape(0);
    C_YesNoBox box("Sure?", false);
    ui.mouseX = 10;
    ui.mouseY = 10;
    box.Update();
    box.Draw();
    // The comparison covers the order too: the panel comes first and the rest is drawn over it.
    // The pointer at (10, 10) is off both buttons, hence cell 0 twice. Start -1 shows the whole
    // question at once.
    EXPECT_EQ(ui.draws, (std::vector<std::string>{
                            "template MNU_2_5.txt 0 0,0 1x1 FFFFFFFF",
                            "picture menu02/yes-3-3-1.tga 0 379,370 1x1 FFFFFFFF",
                            "picture menu02/no-3-3-1.tga 0 451,370 1x1 FFFFFFFF",
                            "textbox Sure? 287,304 235x65 h0 FFFFFFFF start -1",
                        }));
    EXPECT_EQ(C_MouseCursor::GetInstance()->GetShape(), 0u);
    ui.mouseX = 460;
    ui.mouseY = 380;
    // No Update runs between moving the pointer and this call, so Draw itself picks the cursor
    // from where the pointer is now: (460, 380) lies on the no button at (451, 370).
    box.Draw();
    EXPECT_EQ(C_MouseCursor::GetInstance()->GetShape(), 1u);
    delete C_MouseCursor::GetInstance();
}

TEST(YesNoButtonsTest, AnswerOnlyInTheFrameOfTheClickAndDrawInTheLayoutsOrder)
{
    FakeUiBackend ui;
    for (const bool noFirst : {false, true}) {
        SCOPED_TRACE(testing::Message() << "noFirst " << noFirst);
        // The yes position, the no position, and a flag that changes the drawing order but not the
        // answers checked below.
        C_YesNoButtons buttons({{279, 370}, {351, 370}, noFirst});
        ui.mouseX = 352;
        ui.mouseY = 371;
        ui.buttons[0] = 3;
        EXPECT_EQ(buttons.Update(), 2);
        EXPECT_TRUE(buttons.IsMouseOver());
        // Held, the answer is gone: the screen that asked acts on the click frame alone.
        ui.buttons[0] = 0;
        EXPECT_EQ(buttons.Update(), 0);
        // A new press on yes gives 1 from the same object: unlike the question box, the pair does
        // not hold on to an earlier answer.
        ui.mouseX = 280;
        ui.buttons[0] = 3;
        EXPECT_EQ(buttons.Update(), 1);
        // The pair itself is silent; the sound for an answer comes from PlayAnswerSound.
        EXPECT_TRUE(ui.sounds.empty());
        ui.draws.clear();
        buttons.Draw();
        // The pointer is still on yes in its press frame, so yes shows cell 1 and no shows cell 0.
        const std::string yes = "picture menu02/yes-3-3-1.tga 1 279,370 1x1 FFFFFFFF";
        const std::string no = "picture menu02/no-3-3-1.tga 0 351,370 1x1 FFFFFFFF";
        EXPECT_EQ(ui.draws,
                  noFirst ? (std::vector<std::string>{no, yes}) : (std::vector<std::string>{yes, no}));
    }
}

TEST(YesNoButtonsTest, AnswerSounds)
{
    FakeUiBackend ui;
    // Answer 0 plays nothing, so three calls leave two sounds.
    for (const int answer : {0, 1, 2}) PlayAnswerSound(answer);
    EXPECT_EQ(ui.sounds, (std::vector<std::string>{"8001.wav", "8002.wav"}));
}

TEST(YesNoBoardTest, ButtonsFollowTheBoardPosition)
{
    FakeUiBackend ui;
    C_YesNoBoard* board = C_YesNoBoard::GetInstance();
    EXPECT_EQ(board->GetPosition().x, 250);
    EXPECT_EQ(board->GetPosition().y, 325);
    // The buttons keep fixed offsets from the board, (127, 130) for yes and (200, 130) for no: 250
    // + 127 = 377, and after the move 100 + 127 = 227. SetPosition has to carry them along itself,
    // as no Update runs before they are read.
    EXPECT_EQ(board->GetYesButton().GetPosition().x, 377);
    EXPECT_EQ(board->GetYesButton().GetPosition().y, 455);
    EXPECT_EQ(board->GetNoButton().GetPosition().x, 450);
    EXPECT_EQ(board->GetNoButton().GetPosition().y, 455);
    board->SetPosition(100, 100);
    EXPECT_EQ(board->GetYesButton().GetPosition().x, 227);
    EXPECT_EQ(board->GetYesButton().GetPosition().y, 230);
    EXPECT_EQ(board->GetNoButton().GetPosition().x, 300);
    EXPECT_EQ(board->GetNoButton().GetPosition().y, 230);
    delete board;
    // PeekInstance looks without creating a board. Null shows that deleting the board also cleared
    // the shared pointer, so a later GetInstance does not return a dead object.
    EXPECT_EQ(C_YesNoBoard::PeekInstance(), nullptr);
}

TEST(YesNoBoardTest, HiddenBoardNeitherStepsNorReadsTheMouse)
{
    FakeUiBackend ui;
    C_YesNoBoard* board = C_YesNoBoard::GetInstance();
    // This point is on the yes button at (377, 455), so it is the hiding alone that keeps its
    // state at 1.
    ui.mouseX = 380;
    ui.mouseY = 460;
    ui.buttons[0] = 3;
    board->Show(false);
    board->Update();
    EXPECT_EQ(board->GetYesState(), 1);
    EXPECT_EQ(board->GetNoState(), 1);
    board->Draw();
    EXPECT_TRUE(ui.draws.empty());

    board->Show(true);
    board->Update();
    EXPECT_EQ(board->GetYesState(), 3);
    board->Draw();
    EXPECT_TRUE(Contains(ui.draws, "template SD_YNBOARD.txt 0 250,325 1x1 FFFFFFFF"));
    EXPECT_TRUE(Contains(ui.draws, "picture menu02/yes-3-3-1.tga 1 377,455 1x1 FFFFFFFF"));
    // Showing again starts both buttons from "up".
    board->Show(true);
    // Read without an Update and with the mouse still pressed over yes: Show does the reset
    // itself.
    EXPECT_EQ(board->GetYesState(), 1);
    delete board;
}

} // namespace

// Every box answers a controller alike: A is yes (or OK), B no (or OK where there is only OK); A
// with the pointer on the no button presses that button, as a click would. The screens' boxes are
// these three widgets: the question box (the close question, the setup's warning, the menus' and
// the shop's messages), the buttons of the menus' confirmation (the bag's "use this card?", the
// load's "load this save?") and the board's box (the stop, the meeting, the ending's partner).
TEST(PadAnswerTest, EveryBoxTakesAAsYesAndBAsNo)
{
    FakeUiBackend ui;
    enum Box
    {
        kQuestion,
        kOkOnly,
        kConfirmation,
        kBoard
    };
    enum Press
    {
        kAAway,
        kAOverNo,
        kB
    };
    // A over the no button sends two inputs at once, the pad's yes and a left click on no. The
    // answer 2 in those rows means that the click outweighs the key.
    struct Case
    {
        Box box;
        Press press;
        int answer;
    } cases[] = {
        {kQuestion, kAAway, 1},     {kQuestion, kAOverNo, 2},     {kQuestion, kB, 2},
        {kOkOnly, kAAway, 1},       {kOkOnly, kAOverNo, 1},       {kOkOnly, kB, 1},
        {kConfirmation, kAAway, 1}, {kConfirmation, kAOverNo, 2}, {kConfirmation, kB, 2},
        {kBoard, kAAway, 1},        {kBoard, kAOverNo, 2},        {kBoard, kB, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << " press " << c.press);
        // The rows share one backend, so the last row's input is dropped. For the board this has
        // to come before Show, because a key already down when the board comes up does not count
        // as an answer.
        ui.ClearInput();
        // The board comes up before the press that answers it.
        if (c.box == kBoard) C_YesNoBoard::GetInstance()->Show(true);
        // The question box's no button (its OK where it has only one) stands at (451, 370), the
        // board's at (450, 455).
        ui.mouseX = c.press == kAOverNo ? 460 : 100;
        ui.mouseY = c.press == kAOverNo ? (c.box == kBoard ? 460 : 375) : 100;
        // The question boxes read the press, the board the release.
        const int when = c.box == kBoard ? kInputReleased : kInputPressed;
        if (c.press == kB) {
            ui.Key(kKeyPadNo, when);
        } else {
            ui.Key(kKeyPadYes, when);
            ui.buttons[0] = when; // A is the left button too
        }
        int answer = 0;
        if (c.box == kQuestion || c.box == kOkOnly) {
            C_YesNoBox box("Sure?", c.box == kOkOnly);
            answer = box.Update();
        } else if (c.box == kConfirmation) {
            C_YesNoButtons buttons({kQuestionBoxLayout.yes, kQuestionBoxLayout.no, true});
            answer = buttons.Update();
        } else {
            C_YesNoBoard* board = C_YesNoBoard::GetInstance();
            board->Update();
            // Yes is asked first, so a 2 also shows that A over the no button did not release yes
            // as well.
            answer = board->GetYesState() == kInputReleased  ? 1
                     : board->GetNoState() == kInputReleased ? 2
                                                             : 0;
            // Hidden, the board hears neither button.
            board->Show(false);
            // Read with no Update after the hiding: Show(false) puts both states back to up at
            // once, though the backend still reports the release.
            EXPECT_EQ(board->GetYesState(), kInputUp);
            EXPECT_EQ(board->GetNoState(), kInputUp);
            delete board;
        }
        EXPECT_EQ(answer, c.answer);
    }
}

// The press that brings the board up (A on the ending's candidate, held) is no answer when it is let
// go; the next press of A or B is.
TEST(PadAnswerTest, TheBoardsAnswerIsAPressMadeWhileItIsUp)
{
    FakeUiBackend ui;
    for (const int key : {kKeyPadYes, kKeyPadNo}) {
        SCOPED_TRACE(key);
        C_YesNoBoard* board = C_YesNoBoard::GetInstance();
        ui.ClearInput();
        ui.Key(key, kInputPressed);
        board->Show(true);
        board->Update();
        // The rest of the old press. Neither its held frame nor its release may reach a button.
        for (const int state : {kInputHeld, kInputReleased}) {
            ui.Key(key, state);
            board->Update();
            EXPECT_EQ(board->GetYesState(), kInputUp);
            EXPECT_EQ(board->GetNoState(), kInputUp);
        }
        // A whole new press, starting from a frame with the key up. Its answer is looked for only
        // at the release below, which is when the board answers.
        for (const int state : {kInputUp, kInputPressed, kInputHeld}) {
            ui.Key(key, state);
            board->Update();
        }
        ui.Key(key, kInputReleased);
        board->Update();
        EXPECT_EQ((key == kKeyPadYes ? board->GetYesState() : board->GetNoState()), kInputReleased);
        delete board;
    }
}
