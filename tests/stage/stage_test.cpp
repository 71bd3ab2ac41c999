// The scenario stage on a fake clock with every draw recorded: the ready handshake of each timed
// effect, the order of a frame's update and draw, the shake, and the sub-screens behind their seam.
#include "StageFixture.h"

#include "engine/Random.h"
#include "engine/ScanCodes.h"
#include "engine/Utility.h"
#include "platform/Encoding.h"

#include <cmath>

namespace {

TEST_F(StageTest, IsTheWorldsStageLinkWhileItExists)
{
    EXPECT_EQ(world.p_StageLink, stage);
    EXPECT_EQ(C_ScenarioStage::PeekInstance(), stage);
    EXPECT_EQ(C_ScenarioStage::GetInstance(), stage);
    // The destructor must clear both the world's link and the instance, or the world would be left
    // holding a pointer to a deleted stage.
    delete stage;
    EXPECT_EQ(world.p_StageLink, nullptr);
    EXPECT_EQ(C_ScenarioStage::PeekInstance(), nullptr);
    stage = C_ScenarioStage::GetInstance();
    EXPECT_TRUE(stage->IsReady());
    // A new stage has -1 as its result, which keeps "nothing answered yet" apart from the 0 that
    // an open gift screen reports.
    EXPECT_EQ(stage->GetResult(), -1);
}

TEST_F(StageTest, FadeToBlackTakesHalfASecondOfGameTimeAndThenMakesTheStageReady)
{
    ui.gameSeconds = 10.0;
    // The arguments are red, green, blue, the alpha to reach and the length in milliseconds. The
    // alpha starts from the value the stage has now, here 0.
    stage->Fade(0, 0, 0, 255, 500);
    EXPECT_FALSE(stage->IsReady());
    EXPECT_EQ(stage->GetFadeColour(), 0x00000000u); // the new colour at once, with the old alpha
    At(10.25);
    // Half of the 500 ms has passed, so the alpha is 127.5 and truncated to 0x7F.
    EXPECT_EQ(stage->GetFadeColour(), 0x7F000000u);
    At(10.25); // the game paused: nothing moves
    EXPECT_EQ(stage->GetFadeAlpha(), 127);
    At(10.5);
    // At exactly 0.5 s the fade is still running. It ends on the first update after that, here at
    // 10.52.
    EXPECT_FALSE(stage->IsReady());
    At(10.52);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_EQ(stage->GetFadeColour(), 0xFF000000u);
    // With no background or picture shown, the full-screen fade is the first thing drawn.
    EXPECT_EQ(Frame().at(0), "template C_0001.txt 0 0,0 800x600 FF000000");

    // Back to clear: the whole value is truncated, 255 - 127.5 gives 127.
    stage->Fade(0, 0, 0, 0, 500);
    At(10.77);
    // The two clock readings are subtracted in single precision, so the elapsed time is not
    // exactly 0.25 s. The expectation repeats that arithmetic to truncate the same way as the
    // stage.
    EXPECT_EQ(stage->GetFadeAlpha(), static_cast<int>(255.0 - 255.0 * (10.77f - 10.52f) / 0.5));
}

TEST_F(StageTest, FadeOfNoLengthEndsOnTheNextUpdate)
{
    ui.gameSeconds = 3.0;
    stage->Fade(10, 20, 30, 200, 0);
    EXPECT_FALSE(stage->IsReady());
    // The clock has not moved since the call, so the elapsed time equals the length of 0. The fade
    // has to finish here without dividing by that length.
    At(3.0);
    EXPECT_TRUE(stage->IsReady());
    // The colour is packed as alpha, red, green, blue: 200 is C8, 10 is 0A, 20 is 14 and 30 is 1E.
    EXPECT_EQ(stage->GetFadeColour(), 0xC80A141Eu);
}

TEST_F(StageTest, CommandsWhileBusyAreDropped)
{
    // An open line makes the stage busy. Each command after it must leave no trace, so the checks
    // below compare every piece of state with its value on a new stage.
    stage->Say(1, "Ann", "hello", 2.0f, false);
    EXPECT_FALSE(stage->IsReady());
    stage->ShowBackground(3);
    stage->SetBackgroundTint(1, 2, 3, 4);
    stage->ShowCaption(0, 0, 1000, "lost");
    stage->ShowPortrait(2001, 0, 0, 0);
    stage->Fade(0, 0, 0, 255, 100);
    stage->OpenBonus();
    EXPECT_FALSE(stage->IsBackgroundShown());
    EXPECT_EQ(stage->GetTint(), 0x00FFFFFFu);
    EXPECT_TRUE(stage->GetCaption().empty());
    EXPECT_EQ(stage->GetPortraitCount(), 0);
    EXPECT_FALSE(stage->IsFading());
    EXPECT_EQ(stage->GetMode(), 0);
    // The dropped OpenBonus does not even ask the factory for a screen.
    EXPECT_EQ(screens[kStageModeBonus], nullptr);
    At(1.9);
    EXPECT_FALSE(stage->IsReady());
    At(2.0); // the line's two seconds are over: the box closes and the stage is ready that frame
    EXPECT_TRUE(stage->IsReady());
}

TEST_F(StageTest, ALineClosesWithTwoPressesAndAChoiceReportsTheRowPicked)
{
    stage->Say(0, "", "hello", 100.0f, false);
    // Key state 3 is a fresh press and 0 a key still held. The first press completes the text, and
    // the line closes only on a second fresh press, so the held frame between them must not count.
    ui.Key(kKeyEnter, 3);
    At(0.1); // the whole text at once
    EXPECT_FALSE(stage->IsReady());
    ui.Key(kKeyEnter, 0);
    At(0.2);
    ui.Key(kKeyEnter, 3);
    At(0.3); // closed
    EXPECT_TRUE(stage->IsReady());
    // The Enter press would otherwise still be set when the choice opens and could act on it.
    ui.ClearInput();

    stage->AskChoice(3, "a~l;b~l;c~l;");
    EXPECT_FALSE(stage->IsReady());
    ui.mouseX = 300;
    // The rows are 27 pixels high and start at y 445, so this point is 5 pixels into the second
    // one.
    ui.mouseY = 445 + 27 + 5; // the second row
    ui.buttons[0] = 3;
    At(0.4);
    // The pick is made with a press in one frame and the release (state 2) in the next, both on
    // the same row.
    ui.buttons[0] = 2;
    At(0.5);
    EXPECT_TRUE(stage->IsReady());
    // Rows are reported from 1, so the second row gives 2.
    EXPECT_EQ(stage->GetChoice(), 2);
}

// Ctrl hurries a line read before, and with Shift one not read yet, never a choice; F2 and F3
// switch how the world's lines go on, with a note on the stage for two seconds.
TEST_F(StageTest, CtrlHurriesReadLinesAndTheFunctionKeysSwitchThePace)
{
    ui.Key(kKeyLeftControl, 0);
    // The last argument tells whether the line was read before. With false, Ctrl alone must leave
    // the line typing, even after almost five seconds.
    stage->Say(0, "", "new", 100.0f, false);
    At(0.1);
    At(5.0);
    EXPECT_EQ(stage->GetDialogue().GetState(), C_ScenarioDig::kTyping);
    // Ctrl is still held from above, so Shift completes the pair. The line is completed at 5.1 and
    // closed by 5.3, not both in one update.
    ui.Key(kKeyRightShift, 3);
    At(5.1);
    EXPECT_EQ(stage->GetDialogue().GetState(), C_ScenarioDig::kComplete);
    At(5.3);
    EXPECT_TRUE(stage->IsReady());
    ui.ClearInput();

    ui.Key(kKeyRightControl, 3);
    // This line counts as read, so Ctrl without Shift is enough to finish it.
    stage->Say(0, "", "old", 100.0f, true);
    At(6.0);
    At(6.2);
    EXPECT_TRUE(stage->IsReady());
    // Ctrl stays down through both updates, yet the choice remains open for two seconds and more,
    // since nobody has picked a row.
    stage->AskChoice(2, "a~l;b");
    At(7.0);
    At(9.0);
    EXPECT_FALSE(stage->IsReady());
    ui.ClearInput();

    // The choice above has not been answered, so the stage is still busy: the pace keys work
    // whatever it is waiting for.
    ui.Key(kKeyF2, 3);
    At(10.0);
    EXPECT_TRUE(world.autoAdvance);
    EXPECT_FALSE(world.waitForReader);
    // The note is kept in code page 950, while the literal in this source is UTF-8, so it must be
    // converted before the two can be compared.
    EXPECT_EQ(stage->GetPaceNote(), plat::Utf8ToCp950("自動播放：開"));
    EXPECT_TRUE(Drawn("string " + stage->GetPaceNote() + " 630,16"));
    ui.Key(kKeyF2, 0); // held: no second switch
    ui.Key(kKeyF3, 3);
    At(10.5);
    // F3 changes only its own switch and leaves the one F2 has set. The new note replaces the old
    // one at once.
    EXPECT_TRUE(world.autoAdvance);
    EXPECT_TRUE(world.waitForReader);
    EXPECT_EQ(stage->GetPaceNote(), plat::Utf8ToCp950("等待點擊：開"));
    ui.ClearInput();
    // After ClearInput this is a fresh press again, so it switches back. The earlier held state
    // did not.
    ui.Key(kKeyF2, 3);
    At(11.0);
    EXPECT_FALSE(world.autoAdvance);
    EXPECT_EQ(stage->GetPaceNote(), plat::Utf8ToCp950("自動播放：關"));
    ui.ClearInput();
    // The last note was set at 11.0, so at 13.0 its two seconds are just over and it is empty.
    At(13.0);
    EXPECT_EQ(stage->GetPaceNote(), "");
}

TEST_F(StageTest, TintIsPackedFromBytesAndDrawnOverTheBackground)
{
    // Only the low byte of each argument is kept: 0x110 becomes 0x10 and does not spill into the
    // alpha byte.
    stage->SetBackgroundTint(0x110, 0x20, 0x30, 0x80);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_EQ(stage->GetTint(), 0x80102030u);
    stage->ShowBackground(7);
    At(0.0);
    const std::vector<std::string> frame = Frame();
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[0], "template SCN_BG_0007.txt 0 0,0 1x1 FFFFFFFF");
    // The tint covers a band from y 70 to 532, not the whole 800x600 screen as the fade does.
    EXPECT_EQ(frame[1], "template C_0001.txt 0 0,70 800x462 80102030");
    stage->HideBackground();
    EXPECT_FALSE(Drawn("SCN_BG_0007.txt"));
}

TEST_F(StageTest, DrawsItsTenLayersBackToFront)
{
    // The pictures and the tint do not make the stage busy and can follow one another. Each
    // portrait does, so it needs an update before the next command.
    stage->ShowPatternBackground(true);
    stage->ShowBackground(1);
    stage->SetBackgroundTint(0, 0, 0, 0x40);
    stage->ShowEventPicture(2, true);
    stage->ShowEndingPicture(4, true);
    stage->ShowPortrait(2001, 0, 3, 1);
    At(0.0);
    stage->ShowPortrait(1003, 1, 3, 2);
    At(0.0);
    // This fade starts at 0.0 and takes one second, so it is over at 1.5. Its picture stays shown,
    // beneath the ending picture 4 that was set without a fade.
    stage->FadeEndingPicture(3, true);
    At(0.5);
    At(1.5);
    stage->Fade(0, 0, 0, 0x20, 0);
    At(1.5);
    stage->OpenRoulette(); // a sub-screen of the current mode draws above the background
    ASSERT_NE(screens[kStageModeRoulette], nullptr);
    stage->ShowCaption(10, 20, 5000, "cap"); // dropped: the roulette is running
    // The roulette ends by its own flag on the next update. It must be done before the caption and
    // the line, which would otherwise be dropped as the first caption was.
    screens[kStageModeRoulette]->done = true;
    At(1.6);
    stage->ShowCaption(10, 20, 5000, "cap");
    stage->Say(2, "Bob", "line", 10.0f, false);
    At(1.7);
    // The updates above have also written to the log, so it is emptied to leave only what Frame
    // adds.
    log.clear();
    const std::vector<std::string> expected = {
        "template SCN_SE_0001.txt 0 0,0 1x1 FFB6E3AC",
        "template SCN_BG_0001.txt 0 0,0 1x1 FFFFFFFF",
        "template C_0001.txt 0 0,70 800x462 40000000",
        "template SCN_EN_0002.txt 0 200,150 1x1 FFFFFFFF",
        "template SCN_ED_0003.txt 0 0,0 1x1 FFFFFFFF",
        "template SCN_ED_0004.txt 0 0,0 1x1 FFFFFFFF",
        "template NPC_BD_2001.txt 0 144,0 1x1 FFFFFFFF",
        "template NPC_BD_1003.txt 1 422,0 1x1 FFFFFFFF",
        "template C_0001.txt 0 0,0 800x600 20000000",
        "textbox cap 10,20 800x600 h0 FFFFFFFF start -1",
        "template GUI_0001.txt 2 0,360 1x1 FFFFFFFF",
        "textbox line 155,445 570x115 h0 FFFFFFFF start 1.6",
        "string Bob 45,442 h0 FFFFFFFF",
    };
    // The frame's list holds what reaches the drawing backend, with the line's start at 1.6, when
    // Say was called. The fake sub-screens write to the log instead, which is why the roulette is
    // checked separately.
    EXPECT_EQ(Frame(), expected);
    // The finished roulette is drawn between the tint and the event picture.
    EXPECT_EQ(log, std::vector<std::string>{"screen 1 draw"});
}

TEST_F(StageTest, ShakeMovesTheEnlargedBackgroundUpToItsWholeRangeThirtyTimesASecond)
{
    plat::Srand(5);
    stage->ShowBackground(1);
    ui.gameSeconds = 1.0;
    stage->Shake(20);
    // The strength is a percentage of enlargement: 20 gives a scale of 1 + 20 / 100.
    EXPECT_FLOAT_EQ(static_cast<float>(stage->GetBackgroundScaleX()), 1.2f);
    At(1.02); // less than 1/30 s since the shake began
    EXPECT_EQ(stage->GetBackgroundX(), 0.0);
    EXPECT_EQ(stage->GetBackgroundY(), 0.0);

    // The first step draws the upward offset first, then the leftward one.
    plat::Srand(5);
    // The two draws must stay separate statements in this order. Swapping them would give each
    // axis the other's random number.
    const int dy = RandomInt(0, 90);
    const int dx = RandomInt(0, 160);
    // Seeding again puts the generator back where it was, so the stage draws the same two numbers
    // that were just taken here. The stage must not draw any others before its step.
    plat::Srand(5);
    At(1.04);
    // The offsets are zero or negative because the enlarged picture starts at the screen's corner.
    // On an 800-pixel width the scale adds 160 pixels, so a shift of up to 160 leaves no gap at
    // the right edge.
    EXPECT_EQ(stage->GetBackgroundX(), -dx);
    EXPECT_EQ(stage->GetBackgroundY(), -dy);
    EXPECT_EQ(Frame().at(0), "template SCN_BG_0001.txt 0 " + std::to_string(-dx) + "," + std::to_string(-dy) +
                                 " 1.2x1.2 FFFFFFFF");

    // One step for each update 1/30 s apart: the whole range, both bounds reached.
    double minX = 0, minY = 0, maxX = -1e9, maxY = -1e9;
    // Each update is 0.034 s after the last, just over 1/30 s, so each makes one step. With 161
    // possible x offsets, 3000 steps hit each value about 18 times on average, and the seed makes
    // the run repeatable.
    for (int i = 1; i <= 3000; ++i) {
        At(1.04 + i * 0.034);
        minX = std::min(minX, stage->GetBackgroundX());
        minY = std::min(minY, stage->GetBackgroundY());
        maxX = std::max(maxX, stage->GetBackgroundX());
        maxY = std::max(maxY, stage->GetBackgroundY());
    }
    // 160 and 90 pixels, not 159 and 89: the scale is 1.2 in single precision.
    EXPECT_EQ(minX, -160.0);
    EXPECT_EQ(minY, -90.0);
    EXPECT_EQ(maxX, 0.0);
    EXPECT_EQ(maxY, 0.0);

    // A strength of 0 stops the shake and puts back offset and scale. Without that the background
    // would stay enlarged and shifted.
    stage->Shake(0);
    EXPECT_FALSE(stage->IsShaking());
    EXPECT_EQ(stage->GetBackgroundX(), 0.0);
    EXPECT_EQ(stage->GetBackgroundY(), 0.0);
    EXPECT_EQ(stage->GetBackgroundScaleX(), 1.0);
    EXPECT_EQ(stage->GetBackgroundScaleY(), 1.0);
}

TEST_F(StageTest, CaptionShowsForItsTimeWithoutBlocking)
{
    ui.gameSeconds = 4.0;
    // The length is in milliseconds. The caption leaves the stage ready, so a script can go on
    // while it is on the screen.
    stage->ShowCaption(10, 20, 2000, "abc");
    EXPECT_TRUE(stage->IsReady());
    At(5.99);
    EXPECT_TRUE(Drawn("textbox abc 10,20 800x600 h0 FFFFFFFF start -1"));
    // A caption is gone as soon as its time is reached: 4.0 plus 2.0 is exactly 6.0.
    At(6.0);
    EXPECT_TRUE(stage->GetCaption().empty());
    EXPECT_FALSE(Drawn("textbox"));
}

TEST_F(StageTest, EndingPictureFadesInThenOutAndIsGone)
{
    ui.gameSeconds = 1.0;
    stage->FadeEndingPicture(5, true);
    EXPECT_FALSE(stage->IsReady());
    At(1.5);
    // The fade of an ending picture has no length argument and takes one second, so 0.5 s gives
    // 127.
    EXPECT_EQ(stage->GetEndingPictureAlpha(), 127);
    EXPECT_TRUE(Drawn("template SCN_ED_0005.txt 0 0,0 1x1 7FFFFFFF"));
    At(2.01);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_EQ(stage->GetEndingPictureAlpha(), 255);

    // The fade out starts from the clock at 2.01, so it is half done at 2.51 and over at 3.02.
    stage->FadeEndingPicture(5, false);
    EXPECT_FALSE(stage->IsReady());
    At(2.51);
    // While it fades out the picture still counts as shown. It is dropped only when the fade ends.
    EXPECT_TRUE(stage->IsFadingEndingPictureShown());
    At(3.02);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_FALSE(stage->IsFadingEndingPictureShown());
    EXPECT_FALSE(Drawn("SCN_ED_"));

    // Nothing to fade out: done at once instead of waiting forever.
    stage->FadeEndingPicture(5, false);
    EXPECT_TRUE(stage->IsReady());
}

TEST_F(StageTest, APictureThatNoTemplateHasIsNamedAndNothingIsDrawnInItsPlace)
{
    // The fake backend reports these three templates as missing. Pictures that do exist are shown
    // first, to prove that a failed change removes the old picture instead of leaving it on the
    // screen.
    ui.missingTemplates = {"SCN_BG_0009.txt", "SCN_EN_0009.txt", "SCN_ED_0009.txt"};
    stage->ShowBackground(1);
    stage->ShowEventPicture(2, true);
    stage->ShowEndingPicture(3, true);
    // The answer is the name of the template that was not found, or an empty string when there is
    // nothing to report.
    EXPECT_EQ(stage->ShowBackground(9), "SCN_BG_0009.txt");
    EXPECT_EQ(stage->ShowEventPicture(9, true), "SCN_EN_0009.txt");
    EXPECT_EQ(stage->ShowEndingPicture(9, true), "SCN_ED_0009.txt");
    EXPECT_TRUE(stage->IsReady());
    // The pictures they replace are gone, and the tint goes with its background.
    EXPECT_FALSE(Drawn("SCN_"));
    EXPECT_FALSE(Drawn("0,70 800x462"));
    // A fade of a missing ending picture keeps its time, showing nothing.
    ui.gameSeconds = 1.0;
    EXPECT_EQ(stage->FadeEndingPicture(9, true), "SCN_ED_0009.txt");
    // A script that waits for the fade keeps its timing even though there is no picture to show.
    EXPECT_FALSE(stage->IsReady());
    At(1.5);
    EXPECT_FALSE(Drawn("SCN_ED_"));
    At(2.01);
    EXPECT_TRUE(stage->IsReady());
    // Only a call that shows a picture reports a missing template. Fading out or hiding the same
    // number gives an empty answer.
    EXPECT_EQ(stage->FadeEndingPicture(9, false), "");
    At(3.02);
    EXPECT_TRUE(stage->IsReady());
    // Pictures that have templates answer nothing and are drawn again.
    EXPECT_EQ(stage->ShowBackground(1), "");
    EXPECT_EQ(stage->ShowEventPicture(2, true), "");
    EXPECT_EQ(stage->ShowEventPicture(9, false), "");
    EXPECT_TRUE(Drawn("template SCN_BG_0001.txt"));
}

TEST_F(StageTest, PicturesAreReplacedByNumberAndHiddenByTheirSwitch)
{
    stage->ShowEventPicture(12345, true);
    stage->ShowEndingPicture(7, true);
    // Numbers are padded to four digits, as in 0007, but a longer number keeps all its digits.
    EXPECT_TRUE(Drawn("template SCN_EN_12345.txt 0 200,150"));
    EXPECT_TRUE(Drawn("template SCN_ED_0007.txt"));
    // The number is ignored when the switch is false: 0 hides picture 12345.
    stage->ShowEventPicture(0, false);
    stage->ShowEndingPicture(0, false);
    EXPECT_FALSE(Drawn("SCN_EN_"));
    EXPECT_FALSE(Drawn("SCN_ED_"));
}

TEST_F(StageTest, PatternBackgroundFollowsTheSwitchAndKeepsOneSourceOfTruth)
{
    stage->ShowPatternBackground(true);
    // The stage passes its switch on to the shared pattern object, so asking that object gives the
    // stage's own state.
    EXPECT_TRUE(C_PatternBackground::GetInstance()->IsVisible());
    EXPECT_EQ(Frame().at(0), "template SCN_SE_0001.txt 0 0,0 1x1 FFB6E3AC");
    stage->ShowPatternBackground(false);
    EXPECT_FALSE(Drawn("SCN_SE_0001.txt"));
}

// ---- sub-screens ----

struct SubScreenCase
{
    int kind;
    // A pointer to a method without arguments lets one loop open all these kinds. The gift takes a
    // partner's id and is tested on its own.
    void (C_ScenarioStage::*open)();
    const char* startStep; // what the stage calls right after making the screen
    bool byAnswer;         // done when Update answers non-zero (else the done flag)
};

TEST_F(StageTest, EachSubScreenStartsAsItsKindDoesAndEndsOnItsOwnSignal)
{
    const SubScreenCase cases[] = {
        {kStageModeRoulette, &C_ScenarioStage::OpenRoulette, "start", false},
        {kStageModeBonus, &C_ScenarioStage::OpenBonus, "", true},
        {kStageModeResults, &C_ScenarioStage::OpenResultsVariant1, "variant 1,start", false},
        {kStageModeShop, &C_ScenarioStage::OpenShop, "", true},
        {kStageModePartnerChoice, &C_ScenarioStage::OpenPartnerChoice, "start", false},
        {kStageModeProfile, &C_ScenarioStage::OpenProfile, "start", false},
        {kStageModeHairstyle, &C_ScenarioStage::OpenHairstyle, "start", false},
    };
    for (const SubScreenCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // The log is emptied so that it holds only what opening this screen causes. For the bonus
        // and the shop it must stay empty, so the roulette left from the first case must not be
        // deleted by their opening either.
        log.clear();
        (stage->*c.open)();
        EXPECT_FALSE(stage->IsReady());
        EXPECT_EQ(stage->GetMode(), c.kind);
        FakeSubScreen* screen = screens[c.kind];
        ASSERT_NE(screen, nullptr);
        std::string started;
        // The first nine characters, such as "screen 3 ", are cut off and the rest is joined with
        // commas. This gives "variant 1,start" for the results, which checks that the variant is
        // set before the start. The cut relies on the kind having one digit.
        for (const std::string& line : log) started += (started.empty() ? "" : ",") + line.substr(9);
        EXPECT_EQ(started, c.startStep);

        // The other kind of signal does not end it.
        screen->done = c.byAnswer;
        // For a screen that ends by answer, done is set and the answer is 0. For the others it is
        // the reverse, so in both cases only the wrong signal is present.
        screen->answer = c.byAnswer ? 0 : 1;
        At(1.0);
        EXPECT_FALSE(stage->IsReady());
        EXPECT_EQ(log.back(), screen->Name() + " update");
        // Drawn while open, alone: not the roulette left from before, not twice.
        log.clear();
        Frame();
        EXPECT_EQ(log, std::vector<std::string>{screen->Name() + " draw"});

        screen->done = !c.byAnswer;
        // Now the two signals are swapped, and the next update must close the screen and return
        // the mode to 0.
        screen->answer = c.byAnswer ? 1 : 0;
        At(1.1);
        EXPECT_TRUE(stage->IsReady());
        EXPECT_EQ(stage->GetMode(), 0);
        log.clear();
        // Once closed, a screen gets no more updates, although the object still exists.
        At(1.2);
        EXPECT_TRUE(log.empty()) << "updated after it was done";
    }
    // Only the roulette stays drawn once done; the others stay in memory, undrawn.
    log.clear();
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"screen 1 draw"});
    // A finished screen is kept so that its answer can still be read.
    EXPECT_NE(stage->GetSubScreen(kStageModeShop), nullptr);
}

TEST_F(StageTest, ReopeningAKindReplacesItsScreen)
{
    stage->OpenShop();
    screens[kStageModeShop]->answer = 1;
    At(0.1);
    log.clear();
    stage->OpenShop();
    // The old screen's deletion is the first thing logged, so it is not left behind when the kind
    // is opened again.
    EXPECT_EQ(log.at(0), "screen 5 deleted");
}

TEST_F(StageTest, GiftResultIsReadEveryFrameAndEndsTheScreenWhenNotZero)
{
    stage->ShowBackground(1);
    stage->ShowEventPicture(1, true);
    stage->ShowPortrait(2001, 0, 3, 0);
    At(0.0);
    // Opening the gift resets the scene: background, event picture and the portrait of 2001 go,
    // the pattern appears in its own colours, and the partner's gift portrait, id 1001 + 100,
    // fades in at the third spot.
    stage->OpenGift(1001);
    EXPECT_FALSE(stage->IsBackgroundShown());
    EXPECT_FALSE(stage->IsEventPictureShown());
    C_PatternBackground* pattern = C_PatternBackground::GetInstance();
    EXPECT_TRUE(pattern->IsVisible());
    EXPECT_EQ(pattern->GetTileColor(), 0xFFD16B90u);
    EXPECT_EQ(pattern->GetBackColor(), 0xFFE2BFD4u);
    ASSERT_EQ(stage->GetPortraitCount(), 1);
    const C_StagePortrait* portrait = stage->GetPortrait(0);
    EXPECT_EQ(portrait->GetId(), 1101u);
    EXPECT_EQ(portrait->GetState(), C_StagePortrait::kEntering);
    EXPECT_EQ(portrait->GetTarget().x, 422.0);
    EXPECT_EQ(portrait->GetAlpha(), 0.0f);

    FakeSubScreen* gift = screens[kStageModeGift];
    ASSERT_NE(gift, nullptr);
    At(0.5);
    // The screen's answer is copied to the result on each update, so the initial -1 becomes 0
    // while nothing is chosen.
    EXPECT_EQ(stage->GetResult(), 0);
    At(2.0); // the portrait has faded in, the gift is still open
    EXPECT_EQ(portrait->GetState(), C_StagePortrait::kShown);
    // The end of a portrait's motion normally makes the stage ready, but it must not do so while
    // the gift screen is open, or the script would go on without a result.
    EXPECT_FALSE(stage->IsReady());
    gift->answer = 2011;
    At(2.1);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_EQ(stage->GetResult(), 2011);

    // The pattern object outlives the stage, so the destructor must undo the gift's colours and
    // hide it. Otherwise they would show up in whatever uses the pattern next.
    delete stage;
    stage = nullptr;
    EXPECT_EQ(pattern->GetTileColor(), 0xFFB6E3ACu);
    EXPECT_EQ(pattern->GetBackColor(), 0xFFB6E3ACu);
    EXPECT_FALSE(pattern->IsVisible());
    stage = C_ScenarioStage::GetInstance();
}

TEST_F(StageTest, ProfileClearsThePicturesAndPortraitsAndShowsThePattern)
{
    stage->ShowBackground(1);
    stage->ShowEndingPicture(2, true);
    stage->ShowPortrait(1003, 0, 3, 0);
    At(0.0);
    stage->OpenProfile();
    EXPECT_FALSE(stage->IsBackgroundShown());
    EXPECT_FALSE(stage->IsEndingPictureShown());
    // The portrait is removed from the list, not just hidden as HidePortrait would do.
    EXPECT_EQ(stage->GetPortraitCount(), 0);
    EXPECT_TRUE(C_PatternBackground::GetInstance()->IsVisible());
}

TEST_F(StageTest, SubScreensTheFactoryDoesNotMakeAreDoneAtOnce)
{
    // With every kind missing the factory returns no screen. Each open call must then end at once,
    // because no screen is there to signal the end and a waiting script would hang.
    missing = {1, 2, 3, 4, 5, 6, 7, 8};
    void (C_ScenarioStage::*opens[])() = {
        &C_ScenarioStage::OpenRoulette,        &C_ScenarioStage::OpenBonus,
        &C_ScenarioStage::OpenResultsVariant0, &C_ScenarioStage::OpenResultsVariant1,
        &C_ScenarioStage::OpenResultsVariant2, &C_ScenarioStage::OpenShop,
        &C_ScenarioStage::OpenPartnerChoice,   &C_ScenarioStage::OpenProfile,
        &C_ScenarioStage::OpenHairstyle,
    };
    for (auto open : opens) {
        (stage->*open)();
        EXPECT_TRUE(stage->IsReady());
        EXPECT_EQ(stage->GetMode(), 0);
    }
    stage->SetPartnerChoice(0, 1);
    // The result must differ from -1 before the gift is opened. Otherwise the check after it could
    // not tell a reset from a value that was never touched.
    stage->NextChoiceScene(); // leaves a scene number as the result
    ASSERT_NE(stage->GetResult(), -1);
    stage->OpenGift(1002);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_EQ(stage->GetResult(), -1); // nothing was given
    EXPECT_EQ(stage->GetRouletteResult(), 0);
    EXPECT_EQ(stage->GetResultsText(), "");
    At(1.0);
    EXPECT_TRUE(stage->IsReady());
}

TEST_F(StageTest, RouletteAndResultsAnswersComeFromTheirScreens)
{
    EXPECT_EQ(stage->GetRouletteResult(), 0); // no roulette yet
    stage->OpenRoulette();
    screens[kStageModeRoulette]->pick = 13;
    // The pick is read from the screen itself, even while the wheel is still open.
    EXPECT_EQ(stage->GetRouletteResult(), 13);
    screens[kStageModeRoulette]->done = true;
    At(0.1);
    EXPECT_TRUE(Drawn("")); // the finished roulette is still drawn
    // A new background removes the finished roulette, and its answer goes with it. A script has to
    // read the result before it changes the background.
    stage->ShowBackground(2);
    EXPECT_EQ(stage->GetSubScreen(kStageModeRoulette), nullptr);
    EXPECT_EQ(stage->GetRouletteResult(), 0);
    log.clear();
    Frame();
    EXPECT_TRUE(log.empty());

    stage->OpenResultsVariant2();
    screens[kStageModeResults]->text = "A B W";
    // Unlike the roulette's pick, the text of the results is held back until the board is done.
    EXPECT_EQ(stage->GetResultsText(), ""); // only once the board is done
    screens[kStageModeResults]->done = true;
    At(0.2);
    EXPECT_EQ(stage->GetResultsText(), "A B W");
}

} // namespace
