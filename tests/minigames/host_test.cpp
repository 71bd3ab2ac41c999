// The host and the phases every mini-game shares, with stub games; the opening banner; the thrown
// objects.
#include "FakeGameBackend.h"
#include "StubGame.h"
#include "TemplateWriter.h"
#include "WorkFolder.h"

#include "engine/Error.h"
#include "minigames/QuizFile.h"

#include "minigames/MovableObject.h"
#include "minigames/SmallGame06.h"
#include "minigames/SmallGameBanner.h"
#include "minigames/SmallGameHost.h"

#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// Collects each trace call as one line, "kind text", such as "minigame 3". The sink holds this
// object's address, so the object must stay where it was built until its destructor takes the sink
// out again.
struct TraceLog
{
    std::vector<std::string> lines;
    TraceLog()
    {
        plat::SetTraceSink([this](const char* kind, const std::string& text) {
            lines.push_back(std::string(kind) + " " + text);
        });
    }
    ~TraceLog() { plat::SetTraceSink(nullptr); }
};

// Makes the host build StubGame objects that write "make n" and "destroy n" to the log. The stubs
// hold a pointer to the log, so a test declares this before its host: the host is then destroyed
// first, while the log still exists.
struct StubFactory
{
    std::vector<std::string> log;
    StubFactory()
    {
        C_SmallGameHost::SetFactoryForTest(
            [this](int n) -> std::unique_ptr<C_SmallGame> { return std::make_unique<StubGame>(n, &log); });
    }
    // The factory is static and outlives the test; left in place, its lambda would point to a
    // destroyed object, and tests that need the real duel would get stubs.
    ~StubFactory() { C_SmallGameHost::SetFactoryForTest({}); }
};

// Skips the instructions with a press and plays until the result screen.
void ToResult(FakeGameBackend& fake, C_SmallGame& game)
{
    // The game must still be in its instructions. Space is not released here, so callers make
    // their later presses with the mouse button.
    fake.KeyDown(kKeySpace);
    fake.Frame(game);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetPhase() == C_SmallGame::kResult; }));
}

// Follows one game through the host: Start makes and runs it, Update notices that it is done and
// makes the host idle, and only then does Finish hand back the score and delete the object.
TEST(MiniGameHostTest, StartsGamesTracesThemAndHandsBackTheResultOnceIdle)
{
    FakeGameBackend fake;
    TraceLog trace;
    StubFactory stubs;
    C_SmallGameHost host;

    // Numbers outside 1 to 6 start nothing: the host stays idle, the result is 0 and no trace line
    // is written.
    for (int n : {0, 7, -1}) {
        host.Start(n);
        EXPECT_TRUE(host.IsIdle()) << n;
        EXPECT_EQ(host.Finish(), 0) << n;
    }
    EXPECT_TRUE(trace.lines.empty());

    host.Start(3);
    EXPECT_FALSE(host.IsIdle());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"minigame 3"}));
    EXPECT_EQ(fake.Count(fake.audio, "show loading"), 1);
    EXPECT_EQ(fake.audio.back(), "hide loading");
    auto* game = static_cast<StubGame*>(host.GetGame(3));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsRunning());
    EXPECT_EQ(host.Finish(), 0); // still current: nothing happens
    EXPECT_EQ(host.GetGame(3), game);

    game->SetScore(40);
    // Being done does not make the host idle by itself; the Update that follows does.
    game->MarkDone();
    host.Update();
    EXPECT_TRUE(host.IsIdle());
    // Finish destroys the game, so the pointer taken above must not be used after this. A second
    // Finish has no game left and returns 0.
    EXPECT_EQ(host.Finish(), 40);
    EXPECT_EQ(host.GetGame(3), nullptr);
    EXPECT_EQ(trace.lines.back(), "result 3 40");
    EXPECT_EQ(host.Finish(), 0);

    // A game number that already has an object loses it before the new one is made.
    stubs.log.clear();
    host.Start(2);
    // Game 2 was neither finished nor deleted. The log shows the old object destroyed before the
    // new one is made, so two objects with one number do not exist at the same time.
    host.Start(2);
    EXPECT_EQ(stubs.log, (std::vector<std::string>{"make 2", "destroy 2", "make 2"}));
    host.DeleteAll();
    EXPECT_EQ(host.GetGame(2), nullptr);
}

TEST(MiniGameHostTest, TellsTheDuelWhetherTheComputerFights)
{
    FakeGameBackend fake;
    C_SmallGameHost host;
    // Without a game 6 the word is lost: it neither makes the duel nor reaches a later one.
    host.SetDuelAgainstComputer(false);
    EXPECT_EQ(host.GetGame(6), nullptr);
    host.Start(6);
    auto* duel = static_cast<C_SmallGame06*>(host.GetGame(6));
    ASSERT_NE(duel, nullptr);
    // The earlier call with false had no duel to reach, so the new one starts with its default,
    // the computer as opponent. The choice therefore has to be made after Start.
    EXPECT_TRUE(duel->IsAgainstComputer());
    host.SetDuelAgainstComputer(false);
    EXPECT_FALSE(duel->IsAgainstComputer());
}

TEST(MiniGameHostTest, AGameThatCannotLoadIsReportedAndHandsBackZero)
{
    WorkFolder folder;
    folder.Quiz();
    FakeGameBackend fake;
    TraceLog trace;
    C_SmallGameHost host;
    // A quiz that is cut short: the report names the file and goes to the caller.
    std::vector<uint8_t> bytes = qvtools::EncodeQuiz(WorkFolder::Questions());
    // Half of a valid encoding keeps the beginning readable and makes the data run out partway, so
    // the load fails on the contents and not on an absent file.
    bytes.resize(bytes.size() / 2);
    qvtools::WriteBytes(folder / quizfile::kPath, bytes);
    try {
        host.Start(4);
        ADD_FAILURE() << "the quiz loaded";
    } catch (const Error& e) {
        EXPECT_NE(e.GetMessage().find("data/g4/G_4_025.bin"), std::string::npos) << e.GetMessage();
    }
    // The loading picture must go even when the load throws, or it would stay over whatever the
    // caller shows next.
    EXPECT_EQ(fake.audio.back(), "hide loading");
    EXPECT_TRUE(host.IsIdle());
    EXPECT_EQ(host.GetGame(4), nullptr);
    EXPECT_EQ(host.Finish(), 0);
    // The failed game leaves a result line but no "minigame 4" line, so a start is traced only for
    // a game that loaded.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"result 4 0"}));
    EXPECT_EQ(host.GetLastGame(), 0);
}

TEST(MiniGameCommonTest, LoadsItsMusicAndSoundsAndUnloadsOnlyTheMusic)
{
    // The game lives in an inner block so that its destructor runs before the last check. Clearing
    // the log inside the block leaves only the destructor's calls, which name the three music
    // files and none of the sounds.
    FakeGameBackend fake;
    {
        StubGame game(1);
        const std::vector<std::string> expected = {
            "load music 2004.mp3 loop", "load music 2001.mp3 loop", "load music 2006.mp3 loop",
            "load sound 6001.wav",      "load sound 6002.wav",      "load sound 6003.wav",
            "load sound 6004.wav",      "load sound 6005.wav",      "load sound 6006.wav",
            "load sound 6007.wav",      "stop all music",           "play music 2004.mp3"};
        EXPECT_EQ(fake.audio, expected);
        fake.audio.clear();
    }
    EXPECT_EQ(fake.audio, (std::vector<std::string>{"unload music 2004.mp3", "unload music 2001.mp3",
                                                    "unload music 2006.mp3"}));
}

TEST(MiniGameCommonTest, InstructionsEndOnAPressOrAfterTwentySeconds)
{
    // The values stand for the kind of press: a positive one is a key code, -1 the mouse button
    // and 0 no press, which leaves the end to the time limit.
    for (int press : {kKeySpace, kKeyEnter, -1, 0}) { // Space, Enter, mouse button 0, none
        FakeGameBackend fake;
        StubGame game(1);
        game.Start();
        // Drops the calls made while loading, so the list below is everything that the press
        // causes: its sound, then the change of music.
        fake.audio.clear();
        if (press > 0) fake.KeyDown(press);
        if (press == -1) fake.ButtonDown(0);
        fake.Frame(game);
        if (press != 0) {
            EXPECT_EQ(game.GetPhase(), C_SmallGame::kBanner) << press;
            EXPECT_EQ(fake.audio, (std::vector<std::string>{"play sound 6001.wav", "stop all music",
                                                            "play music 2001.mp3"}));
            continue;
        }
        // Stops one frame of 1/16 s before the limit: 20 - 0.0625 = 19.9375. Sixteenths are exact
        // in binary, so the next frame lands on 20 with no rounding, and the test can tell "at 20
        // s" from "after 20 s".
        ASSERT_TRUE(fake.RunUntil(game, [&] { return fake.seconds >= 19.9375; }));
        EXPECT_EQ(game.GetPhase(), C_SmallGame::kInstructions);
        fake.Frame(game);
        EXPECT_EQ(game.GetPhase(), C_SmallGame::kBanner); // at exactly 20 s
        // The banner phase lasts 3 s, then the play begins.
        const float bannerStart = game.GetPhaseStart();
        ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetPhase() == C_SmallGame::kPlay; }));
        EXPECT_FLOAT_EQ(game.GetPhaseStart() - bannerStart, 3.0f);
    }
}

TEST(MiniGameCommonTest, ResultScreenCountsUpThenEndsOnPressesOrAfterTenSeconds)
{
    struct Case
    {
        const char* what;
        std::vector<double> presses; // seconds into the result screen
        double doneAt;               // seconds into the result screen
        bool stopsCountUpSound;
    };
    // The count-up lasts 2 s. A press at 1.0 s falls inside it and only completes it, so a second
    // is needed to leave; a press at 2.5 s falls after it and leaves at once.
    const Case cases[] = {
        {"a press cuts the count-up short, a second ends", {1.0, 1.5}, 1.5, true},
        {"a press after the count-up ends at once", {2.5}, 2.5, false},
        {"without a press", {}, 10.0, false},
    };
    for (const Case& c : cases) {
        FakeGameBackend fake;
        StubGame game(1);
        game.Start();
        // The score must not be 0, since a zero score plays no count-up sound.
        game.SetScore(50);
        fake.audio.clear();
        ToResult(fake, game);
        EXPECT_EQ(fake.Played("6003.wav"), 1) << c.what;
        EXPECT_NE(std::find(fake.audio.begin(), fake.audio.end(), "play music 2006.mp3"), fake.audio.end());
        const double start = game.GetPhaseStart();
        size_t next = 0;
        // The limit of 20 s, twice the longest expected stay, lets a game that fails to end fail
        // the test and not hang it.
        while (!game.IsDone() && fake.seconds - start < 20) {
            // The press goes in before the frame that reaches its time. For 1.0 s it is sent at
            // 0.9375 s, and the frame then runs at exactly 1.0 s, so the end time can be compared
            // exactly.
            if (next < c.presses.size() && fake.seconds + 1.0 / 16 - start >= c.presses[next]) {
                fake.ButtonDown(0);
                ++next;
            }
            fake.Frame(game);
            // After the first of two presses the count-up must be over while the screen is still
            // up.
            if (next == 1 && c.presses.size() == 2 && !game.IsDone()) {
                EXPECT_FALSE(game.IsCountUpPending()) << c.what;
            }
        }
        EXPECT_TRUE(game.IsDone()) << c.what;
        EXPECT_DOUBLE_EQ(fake.seconds - start, c.doneAt) << c.what;
        // The sound is stopped only when a press cuts the count-up short; after a full count-up no
        // stop call is made.
        EXPECT_EQ(fake.Count(fake.audio, "stop sound 6003.wav"), c.stopsCountUpSound ? 1 : 0) << c.what;
        EXPECT_EQ(fake.audio.back(), "stop all music") << c.what;
    }
}

TEST(MiniGameCommonTest, ResultDigitsShowTheCountUpAndAtMostFiveDigits)
{
    struct Case
    {
        int score;
        double at; // seconds into the result screen
        std::vector<std::string> digits;
    };
    // Digits are drawn from the right, lowest first, at x = 500 and then 60 pixels further left
    // each time. 123456 has six, so the leading 1 is dropped and 23456 shows. At 1 s of 2 a score
    // of 100 has reached 50: a 0 at 500 and a 5 at 440.
    const Case cases[] = {
        {0, 3, {"G_1_014.txt 0 500,300"}},
        {123456,
         3,
         {"G_1_014.txt 6 500,300", "G_1_014.txt 5 440,300", "G_1_014.txt 4 380,300", "G_1_014.txt 3 320,300",
          "G_1_014.txt 2 260,300"}},
        {100, 1, {"G_1_014.txt 0 500,300", "G_1_014.txt 5 440,300"}}, // halfway through the count-up
        // The last frame of the count-up shows the whole of the largest score.
        {INT32_MAX,
         2,
         {"G_1_014.txt 7 500,300", "G_1_014.txt 4 440,300", "G_1_014.txt 6 380,300", "G_1_014.txt 3 320,300",
          "G_1_014.txt 8 260,300"}},
    };
    for (const Case& c : cases) {
        FakeGameBackend fake;
        StubGame game(1);
        game.Start();
        game.SetScore(c.score);
        fake.audio.clear();
        ToResult(fake, game);
        EXPECT_EQ(fake.Played("6003.wav"), c.score ? 1 : 0);
        const double start = game.GetPhaseStart();
        // Stops one frame early, so that after the draws are cleared the next frame is the one at
        // the wanted time and the only one recorded.
        ASSERT_TRUE(fake.RunUntil(game, [&] { return fake.seconds - start >= c.at - 1.0 / 16; }));
        fake.draws.clear();
        fake.Frame(game);
        EXPECT_EQ(fake.DrawsOf("G_1_014.txt"), c.digits) << c.score;
        EXPECT_EQ(fake.DrawsOf("G_1_013.txt"), (std::vector<std::string>{"G_1_013.txt 0 140,140"}));
        EXPECT_EQ(fake.DrawsOf("C_0001.txt"),
                  (std::vector<std::string>{"C_0001.txt 0 0,0 x800,600 #80ED125A"}));
    }
}

// The score and the time on the play screens: a digit place appears just as the number reaches it
// (9 to 10, 99 to 100), a zero inside the number is drawn, and what is below 0 shows 0.
TEST(MiniGameCommonTest, ScoreAndTimeDigitsGainAPlaceAtTenAndAHundred)
{
    FakeGameBackend fake;
    const std::unique_ptr<C_SmallGameSprite> digits = fake.MakeSprite("D");
    // The three x places are hundreds, tens and ones. A recorded "D 1 2,0" is digit 1 at x = 2,
    // the tens.
    auto score = [&](int v) {
        fake.draws.clear();
        StubGame::DrawScoreDigits(*digits, v, {1, 2, 3}, 0);
        return fake.draws;
    };
    // The time has two places only, tens and ones, so 100 loses its hundreds and shows as 00.
    auto time = [&](int t) {
        fake.draws.clear();
        C_SmallGame::DrawTimeDigits(*digits, t, 1, 2, 0);
        return fake.draws;
    };
    using Draws = std::vector<std::string>;
    EXPECT_EQ(score(-1), (Draws{"D 0 3,0"}));
    EXPECT_EQ(score(9), (Draws{"D 9 3,0"}));
    EXPECT_EQ(score(10), (Draws{"D 1 2,0", "D 0 3,0"}));
    EXPECT_EQ(score(99), (Draws{"D 9 2,0", "D 9 3,0"}));
    EXPECT_EQ(score(100), (Draws{"D 1 1,0", "D 0 2,0", "D 0 3,0"}));
    EXPECT_EQ(time(-1), (Draws{"D 0 2,0"}));
    EXPECT_EQ(time(9), (Draws{"D 9 2,0"}));
    EXPECT_EQ(time(10), (Draws{"D 1 1,0", "D 0 2,0"}));
    EXPECT_EQ(time(100), (Draws{"D 0 1,0", "D 0 2,0"}));
    // The result screen's five places: the lowest digit first.
    EXPECT_EQ(C_SmallGame::Digits(9, 5), (std::vector<int>{9}));
    EXPECT_EQ(C_SmallGame::Digits(10, 5), (std::vector<int>{0, 1}));
    EXPECT_EQ(C_SmallGame::Digits(99999, 5), (std::vector<int>{9, 9, 9, 9, 9}));
    // Only the lowest five digits are kept, and their zeros stay: 100000 gives five zeros, while 9
    // gives one digit without padding.
    EXPECT_EQ(C_SmallGame::Digits(100000, 5), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(MiniGameBannerTest, LaysOutSlidesHoldsAndFliesOut)
{
    FakeGameBackend fake;
    // The title is centred by its frame size: on a screen 800 wide a title of 400 rests at x =
    // 200.
    fake.frameSizes["G_1_012.txt"] = {400, 100};
    C_SmallGameBanner banner;
    const int32_t screen[4] = {0, 0, 800, 600};
    banner.SetLayout(screen);
    // Each bar is 200 high, so the lower one begins at 600 - 200 = 400.
    EXPECT_DOUBLE_EQ(banner.GetBarPosition(2).y, 400);
    EXPECT_DOUBLE_EQ(banner.GetBarScale(1).x, 800);
    EXPECT_DOUBLE_EQ(banner.GetBarScale(2).y, 200);

    // Nothing moves or draws before the start.
    banner.Update();
    banner.Render();
    EXPECT_TRUE(fake.draws.empty());

    // Starting at 10 s and not at 0 shows that the banner measures its times from its own start.
    fake.seconds = 10;
    banner.Start();
    EXPECT_EQ(fake.Played("6001.wav"), 1);
    auto at = [&](double t) {
        fake.seconds = 10 + t;
        banner.Update();
    };
    at(0.75);
    EXPECT_EQ(banner.GetTitleAlpha(), 0);
    at(1.05);
    EXPECT_EQ(banner.GetTitleAlpha(), 255);
    // The slide follows a cosine towards x = 200 from 800 pixels to its right: 200 + 800 cos 45° =
    // 765.685 here, and 200 + 800 cos 81° = 325.147 at 1.25 s.
    EXPECT_NEAR(banner.GetTitlePosition().x, 765.685, 0.01);
    at(1.25);
    EXPECT_NEAR(banner.GetTitlePosition().x, 325.147, 0.01);
    at(1.5); // the hold keeps the last place
    // The title is not moved on to x = 200 when the slide ends; it holds where the last update of
    // the slide put it.
    EXPECT_NEAR(banner.GetTitlePosition().x, 325.147, 0.01);
    for (double t = 1.85; t < 2.05; t += 0.05) at(t);
    at(2.05);
    // The bars leave in opposite directions by the same distance, 200 sin 22.5° = 76.537: the
    // upper from 0 to -76.537, the lower from 400 to 476.537.
    EXPECT_NEAR(banner.GetBarPosition(1).y, -76.537, 0.01);
    EXPECT_NEAR(banner.GetBarPosition(2).y, 476.537, 0.01);
    EXPECT_EQ(banner.GetTitleAlpha(), 64);
    EXPECT_NEAR(banner.GetTitleScale().x, 3.6788, 0.001);
    // The title grows about its middle, so its left edge moves out: -335.76 + 400 * 3.6788 / 2 =
    // 400, still the centre of the screen.
    EXPECT_NEAR(banner.GetTitlePosition().x, -335.76, 0.01);
    EXPECT_NEAR(banner.GetTitlePosition().y, 106.06, 0.01);
    fake.draws.clear();
    banner.Render();
    // Two bars and then the title; the title has to come last to lie over them.
    ASSERT_EQ(fake.draws.size(), 3u);
    EXPECT_EQ(fake.draws[0].substr(0, 11), "C_0001.txt ");
    EXPECT_NE(fake.draws[2].find("G_1_012.txt 1 "), std::string::npos);
    EXPECT_NE(fake.draws[2].find("#40FFFFFF"), std::string::npos); // white at alpha 64
    at(2.7);
    EXPECT_EQ(banner.GetTitleAlpha(), 0);
    EXPECT_EQ(fake.Played("6002.wav"), 1);
    at(2.85);
    EXPECT_FALSE(banner.IsRunning());
}

TEST(MovableObjectTest, FliesUnderGravityGrowsAndSwitchesOffAtItsBounds)
{
    FakeGameBackend fake;
    const int32_t wide[4] = {-1000, -1000, 1000, 1000};
    struct Case
    {
        double vy;
        double y;
    } cases[] = {{0, 150}, {200, -50}}; // a positive y velocity throws upward
    // The position is start - v * t + a * t * t / 2. One second after the launch that gives 300 /
    // 2 = 150 without a throw, and 150 - 200 = -50 with one.
    for (const Case& c : cases) {
        C_MovableObject o("G_1_005.txt");
        // The starting scale comes from a float, and 0.1f widened to double is not equal to 0.1,
        // so the expected value is widened the same way.
        EXPECT_DOUBLE_EQ(o.GetCurrentScale().x, double(0.1f));
        // The bounds are wide enough for both flights; leaving them would switch the object off
        // and freeze its position.
        o.SetBounds(wide);
        o.SetAcceleration({0, 300});
        const C_Vector2 start{100, 0};
        const C_Vector2 v{0, c.vy};
        o.SetStartPosition(&start);
        o.SetVelocity(&v);
        fake.seconds = 5;
        o.Launch();
        fake.seconds = 5.5;
        o.Update();
        EXPECT_DOUBLE_EQ(o.GetCurrentScale().x, 0.51);
        fake.seconds = 6;
        o.Update();
        EXPECT_DOUBLE_EQ(o.GetPosition().x, 100);
        EXPECT_DOUBLE_EQ(o.GetPosition().y, c.y);
        EXPECT_DOUBLE_EQ(o.GetCurrentScale().x, 1.0);
    }

    // Exactly on a bound is outside: the object stops where it was.
    C_MovableObject o("G_1_005.txt");
    const int32_t bounds[4] = {0, 0, 800, 600};
    o.SetBounds(bounds);
    o.SetAcceleration({0, 0});
    const C_Vector2 start{10, 100};
    const C_Vector2 v{10, 0}; // moves left 10 pixels a second
    o.SetStartPosition(&start);
    o.SetVelocity(&v);
    fake.seconds = 0;
    o.Launch();
    fake.seconds = 0.5;
    o.Update();
    // Velocity is subtracted in x too: 10 - 10 * 0.5 = 5.
    EXPECT_DOUBLE_EQ(o.GetPosition().x, 5);
    o.Launch(); // already active: keeps its start
    EXPECT_FLOAT_EQ(o.GetStartTime(), 0);
    fake.seconds = 1.0;
    o.Update();
    // At 1 s the new x would be 10 - 10 = 0, exactly the left bound. The object switches off
    // before taking that place, keeps x = 5 from the last update, and its start time becomes the
    // moment it stopped.
    EXPECT_FALSE(o.IsActive());
    EXPECT_DOUBLE_EQ(o.GetPosition().x, 5);
    EXPECT_FLOAT_EQ(o.GetStartTime(), 1.0f);
    fake.seconds = 2;
    // The clock has moved on to 2 s, so a Stop that did act on an inactive object would show as a
    // changed start time.
    o.Stop(); // already inactive: nothing
    EXPECT_FLOAT_EQ(o.GetStartTime(), 1.0f);
    fake.draws.clear();
    o.Render();
    EXPECT_TRUE(fake.draws.empty());
}

} // namespace
