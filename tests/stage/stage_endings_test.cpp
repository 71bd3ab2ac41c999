// Who chose whom and who gets whom: the choice scenes and the ending decision as plain rules, and
// both sequences as the stage hands them out, one scene a call, with the current slot following.
#include "StageFixture.h"
#include "stage/StageEndings.h"

#include <utility>

namespace {

using Steps = std::vector<std::pair<int, int>>; // (scene, slot)

Steps ToPairs(const std::vector<C_SceneStep>& steps)
{
    Steps out;
    for (const C_SceneStep& s : steps) out.emplace_back(s.scene, s.slot);
    return out;
}

TEST(StageEndingsTest, ChoiceScenesGoByCandidateThenSlotEachWithItsClosingScene)
{
    // Two of three players choose candidate 3.
    EXPECT_EQ(ToPairs(BuildChoiceScenes({3, 0, 3})), (Steps{{3603, 0}, {3614, 2}, {3623, 2}}));
    // Candidates in order, whatever the slots' order.
    EXPECT_EQ(ToPairs(BuildChoiceScenes({5, 2})), (Steps{{3602, 1}, {3622, 1}, {3605, 0}, {3625, 1}}));
    // Four choosers of a candidate of the second kind.
    EXPECT_EQ(ToPairs(BuildChoiceScenes({8, 8, 8, 8})),
              (Steps{{3608, 0}, {3613, 1}, {3615, 2}, {3617, 3}, {3628, 3}}));
    EXPECT_EQ(ToPairs(BuildChoiceScenes({6, 6, 6, 6})),
              (Steps{{3606, 0}, {3614, 1}, {3616, 2}, {3618, 3}, {3626, 3}}));
    EXPECT_TRUE(BuildChoiceScenes({0, 0, 13, -1}).empty());
}

C_EndingMember Member(int choice, std::vector<int> affections, std::vector<int> stats)
{
    C_EndingMember m;
    m.choice = choice;
    for (size_t i = 0; i < affections.size(); ++i) m.affections[i] = affections[i];
    for (size_t i = 0; i < stats.size(); ++i) m.stats[i] = stats[i];
    return m;
}

TEST(StageEndingsTest, EndingTestAtItsBounds)
{
    const struct
    {
        int n;
        int affection;
        int stat; // -1: none
        int minAffection;
        int minStat;
    } table[] = {
        {1, 0, 1, 45, 75}, {2, 1, 1, 35, 50},  {3, 2, 3, 48, 85},  {4, 3, 2, 50, 75},
        {5, 4, 0, 42, 60}, {6, 5, 4, 55, 45},  {7, 0, 4, 42, 70},  {8, 1, 2, 55, 90},
        {9, 2, 0, 40, 65}, {10, 3, 1, 50, 85}, {11, 4, -1, 35, 0}, {12, 5, 4, 50, 65},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.n);
        C_EndingMember m;
        m.affections[row.affection] = row.minAffection;
        if (row.stat >= 0) m.stats[row.stat] = row.minStat;
        EXPECT_TRUE(QualifiesForEnding(m, row.n));
        C_EndingMember fewer = m;
        --fewer.affections[row.affection];
        EXPECT_FALSE(QualifiesForEnding(fewer, row.n));
        if (row.stat >= 0) {
            C_EndingMember weaker = m;
            --weaker.stats[row.stat];
            EXPECT_FALSE(QualifiesForEnding(weaker, row.n));
        }
    }
    C_EndingMember all;
    for (int& a : all.affections) a = 100;
    for (int& s : all.stats) s = 100;
    EXPECT_FALSE(QualifiesForEnding(all, 0));
    EXPECT_FALSE(QualifiesForEnding(all, 13));
}

TEST(StageEndingsTest, EndingDecisionPerCandidate)
{
    // Both pass with the same affection: the lower slot wins.
    EXPECT_EQ(DecideEndings({Member(2, {0, 40}, {0, 60}), Member(0, {}, {}), Member(2, {0, 40}, {0, 60})}),
              (std::vector<int>{3642, 0, 3655}));
    // Failing with stats adding up to exactly 150, and to 149.
    EXPECT_EQ(DecideEndings({Member(0, {}, {}), Member(9, {0, 0, 10}, {30, 30, 30, 30, 30})}),
              (std::vector<int>{0, 3653}));
    EXPECT_EQ(DecideEndings({Member(9, {0, 0, 10}, {30, 30, 30, 30, 29})}), (std::vector<int>{3654}));
    // The highest affection failed the test: the one who passed loses all the same.
    EXPECT_EQ(DecideEndings({Member(4, {0, 0, 0, 60}, {0, 0, 10}), Member(4, {0, 0, 0, 50}, {0, 0, 80})}),
              (std::vector<int>{3654, 3655}));
    // A higher affection later in the party wins.
    EXPECT_EQ(DecideEndings({Member(11, {0, 0, 0, 0, 40}, {}), Member(11, {0, 0, 0, 0, 70}, {})}),
              (std::vector<int>{3655, 3651}));
    // Candidates of the second kind read the affection n - 7.
    EXPECT_EQ(DecideEndings({Member(12, {0, 0, 0, 0, 0, 50}, {0, 0, 0, 0, 65})}), (std::vector<int>{3652}));
}

TEST(StageEndingsTest, EndingStepsOpenEachPlayersEndingAndSkipSlotsWithoutOne)
{
    uint32_t step = 0;
    Steps out;
    for (int i = 0; i < 10; ++i) {
        const C_SceneStep s = NextEndingStep(step, {3641, 0, 3655});
        out.emplace_back(s.scene, s.slot);
        if (s.scene < 0) break;
    }
    EXPECT_EQ(out, (Steps{{1900, 0}, {3641, 0}, {1900, 1}, {1900, 2}, {3655, 2}, {-1, 0}}));
}

// ---- through the stage ----

class StageScenesTest : public StageTest
{
protected:
    C_Character& MemberOf(int slot) { return *world.GetPartyMember(slot); }
    Steps Run(void (C_ScenarioStage::*next)())
    {
        Steps out;
        for (int i = 0; i < 20; ++i) {
            (stage->*next)();
            EXPECT_TRUE(stage->IsReady());
            out.emplace_back(stage->GetResult(), world.currentSlot);
            if (stage->GetResult() < 0) break;
        }
        return out;
    }
};

TEST_F(StageScenesTest, ChoiceScenesMakeTheirSlotCurrentAndRebuildAfterTheLast)
{
    board.playerCount = 3;
    stage->SetPartnerChoice(0, 3);
    stage->SetPartnerChoice(2, 3);
    stage->SetPartnerChoice(3, 5); // not a player of this play-through
    EXPECT_EQ(Run(&C_ScenarioStage::NextChoiceScene), (Steps{{3603, 0}, {3614, 2}, {3623, 2}, {-1, 2}}));
    stage->SetPartnerChoice(1, 1);
    EXPECT_EQ(Run(&C_ScenarioStage::NextChoiceScene),
              (Steps{{3601, 1}, {3621, 2}, {3603, 0}, {3614, 2}, {3623, 2}, {-1, 2}}));
}

TEST_F(StageScenesTest, EndingsFollowTheSlotsAndClearTheChoicesAtTheEnd)
{
    board.playerCount = 3;
    // Slot 0 qualifies for candidate 1 through its outfit: base stat 1 of 70 and a bonus of 5.
    MemberOf(0).affections[0] = 45;
    MemberOf(0).stats[1] = 70;
    MemberOf(0).outfitBonus[1] = 5;
    EXPECT_TRUE(stage->QualifiesForEnding(0, 1));
    MemberOf(0).outfitBonus[1] = 4;
    EXPECT_FALSE(stage->QualifiesForEnding(0, 1));
    MemberOf(0).outfitBonus[1] = 5;
    MemberOf(1).affections[4] = 35;
    stage->SetPartnerChoice(0, 1);
    stage->SetPartnerChoice(1, 11);
    for (int i = 0; i < 5; ++i) MemberOf(2).stats[i] = 20;
    stage->SetPartnerChoice(2, 2); // fails, with stats adding up to 100
    stage->ShowPortrait(2001, 0, 3, 0);
    At(0.0);

    EXPECT_EQ(Run(&C_ScenarioStage::NextEndingScene),
              (Steps{{1900, 0}, {3641, 0}, {1900, 1}, {3651, 1}, {1900, 2}, {3654, 2}, {-1, 2}}));
    EXPECT_EQ(stage->GetPortraitCount(), 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(stage->GetPartnerChoice(s), 0);

    // A second sequence decides again from the choices made since.
    stage->SetPartnerChoice(1, 11);
    EXPECT_EQ(Run(&C_ScenarioStage::NextEndingScene),
              (Steps{{1900, 0}, {1900, 1}, {3651, 1}, {1900, 2}, {-1, 2}}));
    // The choice scenes are built again after an ending sequence.
    stage->SetPartnerChoice(2, 4);
    EXPECT_EQ(Run(&C_ScenarioStage::NextChoiceScene), (Steps{{3604, 2}, {3624, 2}, {-1, 2}}));
}

TEST_F(StageScenesTest, SceneStepsWaitForTheStage)
{
    stage->SetPartnerChoice(0, 1);
    stage->Fade(0, 0, 0, 255, 1000);
    stage->NextChoiceScene();
    stage->NextEndingScene();
    EXPECT_EQ(stage->GetResult(), -1);
    EXPECT_FALSE(stage->IsReady());
}

} // namespace
