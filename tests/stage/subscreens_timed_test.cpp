// The stage's screens that run on the clock: the roulette, the results board, the profile and the
// hairstyle.
#include "SubScreenFixture.h"

#include "Ui/PortraitDoll.h"
#include "engine/Random.h"
#include "engine/ScanCodes.h"
#include "engine/Utility.h"
#include "stage/StageHairstyle.h"
#include "stage/StageProfile.h"
#include "stage/StageResults.h"
#include "stage/StageRoulette.h"

#include <cmath>
#include <tuple>

namespace {

constexpr double kStep = 1.0 / 64; // exact in single precision, so the timings are too
constexpr double kT0 = 64.0;       // a game time well past 0: each screen stamps its own start

// ---- roulette ----

// Runs a roulette from kT0 to its end; returns the times (from the start) of its ticks.
std::vector<double> Spin(C_StageRoulette& roulette, FakeUiBackend& ui, int& frames)
{
    // The clock is set before Start because the roulette stamps its own start time from it; every
    // later time is measured from kT0.
    ui.gameSeconds = kT0;
    roulette.Start();
    std::vector<double> ticks;
    // The cap of 1000 frames, about 15.6 s, ends the loop even if the roulette never finishes. The
    // increment runs once more after the last update, so callers read frames - 1 as the number of
    // updates.
    for (frames = 1; frames < 1000 && !roulette.IsDone(); ++frames) {
        // A tick is recognised by the sound list growing during an update, so a frame counts once
        // however many sounds it adds.
        const size_t before = ui.sounds.size();
        ui.gameSeconds = kT0 + kStep * frames;
        roulette.Update();
        if (ui.sounds.size() > before) ticks.push_back(kStep * frames);
    }
    return ticks;
}

TEST_F(SubScreenTest, RouletteJumpsEverySoOftenSlowsDownAndStopsOnTheFirstFrameAfterFourSeconds)
{
    plat::Srand(7);
    C_StageRoulette roulette;
    EXPECT_EQ(audio.calls, std::vector<std::string>{"load sound 8011.wav"});
    int frames = 0;
    const std::vector<double> ticks = Spin(roulette, ui, frames);
    // Done at e = 4 + 1/64, the first frame past four seconds.
    EXPECT_EQ(frames - 1, 257);
    // An assertion rather than an expectation, since the lines below index into ticks and compare
    // neighbours.
    ASSERT_GT(ticks.size(), 10u);
    EXPECT_EQ(ticks[0], kStep); // the first update jumps at once
    double previousGap = 0;
    for (size_t i = 1; i < ticks.size() && ticks[i] < 3.0; ++i) {
        const double gap = ticks[i] - ticks[i - 1];
        if (ticks[i - 1] <= 1.5) {
            // Jumps land on whole frames: three frames are 0.046875 s, still short of 0.05, so the
            // fourth, at 0.0625 s, is the first that may jump.
            EXPECT_EQ(gap, 4 * kStep) << "tick " << i; // more than 0.05 s
        } else {
            // Each jump after 1.5 s waits 0.1 s longer than the one before (within a frame).
            EXPECT_GT(gap, previousGap + 0.1 - kStep) << "tick " << i;
            // Both gaps are rounded up to whole frames, which is why there is slack on either side
            // of 0.1. For the first slow jump previousGap is 0.0625, so the gap must lie between
            // 0.146875 and 0.19375.
            EXPECT_LT(gap, previousGap + 0.1 + 2 * kStep) << "tick " << i;
        }
        previousGap = gap;
    }
    EXPECT_LE(std::count_if(ticks.begin(), ticks.end(), [](double t) { return t > 3.0; }), 1);

    const int cell = roulette.GetCell();
    EXPECT_NE(cell, 12); // where the first roulette of a play-through counts as having stopped
    // The place counts from 0 and the result from 1, so places 0 to 17 give results 1 to 18.
    EXPECT_EQ(roulette.GetResult(), cell + 1);
    EXPECT_EQ(board.roulettePlace, cell);
    // The place is turned into a world cell, and the board must hold that same cell as (row,
    // column) for the move that follows the spin.
    const C_Cell spot = world.GetSpotCell(cell);
    EXPECT_EQ(board.destination, std::make_pair(int(spot.row), int(spot.column)));
    // The highlight stands on its place: x 69 + 108 (i mod 3), y 51 + 84 (i div 3).
    EXPECT_EQ(Draws(roulette), std::vector<std::string>{"SCN_SE_0003.txt " + std::to_string(cell) + " " +
                                                        std::to_string(69 + 108 * (cell % 3)) + "," +
                                                        std::to_string(51 + 84 * (cell / 3))});
}

TEST_F(SubScreenTest, RouletteWithAFixedSeedTakesOneDrawOfTheGeneratorPerJump)
{
    plat::Srand(7);
    std::vector<int> draws;
    // The expected places are drawn first, over the same range of eighteen places; seeding again
    // with 7 then lets the roulette take the same sequence from its beginning.
    for (int i = 0; i < 60; ++i) draws.push_back(RandomInt(0, 17));
    plat::Srand(7);
    C_StageRoulette roulette;
    ui.gameSeconds = kT0;
    roulette.Start();
    // The place right after Start already counts as the first draw. One extra draw anywhere, or a
    // second try when a place repeats, would shift the rest and fail the comparison.
    std::vector<int> shown{roulette.GetCell()};
    for (int f = 1; f < 1000 && !roulette.IsDone(); ++f) {
        const size_t before = ui.sounds.size();
        ui.gameSeconds = kT0 + kStep * f;
        roulette.Update();
        // The jumps of the first three seconds; a later tick only moves off the last place.
        if (ui.sounds.size() > before && kStep * f < 3.0) shown.push_back(roulette.GetCell());
    }
    // Keeps the range taken from draws below within its 60 entries.
    ASSERT_LT(shown.size(), draws.size());
    EXPECT_EQ(shown, std::vector<int>(draws.begin(), draws.begin() + static_cast<long>(shown.size())));
}

TEST_F(SubScreenTest, RouletteNeverStopsOnThePlaceWhereTheLastOneStopped)
{
    int bumps = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        plat::Srand(seed);
        // Set again for each seed, because a finished spin writes its own stop into roulettePlace
        // and the next roulette would then avoid that place instead of 17.
        board.roulettePlace = 17;
        C_StageRoulette roulette;
        int frames = 0;
        const std::vector<double> ticks = Spin(roulette, ui, frames);
        EXPECT_NE(roulette.GetCell(), 17) << "seed " << seed;
        // The move off the last place is the one tick after three seconds; 17 goes on to 0.
        const auto late = std::count_if(ticks.begin(), ticks.end(), [](double t) { return t > 3.0; });
        EXPECT_LE(late, 1);
        if (late == 1) {
            ++bumps;
            EXPECT_EQ(roulette.GetCell(), 0) << "seed " << seed;
        }
    }
    // Without at least one bump the check for place 0 above would never have run, and the test
    // would pass while proving nothing about the move.
    EXPECT_GT(bumps, 0) << "no seed stopped on the last place before the bump";
    // 17 is the last place, in the bottom right corner: 17 mod 3 = 2 gives 69 + 216 = 285, and 17
    // div 3 = 5 gives 51 + 420 = 471.
    EXPECT_EQ(C_StageRoulette::PlaceX(17), 285);
    EXPECT_EQ(C_StageRoulette::PlaceY(17), 471);
}

// ---- results board ----

struct RankCase
{
    std::vector<int32_t> values;
    std::vector<int32_t> ranks;
};

// A rank is one more than the number of strictly greater values. In {10, 20, 20, 5} nothing beats
// the 20s, so both are 1; two values beat 10, which makes it 3, and three beat 5, which makes it
// 4.
TEST_F(SubScreenTest, ResultsRankingSharesRanksOnTiesAndSkipsTheNext)
{
    const RankCase cases[] = {
        {{70, 70, 50}, {1, 1, 3}},    {{10, 20, 20, 5}, {3, 1, 1, 4}}, {{40, 30}, {1, 2}},
        {{5, 5, 5, 5}, {1, 1, 1, 1}}, {{1, 2, 3, 4}, {4, 3, 2, 1}},
    };
    for (const RankCase& c : cases) {
        std::vector<int32_t> ranks(c.values.size());
        C_StageResults::Rank(c.values.data(), static_cast<int>(c.values.size()), ranks.data());
        EXPECT_EQ(ranks, c.ranks);
    }
}

// One board to evaluate. The length of stat8 is also the number of players, and the slots in paid
// and rest index into it.
struct ResultsCase
{
    std::vector<int> stat8;
    std::string summary;
    std::vector<int> paid;                 // slots that won 4000
    std::vector<std::pair<int, int>> rest; // (slot, 2) for every loser
};

// Being paid takes both the top rank and a high enough score: 40 leads its board, yet it rests
// along with 30. Resting goes by the score alone: 60 comes last and does not rest, while 50 does.
// The text joins the winners' part and the resting part with "~l;" and leaves out an empty part.
TEST_F(SubScreenTest, ResultsPayTheWinnersRestTheLosersAndSumUpInOneText)
{
    const ResultsCase cases[] = {
        {{70, 70, 50}, "A B [61]~l;C [62]", {0, 1}, {{2, 2}}},
        {{40, 30}, "A B [62]", {}, {{0, 2}, {1, 2}}},
        {{70, 65, 50}, "A [61]~l;C [62]", {0}, {{2, 2}}}, // second with 65: neither paid nor resting
        {{60, 90}, "B [61]", {1}, {}},
    };
    for (const ResultsCase& c : cases) {
        board.playerCount = static_cast<int>(c.stat8.size());
        // The board is shared by all the cases, so rests left from one would be compared against
        // the next.
        board.rests.clear();
        for (int s = 0; s < 4; ++s) {
            Member(s).stats[7] = 100;
            // Slots beyond the player count get 0, so nothing carries over from a case with more
            // players.
            Member(s).stats[8] = s < board.playerCount ? c.stat8[s] : 0;
            Member(s).stats[9] = 33;
        }
        C_StageResults results;
        results.SetVariant(1);
        ui.gameSeconds = kT0;
        results.Begin();
        EXPECT_EQ(results.GetText(), c.summary);
        for (int s = 0; s < board.playerCount; ++s) {
            // The prize is already added when Begin returns: 100 + 4000 = 4100.
            const bool paid = std::find(c.paid.begin(), c.paid.end(), s) != c.paid.end();
            EXPECT_EQ(Member(s).stats[7], paid ? 4100 : 100) << c.summary << " slot " << s;
        }
        EXPECT_EQ(board.rests, c.rest) << c.summary;
        // Stat 8 is cleared for everyone only when the board closes; stat 9 stays.
        EXPECT_EQ(Member(0).stats[8], c.stat8[0]);
        Frame(results, kT0 + 10.5);
        ASSERT_TRUE(results.IsDone());
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(Member(s).stats[8], 0);
            EXPECT_EQ(Member(s).stats[9], 33);
        }
    }
}

TEST_F(SubScreenTest, ResultsOfTheYearRankByGroupAScoresAndRaiseTheAffectionsAlreadyMet)
{
    board.playerCount = 3;
    const int totals[3] = {100, 120, 120};
    for (int s = 0; s < 3; ++s) {
        // The totals divide by four without remainder (25 or 30 in each score), so the sum that is
        // ranked is exactly the one listed.
        for (int i = 0; i < 4; ++i) Member(s).scoresA[i] = totals[s] / 4;
        Member(s).affections[0] = 10;
        Member(s).affections[1] = 0;
    }
    C_StageResults results;
    results.SetVariant(2);
    results.SetVariant(3); // not a variant: changes nothing
    EXPECT_EQ(results.GetVariant(), 2);
    ui.gameSeconds = kT0;
    results.Begin();
    EXPECT_EQ(results.GetText(), "B C [63]");
    EXPECT_EQ(std::make_tuple(results.GetRank(0), results.GetRank(1), results.GetRank(2)),
              std::make_tuple(3, 1, 1));
    EXPECT_EQ(Member(0).affections[0], 10);
    // Slots 1 and 2 tie for first and each gain 3 on affections above zero, 10 becoming 13; slot
    // 0, ranked third, keeps its 10.
    for (int s : {1, 2}) {
        EXPECT_EQ(Member(s).affections[0], 13);
        EXPECT_EQ(Member(s).affections[1], 0); // not met yet: stays 0
    }
    EXPECT_TRUE(board.rests.empty());
    // Its own board and digits: slot 1's total 120 from x 348 at y 436, its rank at (374, 466).
    const std::vector<std::string> drawn = Draws(results);
    // Only these entries are looked for, in any order. The digits 1, 2, 0 of the total stand 20
    // apart, at 348, 368 and 388.
    for (const char* line :
         {"SCN_SE_0009.txt 0 46,120", "SCN_SE_0008.txt 2 61,33", "SCN_SE_0014.txt 1 348,436",
          "SCN_SE_0014.txt 2 368,436", "SCN_SE_0014.txt 0 388,436", "SCN_SE_0014.txt 1 374,466"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
    // Past ten seconds the board closes by itself, and closing is what resets the group A scores
    // checked next.
    Frame(results, kT0 + 11);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Member(s).GetScoreATotal(), 0);
}

TEST_F(SubScreenTest, ResultsCloseOnAReleaseAfterTwoSecondsOrByThemselvesAfterTen)
{
    board.playerCount = 2;
    C_StageResults results;
    ui.gameSeconds = kT0;
    results.Begin();
    ui.ClearInput();
    ui.gameSeconds = kT0 + 1.9;
    // Key state 2 is a release, 3 a new press and 0 a key held down. This release comes before two
    // seconds and is not remembered: the board is still open at 2.1 s.
    ui.Key(kKeySpace, 2);
    results.Update();
    EXPECT_FALSE(results.IsDone());
    Frame(results, kT0 + 2.1, 0, 0, 3); // a press is not a release
    EXPECT_FALSE(results.IsDone());
    // Each key needs its own board, because once one key has closed it the other would prove
    // nothing.
    for (int key : {kKeySpace, kKeyEnter}) {
        C_StageResults r;
        ui.gameSeconds = kT0;
        r.Begin();
        ui.ClearInput();
        ui.gameSeconds = kT0 + 2.1;
        ui.Key(key, 2);
        r.Update();
        EXPECT_TRUE(r.IsDone()) << key;
    }
    Frame(results, kT0 + 2.2, 0, 0, 2);
    EXPECT_TRUE(results.IsDone());

    C_StageResults alone;
    ui.gameSeconds = kT0;
    alone.Begin();
    // The limit is strict: at exactly 10 s the board stays open, and one frame later it closes.
    // The times are exact in single precision, so rounding cannot blur the boundary.
    Frame(alone, kT0 + 10.0);
    EXPECT_FALSE(alone.IsDone());
    Frame(alone, kT0 + 10.0 + kStep);
    EXPECT_TRUE(alone.IsDone());
}

TEST_F(SubScreenTest, ResultsShowFacesOfHumansSmallPortraitsOfComputersAndThePassMark)
{
    board.playerCount = 2;
    C_PortraitDoll computer;
    computer.SetSlot(1);
    computer.LoadSmallBody(2);
    // A doll in a slot is what makes the board draw it as a computer; slot 0 has none and gets a
    // face and a name. The board holds only the address, so the doll must outlive the drawing.
    board.dolls[1] = &computer;
    Member(0).stats[8] = 7;
    Member(1).stats[8] = 105;
    C_StageResults results;
    ui.gameSeconds = kT0;
    results.Begin();
    const std::vector<std::string> drawn = Draws(results);
    // Digits step by 24, so 105 stands at 338, 362 and 386. Slot 1's numbers, pass mark and rank
    // lie 122 to the right of slot 0's.
    for (const char* line :
         {"SCN_SE_0007.txt 0 46,120", "SCN_SE_0008.txt 0 61,33", "MNU_20_i0.txt 0 202,116",
          "MD_SBODY_0002.txt 1 326,116",
          // slot 0: 7 from x 216, failed, rank 2; slot 1: 105 from x 338, passed, rank 1
          "SCN_SE_0006.txt 7 216,300", "SCN_SE_0005.txt 0 233,360", "SCN_SE_0006.txt 2 257,413",
          "SCN_SE_0006.txt 1 338,300", "SCN_SE_0006.txt 0 362,300", "SCN_SE_0006.txt 5 386,300",
          "SCN_SE_0004.txt 0 355,360", "SCN_SE_0006.txt 1 379,413"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "string A 222,251 h0 FFFFFFFF"), drawn.end());
    // rfind with position 0 matches only at the beginning, so this counts the entries that start
    // with "string".
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                            [](const std::string& d) { return d.rfind("string", 0) == 0; }),
              1); // the computer's name is not written
}

// ---- profile ----

TEST_F(SubScreenTest, ProfileClosesOnlyOnANewPressAfterTwoSeconds)
{
    Stage();
    C_StageProfile profile;
    ASSERT_TRUE(C_PatternBackground::GetInstance()->IsVisible());
    ui.gameSeconds = kT0;
    profile.Start();
    ui.ClearInput();
    ui.gameSeconds = kT0 + 1.9;
    // The profile answers to a press (3), where the results board waits for a release (2). This
    // one comes before two seconds and must have no effect.
    ui.Key(kKeySpace, 3);
    profile.Update();
    EXPECT_FALSE(profile.IsDone());
    ui.Key(kKeySpace, 0); // held down since then
    ui.gameSeconds = kT0 + 2.1;
    profile.Update();
    EXPECT_FALSE(profile.IsDone());
    for (int key : {kKeySpace, kKeyEnter}) {
        C_StageProfile p;
        ui.gameSeconds = kT0;
        p.Start();
        ui.ClearInput();
        ui.gameSeconds = kT0 + 2.1;
        ui.Key(key, 3);
        p.Update();
        EXPECT_TRUE(p.IsDone()) << key;
    }
    Frame(profile, kT0 + 2.2, 0, 0, 3);
    EXPECT_TRUE(profile.IsDone());
}

// Choices 1 to 6 show picture choice + 6 and affection choice - 1; choices 7 to 12 use choice - 7
// for both. So 6 gives 12 and 5, and 9 gives 2 and 2. Anything outside 1 to 12 gives -1 for both.
TEST_F(SubScreenTest, ProfileShowsTheChosenPartnerAndNoneWithoutAChoice)
{
    const struct
    {
        int choice, picture, index;
    } cases[] = {{9, 2, 2}, {1, 7, 0}, {6, 12, 5}, {12, 5, 5}, {0, -1, -1}, {13, -1, -1}, {-4, -1, -1}};
    // The six affections differ, but all start with the digit 1, which tells a chosen partner from
    // the 0 drawn without one.
    for (int i = 0; i < 6; ++i) Member(0).affections[i] = 10 + i;
    for (const auto& c : cases) {
        Stage().SetPartnerChoice(0, c.choice);
        C_StageProfile profile;
        profile.Start();
        EXPECT_EQ(profile.GetPartnerPicture(), c.picture) << c.choice;
        EXPECT_EQ(profile.GetAffectionIndex(), c.index) << c.choice;
        const std::vector<std::string> partner = DrawsOf(profile, "SCN_SE_0017.txt");
        const std::string affection = std::to_string(c.index >= 0 ? 10 + c.index : 0);
        if (c.picture >= 0)
            EXPECT_EQ(partner,
                      std::vector<std::string>{"SCN_SE_0017.txt " + std::to_string(c.picture) + " 14,436"});
        else
            EXPECT_TRUE(partner.empty()) << c.choice;
        // Only the leading digit is compared: 1 for the values 10 to 15, and 0 when there is no
        // partner, where the number is still drawn.
        EXPECT_TRUE(Drew(profile, "SCN_SE_0015.txt " + affection.substr(0, 1) + " 242,516")) << c.choice;
    }
}

TEST_F(SubScreenTest, ProfileDrawsANegativeValueWithItsMinusFrame)
{
    Stage();
    // The sign is frame 11 at 282, and the digits 1, 2, 0 follow at steps of 12. The zero in stat
    // 9 must still appear, as a single digit.
    Member(0).stats[7] = -120;
    Member(0).stats[9] = 0;
    C_StageProfile profile;
    profile.Start();
    const std::vector<std::string> drawn = Draws(profile);
    for (const char* line :
         {"SCN_SE_0016.txt 0 0,44", "SCN_SE_0015.txt 11 282,225", "SCN_SE_0015.txt 1 294,225",
          "SCN_SE_0015.txt 2 306,225", "SCN_SE_0015.txt 0 318,225", "SCN_SE_0015.txt 0 90,225",
          "MNU_20_i0.txt 0 556,142", "string A 576,277 h0 FFFFFFFF"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
    // The most negative value: its magnitude still drawn whole.
    ui.draws.clear();
    // Its magnitude, 2147483648, does not fit in int32_t, so a plain negation would overflow. The
    // sign and ten digits make 11 draws, and the last digit, 8, stands at 10 * 12 = 120.
    profile.DrawNumber(INT32_MIN, 0, 0);
    EXPECT_EQ(ui.draws.size(), 11u);
    EXPECT_NE(ui.draws.back().find("template SCN_SE_0015.txt 8 120,0"), std::string::npos) << ui.draws.back();
}

TEST_F(SubScreenTest, ProfileOfAComputerShowsItsSmallPortraitAtTheFace)
{
    Stage();
    // The profile follows currentSlot, so the doll has to sit in that same slot for its portrait
    // to replace the face and the name.
    world.currentSlot = 2;
    C_PortraitDoll doll;
    // Small bodies count from 1 and their frames from 0, so body 3 is drawn as frame 2.
    doll.LoadSmallBody(3);
    board.dolls[2] = &doll;
    C_StageProfile profile;
    profile.Start();
    const std::vector<std::string> drawn = Draws(profile);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "MD_SBODY_0002.txt 2 556,142"), drawn.end());
    EXPECT_TRUE(DrawsOf(profile, "MNU_20_").empty());
    EXPECT_TRUE(DrawsOf(profile, "string").empty());
}

// ---- hairstyle ----

TEST_F(SubScreenTest, HairstyleSlidesInHoldsAndSlidesOutInFourSeconds)
{
    C_StageHairstyle hair;
    EXPECT_EQ(audio.calls, std::vector<std::string>{"load sound 5049.wav"});
    ui.gameSeconds = kT0;
    hair.Start();
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"5049.wav"});
    // The samples fit a sine: 800 - 656 * sin(pi * (e - 1)) from 1 s to 1.5 s, and 144 - 656 *
    // sin(pi * (e - 3.5)) on the way out. At 1.25 s that is 800 - 463.86 = 336.14, and at 3.75 s
    // it is 144 - 463.86 = -319.86.
    const struct
    {
        double e, x;
    } samples[] = {{0.9, 800},    {1.25, 336.14}, {1.49, 144.32},
                   {2.0, 144.32}, {3.49, 144.32}, {3.75, -319.86}};
    // One object runs through the samples in rising order, and the order matters: the hold keeps
    // the position of the last sliding frame, 144.32 from 1.49 s, and does not snap to 144.
    for (const auto& s : samples) {
        Frame(hair, kT0 + s.e);
        EXPECT_NEAR(hair.GetPanelX(), s.x, 0.05) << "e " << s.e;
        EXPECT_FALSE(hair.IsDone());
    }
    Frame(hair, kT0 + 3.99);
    EXPECT_FALSE(hair.IsDone());
    // Here the limit itself counts: the screen is done at exactly 4 s, unlike the results board,
    // which needs a frame past its ten.
    Frame(hair, kT0 + 4.0);
    EXPECT_TRUE(hair.IsDone());
    EXPECT_EQ(ui.sounds.size(), 1u);
}

TEST_F(SubScreenTest, HairstyleTakesItsPanelAndHairFromThePlayer)
{
    // With profile 0 the kind picks the panel, and the look ends the hair key: look 4 gives 0004
    // for kind 0, look 3 gives 0023 for kind 1. Profiles 1 to 4 each have one fixed hair, so the
    // look 5 in the last two rows leaves no trace in the key.
    const struct
    {
        int profile, kind, look;
        const char* panel;
        const char* hairKey;
        double x, y;
    } cases[] = {
        {0, 0, 4, "SCN_SE_0019.txt", "SCN_SE_HAIR_0004.txt", 62, -75},
        {0, 1, 3, "SCN_SE_0020.txt", "SCN_SE_HAIR_0023.txt", 105, -45},
        {1, 0, 0, "SCN_SE_0020.txt", "SCN_SE_HAIR_0030.txt", 105, -45},
        {2, 1, 0, "SCN_SE_0020.txt", "SCN_SE_HAIR_0031.txt", 105, -45},
        {3, 0, 5, "SCN_SE_0019.txt", "SCN_SE_HAIR_0010.txt", 62, -75},
        {4, 1, 5, "SCN_SE_0019.txt", "SCN_SE_HAIR_0011.txt", 62, -75},
    };
    for (const auto& c : cases) {
        board.profiles[0] = c.profile;
        Member(0).kind = c.kind;
        Member(0).looks[0] = c.look;
        C_StageHairstyle hair;
        hair.Start();
        EXPECT_EQ(hair.GetPanelKey(), c.panel) << c.profile << " " << c.kind;
        EXPECT_EQ(hair.GetHairKey(), c.hairKey) << c.profile << " " << c.kind;
        const std::vector<std::string> drawn = Draws(hair);
        // Coordinates go through the backend's own Num so that the expected text is formatted the
        // same way as the recorded draws.
        const auto at = [](double x, double y) {
            return FakeUiBackend::Num(x) + "," + FakeUiBackend::Num(y);
        };
        // The whole list is compared, so the order counts too: background, panel, then hair on
        // top. The hair is offset from the panel, which still waits at x 800: 800 + 62 = 862 and
        // 44 - 75 = -31 in the first row.
        EXPECT_EQ(drawn,
                  (std::vector<std::string>{"SCN_SE_0018.txt 0 0,44", std::string(c.panel) + " 0 800,44",
                                            std::string(c.hairKey) + " 0 " + at(800 + c.x, 44 + c.y)}));
    }
}

} // namespace
