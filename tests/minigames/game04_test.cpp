// Game 4, the quiz: the question file and its checks, the draw of questions without repetition,
// the answer time-out, the keys and the mouse, the lead-in typed by the real font drawer with its
// colour codes, the arm and the countdown, and the result handed back.
#include "FakeGameBackend.h"
#include "TemplateWriter.h"
#include "WorkFolder.h"

#include "engine/Error.h"
#include "engine/Random.h"
#include "minigames/QuizFile.h"
#include "minigames/SmallGame04.h"
#include "minigames/SmallGameHost.h"
#include "support/PassRecorder.h"

#include "Ui/FontDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numbers>
#include <set>

namespace {

void ToPlay(FakeGameBackend& fake, C_SmallGame& game)
{
    fake.KeyDown(kKeyEnter);
    fake.Frame(game);
    fake.KeyUp(kKeyEnter);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetPhase() == C_SmallGame::kPlay; }));
}

// Plays frames until the quiz is waiting for an answer.
void ToAnswering(FakeGameBackend& fake, C_SmallGame04& game)
{
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetQuizState() == C_SmallGame04::kAnswering; }));
}

TEST(Game04Test, ReadsTheQuestionFileAndRefusesADamagedOne)
{
    const std::vector<uint8_t> good = qvtools::EncodeQuiz(WorkFolder::Questions());
    std::vector<C_SmallGame04_Question> q;
    ASSERT_EQ(quizfile::Parse(good.data(), good.size(), q), "");
    ASSERT_EQ(q.size(), 74u);
    EXPECT_EQ(q[0].question, "Q00");
    EXPECT_EQ(q[0].answers[3], "A4");
    EXPECT_EQ(q[0].correct, 1);
    EXPECT_EQ(q[73].correct, 2);

    // Every cut of the file is refused, and so is every damaged field.
    for (size_t len = 0; len < good.size(); len += 7)
        EXPECT_NE(quizfile::Parse(good.data(), len, q), "") << len;
    EXPECT_TRUE(q.empty());
    auto patched = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> b = good;
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    const size_t correctAt = 4 + 4 + 4 * (4 + 3); // after "Q00" and the four answers
    const std::pair<std::vector<uint8_t>, const char*> damaged[] = {
        {patched(0, 0), "a string of 0 bytes"},
        {patched(0, 513), "a string of 513 bytes"},
        {patched(0, 0xFFFFFFF0u), "a string of"},
        {patched(0, 3), "without its closing NUL"},
        {patched(correctAt, 0), "correct answer 0"},
        {patched(correctAt, 5), "correct answer 5"},
        {patched(correctAt, uint32_t(-1)), "correct answer -1"},
    };
    for (const auto& [bytes, why] : damaged) {
        const std::string error = quizfile::Parse(bytes.data(), bytes.size(), q);
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }

    WorkFolder folder;
    FakeGameBackend fake;
    for (bool present : {false, true}) {
        if (present) qvtools::WriteBytes(folder / quizfile::kPath, patched(correctAt, 9));
        try {
            C_SmallGame04 game;
            ADD_FAILURE() << "the game loaded";
        } catch (const Error& e) {
            EXPECT_NE(e.GetMessage().find("data/g4/G_4_025.bin"), std::string::npos) << e.GetMessage();
        }
    }
}

// The file has no count: the writer writes exactly the records the quiz reads, no fewer (the quiz
// would refuse the file) and no more (the rest would never be asked).
TEST(Game04Test, TheWriterWritesOnlyAsManyQuestionsAsTheQuizReads)
{
    WorkFolder folder;
    const std::string path = folder / quizfile::kPath;
    std::vector<qvtools::QuizRecord> records = WorkFolder::Questions();
    for (const size_t n : {records.size() - 1, records.size() + 6}) {
        records.resize(n, records.front());
        EXPECT_FALSE(qvtools::WriteQuizFile(path, records)) << n;
    }
    records.resize(size_t{quizfile::kQuestions});
    ASSERT_TRUE(qvtools::WriteQuizFile(path, records));
    EXPECT_EQ(quizfile::Load(path).size(), records.size());
}

TEST(Game04Test, AsksEveryQuestionOnceThenStartsOver)
{
    WorkFolder folder;
    folder.Quiz();
    FakeGameBackend fake;
    fake.counter = 12345;
    C_SmallGame04 game;
    ReferenceRand ref(12345);
    EXPECT_EQ(game.GetCurrentQuestion(), ref.Int(0, 73)); // the load's pick
    EXPECT_EQ(game.GetCurrentQuestion(), 17);
    plat::Srand(99);
    std::set<int> asked{game.GetCurrentQuestion()};
    for (int i = 0; i < 73; ++i) asked.insert(game.PickQuestion());
    EXPECT_EQ(asked.size(), 74u);
    EXPECT_TRUE(game.GetRemaining().empty());
    // The pool runs empty: it is filled again, without the question just asked.
    for (int i = 0; i < 73; ++i) asked.erase(game.PickQuestion());
    EXPECT_EQ(game.GetRemaining().size(), 0u);
    EXPECT_EQ(asked.size(), 1u);
}

TEST(Game04Test, NoAnswerInEightSecondsIsWrongAndTheNextQuestionFollows)
{
    WorkFolder folder;
    folder.Quiz();
    FakeGameBackend fake;
    C_SmallGame04 game;
    game.Start();
    ToPlay(fake, game);
    ToAnswering(fake, game);
    const float t0 = game.GetQuizStateTime();
    const int first = game.GetCurrentQuestion();
    // Enter released in the very frame the 8 s run out is not taken.
    ASSERT_TRUE(fake.RunUntil(game, [&] { return fake.seconds + 1.0 / 16 - t0 >= 8.0; }));
    fake.KeyDown(kKeyRight);
    fake.Frame(game);
    fake.KeyUp(kKeyEnter);
    fake.Frame(game);
    EXPECT_EQ(game.GetQuizState(), C_SmallGame04::kFeedback);
    // The arm comes down over 0.1 s: at 0.0625 s it has gone 5/8 of the way.
    EXPECT_NEAR(game.GetCurrentAngle(), -std::numbers::pi / 16 + 3 * std::numbers::pi / 16 * 0.625, 1e-5);
    EXPECT_EQ(fake.Played("6020.wav"), 1);
    EXPECT_EQ(fake.Played("6019.wav"), 0);
    EXPECT_DOUBLE_EQ(game.GetSignPosition().x, 340);
    EXPECT_DOUBLE_EQ(game.GetSignPosition().y, 440);
    fake.draws.clear();
    fake.Frame(game);
    EXPECT_EQ(fake.DrawsOf("G_4_004.txt"), (std::vector<std::string>{"G_4_004.txt 0 340,440"}));
    EXPECT_FLOAT_EQ(game.GetCurrentAngle(), std::numbers::pi_v<float> / 8);
    ASSERT_TRUE(fake.RunUntil(
        game, [&] { return game.GetQuizState() == C_SmallGame04::kLeadIn; }, 10));
    EXPECT_NE(game.GetCurrentQuestion(), first);
}

TEST(Game04Test, KeysAndTheMouseHighlightAndAnswer)
{
    WorkFolder folder;
    folder.Quiz();
    FakeGameBackend fake;
    fake.mouseX = 10; // away from the answers
    fake.mouseY = 10;
    C_SmallGame04 game;
    game.Start();
    ToPlay(fake, game);
    ToAnswering(fake, game);
    // One key a frame: nothing, Right, Right, Down, Left, Up.
    const std::pair<int, int> moves[] = {
        {kKeyRight, 1}, {kKeyRight, 2}, {kKeyDown, 4}, {kKeyLeft, 3}, {kKeyUp, 1}};
    for (auto [key, highlighted] : moves) {
        fake.KeyDown(key);
        fake.Frame(game);
        fake.KeyUp(key);
        fake.Frame(game);
        EXPECT_EQ(game.GetHighlighted(), highlighted) << key;
    }
    // The key "3" held shows answer 3 pressed; its release answers 3.
    const int correct = game.GetQuestion(game.GetCurrentQuestion()).correct;
    fake.KeyDown(kKey1 + 2);
    fake.Frame(game);
    fake.draws.clear();
    fake.Frame(game);
    EXPECT_EQ(game.GetHighlighted(), 3);
    EXPECT_EQ(fake.DrawsOf("G_4_027.txt"), (std::vector<std::string>{"G_4_027.txt 6 98,485"}));
    fake.KeyUp(kKey1 + 2);
    fake.Frame(game);
    EXPECT_EQ(game.GetQuizState(), C_SmallGame04::kFeedback);
    EXPECT_EQ(game.GetScore(), correct == 3 ? 10 : 0);
    EXPECT_EQ(game.WasLastAnswerRight(), correct == 3);
    EXPECT_DOUBLE_EQ(game.GetSignPosition().x, 90);
    EXPECT_DOUBLE_EQ(game.GetSignPosition().y, 510);

    // A click on answer 2 answers on the release, not the press.
    ToAnswering(fake, game);
    const int right = game.GetQuestion(game.GetCurrentQuestion()).correct;
    const int before = game.GetScore();
    fake.mouseX = 500;
    fake.mouseY = 510;
    fake.ButtonDown(0);
    fake.Frame(game);
    fake.Frame(game); // held
    EXPECT_EQ(game.GetQuizState(), C_SmallGame04::kAnswering);
    EXPECT_EQ(game.GetHighlighted(), 2);
    fake.ButtonUp(0);
    fake.Frame(game);
    EXPECT_EQ(game.GetQuizState(), C_SmallGame04::kFeedback);
    EXPECT_EQ(game.GetScore() - before, right == 2 ? 10 : 0);
    EXPECT_EQ(fake.Played(right == 2 ? "6019.wav" : "6020.wav"), right == 2 ? 1 : 1 + (correct != 3));

    // Enter released with nothing highlighted answers 0: wrong, and the sign stays where it was.
    fake.mouseX = 10;
    fake.mouseY = 10;
    ToAnswering(fake, game);
    const int wrongBefore = fake.Played("6020.wav");
    fake.KeyUp(kKeyEnter);
    fake.Frame(game);
    EXPECT_EQ(fake.Played("6020.wav"), wrongBefore + 1);
    EXPECT_DOUBLE_EQ(game.GetSignPosition().x, 390);
}

TEST(Game04Test, ArmAndCountdownFollowTheTimeLeft)
{
    WorkFolder folder;
    folder.Quiz();
    FakeGameBackend fake;
    fake.mouseX = 10;
    C_SmallGame04 game;
    game.Start();
    ToPlay(fake, game);
    ToAnswering(fake, game);
    const float t0 = game.GetQuizStateTime();
    fake.Frame(game);
    EXPECT_GT(game.GetCurrentAngle(), -std::numbers::pi_v<float> / 16); // still rising at 0.0625 s
    fake.Frame(game);
    EXPECT_FLOAT_EQ(game.GetCurrentAngle(), -std::numbers::pi_v<float> / 16); // raised after 0.1 s
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetNow() - t0 >= 3.5f; }));
    EXPECT_EQ(game.GetCountdownFrame(), 5);
    EXPECT_FLOAT_EQ(game.GetCountdownScale(), 1.5f);
    EXPECT_EQ(game.GetCountdownAlpha(), 127);
    EXPECT_DOUBLE_EQ(game.GetCountdownPosition().x, 320);
    EXPECT_DOUBLE_EQ(game.GetCountdownPosition().y, 30);
}

// The engine's font drawer types the question out; its clock lags the game by one frame, as in
// the engine's frame order.
class FontBackend : public FakeGameBackend
{
public:
    void DrawString(double x, double y, const std::string& text, uint32_t colour) override
    {
        FakeGameBackend::DrawString(x, y, text, colour);
        const C_Vector2 at{x, y};
        font->DrawString(&at, 0, text, colour);
    }
    bool DrawTextBox(double x, double y, double w, double h, const std::string& text, uint32_t colour,
                     float start, float speed) override
    {
        FakeGameBackend::DrawTextBox(x, y, w, h, text, colour, start, speed);
        return font->DrawTextBoxAtSpeed({x, y}, {w, h}, 0, text, colour, start, speed);
    }
    void Frame(C_SmallGame& game)
    {
        font->SetClock(float(seconds));
        FakeGameBackend::Frame(game);
    }
    C_FontDrawer* font = C_FontDrawer::GetInstance();
};

TEST(Game04Test, TheLeadInEndsWhenTheQuestionIsTypedOutAndKeepsItsColourCodes)
{
    WorkFolder folder;
    std::vector<qvtools::QuizRecord> records = WorkFolder::Questions();
    for (auto& r : records) r.question = "~1;Q" + r.question.substr(1) + "~0;?"; // a coloured start
    records[17].question = std::string(200, 'x');                                // never fits the box
    folder.Quiz(records);
    PassRecorder pass;
    FontBackend fake;
    fake.counter = 12345; // the first question is 17
    C_SmallGame04 game;
    game.Start();
    ToPlay(fake, game);
    // 200 characters do not fit two lines of the box: answering starts at 1 s.
    const float start = game.GetQuizStateTime();
    while (game.GetQuizState() == C_SmallGame04::kLeadIn) fake.Frame(game);
    EXPECT_FLOAT_EQ(game.GetQuizStateTime() - start, 1.0f);

    fake.KeyUp(kKeyEnter); // a wrong answer, then the next question
    fake.Frame(game);
    while (game.GetQuizState() != C_SmallGame04::kLeadIn) fake.Frame(game);
    ASSERT_NE(game.GetCurrentQuestion(), 17);
    const float leadIn = game.GetQuizStateTime();
    while (game.GetQuizState() == C_SmallGame04::kLeadIn) fake.Frame(game);
    // Four characters at 0.02 s each are out after 0.1 s; the font's clock lags one frame.
    EXPECT_LT(game.GetQuizStateTime() - leadIn, 0.25f);
    fake.Frame(game);
    // The question whole: "Q.." in colour 1, then "?" in colour 0.
    std::vector<std::pair<std::string, uint32_t>> runs;
    for (const auto& run : fake.font->GetTextRuns())
        if (!run.text.empty()) runs.emplace_back(std::string(run.text), run.colour);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].first.substr(0, 1), "Q");
    EXPECT_EQ(runs[0].second, fake.font->GetPaletteColour(1));
    EXPECT_EQ(runs[1], std::pair(std::string("?"), fake.font->GetPaletteColour(0)));
    delete fake.font;
}

TEST(Game04Test, AWholeQuizEndsAtFiftySixSecondsAndHandsBackTheScore)
{
    WorkFolder folder;
    folder.Quiz();
    FakeGameBackend fake;
    C_SmallGameHost host;
    host.Start(4);
    auto& game = *static_cast<C_SmallGame04*>(host.GetGame(4));
    ToPlay(fake, game);
    const float playStart = game.GetPhaseStart();
    int right = 0;
    while (game.GetPhase() == C_SmallGame::kPlay) {
        if (game.GetQuizState() == C_SmallGame04::kAnswering) {
            const int k = game.GetQuestion(game.GetCurrentQuestion()).correct;
            fake.KeyDown(kKey1 - 1 + k);
            fake.Frame(game);
            fake.KeyUp(kKey1 - 1 + k);
            ++right;
        }
        fake.Frame(game);
    }
    EXPECT_FLOAT_EQ(game.GetPhaseStart() - playStart, 56.0f);
    EXPECT_GE(game.GetScore(), 10 * (right - 1));
    EXPECT_GT(game.GetScore(), 0);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.IsDone(); }));
    host.Update();
    EXPECT_EQ(host.Finish(), game.GetScore());
}

} // namespace
