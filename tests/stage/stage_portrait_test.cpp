// Portraits on the stage: where each motion starts, where it ends and how long it takes, and when
// the stage is ready again.
#include "StageFixture.h"

#include <cmath>

namespace {

struct MotionCase
{
    // The id decides the columns: in these cases 1003 stands at 122, 272 and 422 for spots 0 to 2,
    // while 2001 stands at -6, 144 and 294.
    int id;
    int motion;
    int spot;
    double startX;
    double targetX;
    // Slides take 0.00125 s for each pixel covered, so -512 to 144 is 656 pixels and 0.82 s. A
    // fade covers no distance and takes 1 s.
    float seconds;
};

TEST_F(StageTest, EachEntranceStartsWhereItsMotionSaysAndSettlesOnTime)
{
    const MotionCase cases[] = {
        {2001, 0, 1, -512, 144, 0.82f},  // slides in from the left off-screen spot
        {1003, 0, 1, -256, 272, 0.66f},  // a partner's column
        {2001, 1, 0, 800, -6, 1.0075f},  // from the right, leftwards
        {1003, 1, 2, 800, 422, 0.4725f}, //
        {2001, 2, 2, 294, 294, 1.0f},    // fades in where it stands
        {1003, 3, 0, 122, 122, 0.0f},    // at once
    };
    double t = 0;
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " motion " + std::to_string(c.motion));
        // Deleting the stage clears its instance, so GetInstance makes an empty one. Without this
        // the second case for an id would find its portrait already shown and only change the
        // pose.
        delete stage;
        stage = C_ScenarioStage::GetInstance();
        // The clock must stand at t before the portrait is shown, because the motion counts its
        // time from there.
        ui.gameSeconds = t;
        stage->ShowPortrait(c.id, 0, c.motion, c.spot);
        EXPECT_FALSE(stage->IsReady());
        const C_StagePortrait* p = stage->FindPortrait(c.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetStart().x, c.startX);
        EXPECT_EQ(p->GetTarget().x, c.targetX);
        EXPECT_FLOAT_EQ(p->GetDuration(), c.seconds);
        EXPECT_EQ(p->GetState(), C_StagePortrait::kEntering);
        if (c.seconds > 0) {
            At(t + c.seconds / 2);
            EXPECT_NEAR(p->GetPosition().x, (c.startX + c.targetX) / 2, 0.01);
            if (c.motion == 2) {
                // Half of 255 is 127.5, truncated to 0x7F in the alpha byte.
                EXPECT_TRUE(Drawn("NPC_BD_2001.txt 0 294,0 1x1 7FFFFFFF"));
            }
            At(t + c.seconds * 0.99);
            EXPECT_FALSE(stage->IsReady());
        }
        At(t + c.seconds + 0.01f);
        EXPECT_TRUE(stage->IsReady());
        EXPECT_EQ(p->GetState(), C_StagePortrait::kShown);
        EXPECT_EQ(p->GetPosition().x, c.targetX);
        // The last case lasts 0 s, where dividing the elapsed time by the duration would give no
        // usable position.
        EXPECT_FALSE(std::isnan(p->GetPosition().x));
        EXPECT_EQ(p->GetAlpha(), 255.0f);
        t += 5;
    }
}

TEST_F(StageTest, ASlideAtHalfTimeIsHalfWay)
{
    stage->ShowPortrait(2001, 0, 0, 1);
    At(0.41);
    // Half of the 656 pixels from -512 is 328, which gives -184.
    EXPECT_NEAR(stage->FindPortrait(2001)->GetPosition().x, -184.0, 0.01);
    EXPECT_TRUE(Drawn("template NPC_BD_2001.txt 0 -184,0 1x1 FFFFFFFF"));
}

TEST_F(StageTest, ExitWithFadeLeavesWhereItStandsAndCanEnterAgain)
{
    stage->ShowPortrait(2001, 1, 3, 1);
    // This update ends the entrance. Until then the stage is busy and would drop the HidePortrait
    // that follows.
    At(0.0);
    stage->HidePortrait(2001, 2);
    EXPECT_FALSE(stage->IsReady());
    const C_StagePortrait* p = stage->FindPortrait(2001);
    EXPECT_FLOAT_EQ(p->GetDuration(), 1.0f);
    At(0.5);
    EXPECT_EQ(p->GetPosition().x, 144.0);
    EXPECT_TRUE(Drawn("template NPC_BD_2001.txt 1 144,0 1x1 7FFFFFFF"));
    At(1.01);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_EQ(p->GetState(), C_StagePortrait::kHidden);
    // Once hidden, the portrait goes back to its waiting place with full alpha, so a later
    // entrance does not inherit the faded state.
    EXPECT_EQ(p->GetPosition().x, -512.0);
    EXPECT_EQ(p->GetAlpha(), 255.0f);
    EXPECT_FALSE(Drawn("NPC_BD_2001"));

    stage->ShowPortrait(2001, 0, 0, 0);
    // The hidden portrait stays in the list and is used again, which is why p is still valid here.
    EXPECT_EQ(stage->GetPortraitCount(), 1);
    EXPECT_EQ(p->GetState(), C_StagePortrait::kEntering);
}

TEST_F(StageTest, ExitBySlidingEndsAtTheOffScreenSpot)
{
    stage->ShowPortrait(1005, 0, 3, 2);
    At(0.0);
    stage->HidePortrait(1005, 1);
    const C_StagePortrait* p = stage->FindPortrait(1005);
    EXPECT_EQ(p->GetTarget().x, 800.0);
    EXPECT_FLOAT_EQ(p->GetDuration(), 378 * 0.00125f);
    At(0.6);
    // The slide runs from 422 to 800, but the finished exit puts the portrait back at the left
    // waiting place, not at 800.
    EXPECT_EQ(p->GetPosition().x, -256.0);
    EXPECT_TRUE(stage->IsReady());
}

TEST_F(StageTest, MovesGoToTheirStandSpotAnyOtherSpotMeaningTheThird)
{
    stage->ShowPortrait(2002, 0, 3, 0);
    At(0.0);
    stage->MovePortrait(2002, 5);
    const C_StagePortrait* p = stage->FindPortrait(2002);
    EXPECT_EQ(p->GetState(), C_StagePortrait::kMoving);
    EXPECT_EQ(p->GetTarget().x, 294.0);
    // From spot 0 at -6 to the third spot at 294 is 300 pixels, 0.375 s, so the update at 0.4 is
    // past the end.
    EXPECT_FLOAT_EQ(p->GetDuration(), 300 * 0.00125f);
    At(0.4);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_EQ(p->GetPosition().x, 294.0);

    // A move to the spot it stands on takes no time and ends on the next update.
    stage->MovePortrait(2002, 2);
    At(0.4);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_EQ(p->GetPosition().x, 294.0);
}

TEST_F(StageTest, ShowingAShownPortraitOnlyChangesItsPose)
{
    stage->ShowPortrait(2003, 0, 3, 1);
    At(0.0);
    stage->ShowPortrait(2003, 2, 0, 0);
    // The new motion and spot are ignored and the portrait stays at 144, yet the stage is busy
    // until the next update.
    EXPECT_FALSE(stage->IsReady());
    EXPECT_EQ(stage->FindPortrait(2003)->GetState(), C_StagePortrait::kShown);
    At(0.0);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_TRUE(Drawn("template NPC_BD_2003.txt 2 144,0"));
}

TEST_F(StageTest, PortraitOperationsOnAnAbsentCharacterLeaveTheStageReady)
{
    stage->HidePortrait(1234, 0);
    EXPECT_TRUE(stage->IsReady());
    stage->MovePortrait(1234, 1);
    EXPECT_TRUE(stage->IsReady());
    stage->SetPortraitAnimation(1234, 2);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_EQ(stage->GetPortraitCount(), 0);

    // A hidden portrait asked to leave or move: nothing moves, ready on the next update.
    stage->AddPortrait(2004);
    // Unlike an absent character, a portrait that exists but is hidden makes the stage busy for
    // one update.
    stage->HidePortrait(2004, 0);
    stage->MovePortrait(2004, 1); // dropped: not ready
    At(0.1);
    EXPECT_TRUE(stage->IsReady());
    stage->MovePortrait(2004, 1);
    At(0.2);
    EXPECT_TRUE(stage->IsReady());
    EXPECT_EQ(stage->FindPortrait(2004)->GetState(), C_StagePortrait::kHidden);
}

TEST_F(StageTest, PoseChangesAtOnceAndIgnoresNegativeIndexes)
{
    stage->ShowPortrait(1001, 1, 3, 0);
    At(0.0);
    stage->SetPortraitAnimation(1001, 2);
    EXPECT_TRUE(stage->IsReady());
    // The negative index leaves pose 2 in place, as the draw below shows.
    stage->SetPortraitAnimation(1001, -1);
    EXPECT_TRUE(Drawn("template NPC_BD_1001.txt 2 122,0"));
}

TEST_F(StageTest, PortraitsAreOnePerCharacterInTheOrderTheyCame)
{
    stage->AddPortrait(2001);
    stage->AddPortrait(1002);
    // Adding 2001 again makes no second entry and does not change the order.
    stage->AddPortrait(2001);
    ASSERT_EQ(stage->GetPortraitCount(), 2);
    EXPECT_EQ(stage->GetPortrait(0)->GetId(), 2001u);
    EXPECT_EQ(stage->GetPortrait(1)->GetId(), 1002u);
    EXPECT_EQ(stage->FindPortrait(1234), nullptr);
    EXPECT_EQ(stage->GetPortrait(0)->GetPosition().x, -512.0);
    EXPECT_EQ(stage->GetPortrait(1)->GetPosition().x, -256.0);
}

} // namespace
