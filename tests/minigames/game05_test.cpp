// Game 5, compare two expressions: the questions drawn from the seed, the operator thresholds, the
// time-out with the flying object, the buttons' keys, and the result handed back.
#include "FakeGameBackend.h"

#include "engine/Random.h"
#include "minigames/SmallGame05.h"
#include "minigames/SmallGameHost.h"

#include <gtest/gtest.h>

namespace {

// Enter ends the instructions, so it is pressed only before the play phase; pressed during play it
// would count as an answer, which is why a test can call this again between questions. A failed
// ASSERT here leaves only this helper, and the calling test goes on.
void ToAnswering(FakeGameBackend& fake, C_SmallGame05& game)
{
    if (game.GetPhase() < C_SmallGame::kPlay) {
        fake.KeyDown(kKeyEnter);
        fake.Frame(game);
        fake.KeyUp(kKeyEnter);
    }
    ASSERT_TRUE(fake.RunUntil(game, [&] {
        return game.GetPhase() == C_SmallGame::kPlay && game.GetQuizState() == C_SmallGame05::kAnswering;
    }));
}

TEST(Game05Test, QuestionsFollowTheSeedAndTheNumberOfRightAnswers)
{
    // The answer is the zero-based button: 0 when the left side is greater, 2 when the right is.
    // The first row reads 4 + 4 = 8 against 4 + 2 = 6, so 0; with subtraction 13 - 22 = -9 against
    // 19 - 13 = 6 gives 2. The rows with 11, 12, 17 and 18 right answers sit on both sides of each
    // operator change.
    struct Case
    {
        uint32_t seed;
        int right;
        int a, b, c, d, op, answer;
    } cases[] = {
        {12345, 0, 4, 4, 4, 2, C_SmallGame05::kAdd, 0},
        {12345, 1, 21, 13, 13, 19, C_SmallGame05::kAdd, 0},
        {12345, 11, 21, 13, 13, 19, C_SmallGame05::kAdd, 0},
        {12345, 12, 13, 22, 19, 13, C_SmallGame05::kSubtract, 2}, // the sides swapped by the extra draw
        {12345, 17, 13, 22, 19, 13, C_SmallGame05::kSubtract, 2},
        {12345, 18, 21, 13, 13, 19, C_SmallGame05::kMultiply, 0},
        {1, 0, 3, 1, 4, 3, C_SmallGame05::kAdd, 2},
    };
    for (const Case& c : cases) {
        // MakeQuestion draws from the shared generator, so each row needs its own seeding;
        // otherwise its numbers would depend on the rows before it.
        plat::Srand(c.seed);
        const C_SmallGame05::Question q = C_SmallGame05::MakeQuestion(c.right);
        EXPECT_EQ((std::vector<int>{q.a, q.b, q.c, q.d, q.op, q.answer}),
                  (std::vector<int>{c.a, c.b, c.c, c.d, c.op, c.answer}))
            << c.seed << " after " << c.right;
    }
    // Before the first right answer the numbers stay within 0 to 10, afterwards within 3 to 64.
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        plat::Srand(seed);
        const C_SmallGame05::Question first = C_SmallGame05::MakeQuestion(0);
        plat::Srand(seed);
        const C_SmallGame05::Question later = C_SmallGame05::MakeQuestion(5);
        for (int n : {first.a, first.b, first.c, first.d}) EXPECT_TRUE(n >= 0 && n <= 10) << seed;
        for (int n : {later.a, later.b, later.c, later.d}) EXPECT_TRUE(n >= 3 && n <= 64) << seed;
    }
}

TEST(Game05Test, EachQuestionSeedsAgainFromTheCounter)
{
    FakeGameBackend fake;
    // The counter must be set before the game is built, because the constructor already draws the
    // first question from it.
    fake.counter = 12345;
    C_SmallGame05 game;
    EXPECT_EQ(game.GetQuestion().a, 4); // seed 12345, no right answer yet
    EXPECT_EQ(game.GetQuestionNumber(), 1);
    game.Start();
    ToAnswering(fake, game);
    // The left side is 8 and the right 6, so key 1 is right. Press and release get a frame each.
    fake.KeyDown(kKey1); // button 1: the left is greater, right
    fake.Frame(game);
    fake.KeyUp(kKey1);
    fake.Frame(game);
    EXPECT_EQ(game.GetRightAnswers(), 1);
    EXPECT_EQ(game.GetScore(), 10);
    EXPECT_EQ(fake.Played("6019.wav"), 1);
    // The sign's animation is the number of the button chosen, right or wrong: 1 here, 3 for
    // button 3, and 0 when no button was chosen.
    EXPECT_EQ(game.GetSignAnimation(), 1u);
    ToAnswering(fake, game);
    EXPECT_EQ(game.GetQuestionNumber(), 2);
    EXPECT_EQ(game.GetQuestion().a, 21); // the same seed, now from 10 to 90
}

TEST(Game05Test, NoAnswerInFourSecondsSendsTheObjectFlying)
{
    FakeGameBackend fake;
    C_SmallGame05 game;
    game.Start();
    ToAnswering(fake, game);
    const float t0 = game.GetNow();
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetQuizState() == C_SmallGame05::kFeedback; }));
    EXPECT_FLOAT_EQ(game.GetNow() - t0, 4.0f);
    EXPECT_EQ(fake.Played("6017.wav"), 1);
    EXPECT_EQ(game.GetSignAnimation(), 0u);
    const float wrongAt = game.GetNow();
    fake.Frame(game); // d = 0.0625
    // The object covers 575 pixels from x = 800 in 0.3 s, so one frame of 0.0625 s takes it to
    // about 680.2.
    EXPECT_NEAR(game.GetFlyingPosition().x, 800 - 575 * (0.0625 / 0.3), 1e-3);
    // Frames fall at 0.0625 s steps, so the hit comes on the first one past 0.3 s, at 0.3125 s.
    // The sound is checked before each frame to prove that it does not come early.
    while (game.GetNow() - wrongAt <= 0.3f) {
        EXPECT_EQ(fake.Played("6018.wav"), 0);
        fake.Frame(game);
    }
    EXPECT_EQ(fake.Played("6018.wav"), 1);
    EXPECT_TRUE(game.HasHitSoundPlayed());
    fake.draws.clear();
    fake.Frame(game);
    EXPECT_EQ(fake.DrawsOf("G_5_021.txt"), (std::vector<std::string>{"G_5_021.txt 0 15,180"}));
    EXPECT_EQ(fake.DrawsOf("G_5_029.txt"), (std::vector<std::string>{"G_5_029.txt 0 80,190"}));
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetQuizState() == C_SmallGame05::kLeadIn; }));
    EXPECT_FLOAT_EQ(game.GetNow() - wrongAt, 1.0f);
    EXPECT_EQ(fake.Played("6018.wav"), 1);
    EXPECT_EQ(game.GetQuestionNumber(), 2);
}

TEST(Game05Test, ArrowsWrapAroundTheButtonsAndEnterAnswersTheHighlightedOne)
{
    FakeGameBackend fake;
    // The mouse rests in a corner away from the buttons, so that hovering does not change the
    // highlight that the arrows set.
    fake.mouseX = 790;
    fake.mouseY = 10;
    C_SmallGame05 game;
    game.Start();
    ToAnswering(fake, game);
    // With nothing highlighted, Left picks button 1; Left again wraps to 3, and Right from 3 wraps
    // back to 1.
    const std::pair<int, int> moves[] = {
        {kKeyLeft, 1}, {kKeyLeft, 3}, {kKeyRight, 1}, {kKeyRight, 2}, {kKeyRight, 3}};
    for (auto [key, highlighted] : moves) {
        fake.KeyDown(key);
        fake.Frame(game);
        fake.KeyUp(key);
        fake.Frame(game);
        EXPECT_EQ(game.GetHighlighted(), highlighted) << key;
    }
    // The test sets no counter, so button 3 may be right or wrong; the expected outcome is taken
    // from the question itself.
    const bool right = game.GetQuestion().answer == 2;
    fake.KeyDown(kKeyEnter);
    fake.Frame(game);
    fake.Frame(game); // held: button 3 pressed down
    fake.KeyUp(kKeyEnter);
    fake.Frame(game);
    EXPECT_EQ(game.GetQuizState(), C_SmallGame05::kFeedback);
    EXPECT_EQ(game.WasLastAnswerRight(), right);
    EXPECT_EQ(game.GetSignAnimation(), 3u);

    // Enter released with nothing highlighted is a wrong answer.
    ToAnswering(fake, game);
    // The answer with button 3 may already have played this sound, so only the increase is
    // checked.
    const int wrong = fake.Played("6017.wav");
    fake.KeyUp(kKeyEnter);
    fake.Frame(game);
    EXPECT_EQ(fake.Played("6017.wav"), wrong + 1);
    EXPECT_EQ(game.GetSignAnimation(), 0u);
}

TEST(Game05Test, AWholeGameEndsAtFiftySixSecondsAndHandsBackTheScore)
{
    FakeGameBackend fake;
    C_SmallGameHost host;
    host.Start(5);
    auto& game = *static_cast<C_SmallGame05*>(host.GetGame(5));
    ToAnswering(fake, game);
    const float playStart = game.GetPhaseStart();
    while (game.GetPhase() == C_SmallGame::kPlay) {
        if (game.GetQuizState() == C_SmallGame05::kAnswering) {
            // A click on the right button answers on the release.
            const int k = game.GetQuestion().answer;
            // One point inside each button, indexed by the answer: 0, 1 or 2.
            const int at[3][2] = {{100, 480}, {330, 520}, {530, 460}};
            fake.mouseX = at[k][0];
            fake.mouseY = at[k][1];
            fake.ButtonDown(0);
            fake.Frame(game);
            fake.ButtonUp(0);
        }
        fake.Frame(game);
    }
    EXPECT_FLOAT_EQ(game.GetPhaseStart() - playStart, 56.0f);
    EXPECT_EQ(game.GetScore(), 10 * game.GetRightAnswers());
    // Twelve right answers is where MakeQuestion changes from addition to subtraction, so this run
    // also answers questions past that threshold.
    EXPECT_GE(game.GetRightAnswers(), 12); // far enough for subtraction
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.IsDone(); }));
    host.Update();
    EXPECT_EQ(host.Finish(), game.GetScore());
}

} // namespace
