/*
 * Drives the screen overlays with a fake backend whose clock and mouse position are plain fields
 * and which logs draws as text lines, so motion, colours and placement are compared exactly. A
 * test declares the backend first, fetches an overlay through GetInstance, sets the fake inputs,
 * then calls Update or Draw and reads the result. The overlays are shared instances that outlive a
 * test's scope, so each test ends by deleting the one it used, while the backend still exists.
 */
#include "FakeUiBackend.h"
#include "Ui/MouseCursor.h"
#include "Ui/ScreenOverlays.h"
#include "Ui/YesNoBox.h"

#include <gtest/gtest.h>

namespace {

TEST(PatternBackgroundTest, DriftsOnGameTimeAndWrapsBeforeTheDrift)
{
    FakeUiBackend ui;
    C_PatternBackground* bg = C_PatternBackground::GetInstance();
    bg->SetVisible(true);
    // The first anchor has run off the left edge, the second has not, so one step shows both
    // paths. The wrap adds 200 to x and takes 200 from y, giving -1,100, and the drift of -1,+1
    // then gives -2,101. Drifting first would give different bookkeeping for an anchor sitting
    // right at the limit.
    bg->Anchors() = {{-201, 300}, {20, 20}};
    ui.gameSeconds = 0.05; // not more than the period since the last step
    bg->Update();
    EXPECT_EQ(bg->GetAnchors()[1].x, 20);
    ui.gameSeconds = 0.15;
    bg->Update();
    EXPECT_EQ(bg->GetAnchors()[0].x, -2);
    EXPECT_EQ(bg->GetAnchors()[0].y, 101);
    EXPECT_EQ(bg->GetAnchors()[1].x, 19);
    EXPECT_EQ(bg->GetAnchors()[1].y, 21);
    // A clock that stands still (the game is paused) moves nothing, however often it is asked.
    for (int i = 0; i < 5; ++i) bg->Update();
    EXPECT_EQ(bg->GetAnchors()[1].x, 19);
    // Hidden, it does not move at all.
    bg->SetVisible(false);
    ui.gameSeconds = 5.0;
    bg->Update();
    EXPECT_EQ(bg->GetAnchors()[1].x, 19);
    delete bg;
}

TEST(PatternBackgroundTest, DrawsTheBackThenDiagonalChainsOfFourTiles)
{
    FakeUiBackend ui;
    C_PatternBackground* bg = C_PatternBackground::GetInstance();
    bg->Draw();
    EXPECT_TRUE(ui.draws.empty());
    bg->SetVisible(true);
    // Only the low byte of each argument counts: 0x1FF becomes FF and 0x110 becomes 10, in the
    // order alpha, red, green, blue.
    bg->SetTileColor(0x1FF, 0x110, 0x220, 0x330);
    EXPECT_EQ(bg->GetTileColor(), 0xFF102030u);
    bg->Anchors() = {{20, 520}};
    bg->Draw();
    // Tiles in a chain step by 40,-40 and chains by 200,-200, so the last chain starts at 420,120
    // and its fourth tile lands on 540,0. One back and three chains of four make 13 draws.
    ASSERT_EQ(ui.draws.size(), 13u); // the back and tiles at y = 520, 320 and 120
    EXPECT_EQ(ui.draws[0], "template SCN_SE_0001.txt 0 0,0 1x1 FFB6E3AC");
    EXPECT_EQ(ui.draws[1], "template SCN_SE_0002.txt 0 20,520 1x1 FF102030");
    EXPECT_EQ(ui.draws[2], "template SCN_SE_0002.txt 1 60,480 1x1 FF102030");
    EXPECT_EQ(ui.draws[3], "template SCN_SE_0002.txt 2 100,440 1x1 FF102030");
    EXPECT_EQ(ui.draws[4], "template SCN_SE_0002.txt 3 140,400 1x1 FF102030");
    EXPECT_EQ(ui.draws[5], "template SCN_SE_0002.txt 0 220,320 1x1 FF102030");
    EXPECT_EQ(ui.draws[12], "template SCN_SE_0002.txt 3 540,0 1x1 FF102030");
    delete bg;
}

TEST(FadeOverlayTest, FadesInOneSecondOfGameTime)
{
    FakeUiBackend ui;
    C_FadeOverlay* fade = C_FadeOverlay::GetInstance();
    ui.gameSeconds = 10;
    fade->Start(false);
    EXPECT_TRUE(fade->IsDone()); // a clear overlay is already at the target before its first update
    struct Step
    {
        double t;
        int alpha;
        bool active;
    } back[] = {{10, 255, true}, {10.5, 127, true}, {11.0, 0, true}, {11.01, 0, false}};
    // Alpha falls as 255 times the time left, cut to a whole number: 127.5 at half a second
    // becomes 127. At exactly one second the fade is clear but still active; it ends only once
    // more than a second has gone by.
    for (const Step& s : back) {
        ui.gameSeconds = s.t;
        fade->Update();
        EXPECT_EQ(fade->GetAlpha(), s.alpha) << s.t;
        EXPECT_EQ(fade->IsActive(), s.active) << s.t;
    }
    ui.draws.clear();
    fade->Draw();
    EXPECT_TRUE(ui.draws.empty());

    ui.gameSeconds = 20;
    fade->Start(true);
    ui.gameSeconds = 20.5;
    fade->Update();
    EXPECT_EQ(fade->GetAlpha(), 127);
    EXPECT_FALSE(fade->IsDone());
    fade->Draw();
    EXPECT_EQ(ui.draws.back(), "template C_0001.txt 0 0,0 800x600 7FFFFFFF");
    ui.gameSeconds = 30;
    fade->Update();
    EXPECT_EQ(fade->GetColour(), 0xFFFFFFFFu);
    EXPECT_TRUE(fade->IsActive()); // an opaque fade stays until one back is started
    delete fade;
}

TEST(TooltipTest, BoxSitsRightOfThePointAndTakesItsModeSize)
{
    FakeUiBackend ui;
    C_Tooltip* tip = C_Tooltip::GetInstance();
    tip->Show({100, 100}, "x", 1);
    tip->Draw();
    // The box starts 44 right of the point at the same height, and the text sits 5 further in and
    // 5 down.
    EXPECT_EQ(ui.draws, (std::vector<std::string>{"template C_0001.txt 0 144,100 100x30 80000000",
                                                  "textbox x 149,105 100x30 h16 FFFFFFFF start -1"}));
    ui.draws.clear();
    tip->Show({0, 0}, "y", 2);
    tip->Draw();
    EXPECT_EQ(ui.draws.front(), "template C_0001.txt 0 44,0 120x30 80000000");
    ui.draws.clear();
    // Mode 3 has no box size, so neither box nor text is drawn.
    tip->Show({0, 0}, "z", 3);
    tip->Draw();
    EXPECT_TRUE(ui.draws.empty());
    tip->SetVisible(false);
    EXPECT_EQ(tip->GetText(), "");
    delete tip;
}

TEST(MouseCursorTest, ShapeOffsetPlacesThePicture)
{
    FakeUiBackend ui;
    C_MouseCursor* cursor = C_MouseCursor::GetInstance();
    ui.mouseX = 400;
    ui.mouseY = 300;
    cursor->Update();
    cursor->SetShape(C_MouseCursor::kHand);
    cursor->Draw();
    cursor->SetShape(C_MouseCursor::kCentre);
    cursor->Draw();
    cursor->SetShape(11); // no such shape: the centre stays
    cursor->Draw();
    EXPECT_EQ(cursor->GetShape(), 10u);
    // The offset is taken from the mouse at 400,300: 8 each way for the hand, 32 for the centre.
    EXPECT_EQ(ui.draws, (std::vector<std::string>{"template MOUSE.txt 1 392,292 1x1 FFFFFFFF",
                                                  "template MOUSE.txt 10 368,268 1x1 FFFFFFFF",
                                                  "template MOUSE.txt 10 368,268 1x1 FFFFFFFF"}));
    delete cursor;
}

TEST(ScreenOverlaysTest, HoldsTheFiveAndStepsThemEveryFrame)
{
    FakeUiBackend ui;
    C_ScreenOverlays* overlays = C_ScreenOverlays::GetInstance();
    ASSERT_NE(overlays->GetBoard(), nullptr);
    EXPECT_EQ(overlays->GetBoard(), C_YesNoBoard::GetInstance());
    EXPECT_EQ(overlays->GetCursor(), C_MouseCursor::GetInstance());
    overlays->GetBackground()->SetVisible(true);
    overlays->GetFade()->Start(true);
    ui.mouseX = 12;
    ui.mouseY = 34;
    ui.gameSeconds = 0.5;
    overlays->Update();
    EXPECT_EQ(overlays->GetBackground()->GetAnchors()[0].x, 19);
    EXPECT_EQ(overlays->GetFade()->GetAlpha(), 127);
    EXPECT_EQ(overlays->GetCursor()->GetDrawPosition().x, 10);
    delete overlays;
    // PeekInstance does not create anything, unlike GetInstance, so a null here proves that
    // deleting the holder also deleted the overlays it held.
    EXPECT_EQ(C_ScreenOverlays::PeekInstance(), nullptr);
    EXPECT_EQ(C_YesNoBoard::PeekInstance(), nullptr);
    EXPECT_EQ(C_MouseCursor::PeekInstance(), nullptr);
}

} // namespace
