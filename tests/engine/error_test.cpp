/*
 * Checks the text an Error builds from its parts and the boxes it shows. ShowFatal puts up one Ok
 * box, while ShowNonFatal offers to quit and, on Yes, asks whether to end at once. The fixture
 * replaces the message box with a queue of prepared answers and the process exit with a throw, so
 * the whole dialogue runs inside the test. The gentler way of quitting is seen as a Quit message
 * in the platform's queue.
 */
#include "engine/Error.h"

#include "platform/Cursor.h"
#include "platform/Exit.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

TEST(ErrorTest, ReportTextOfEachKind)
{
    struct Case
    {
        Error error;
        const char* text;
    };
    // The file and line appear only when given. A known result code is shown by name, the other
    // one here as eight hex digits, so 0x1234 becomes 0x00001234.
    const Case cases[] = {
        {Error("m"), "m"},
        {Error("C_X::Y(): bad", "f.cpp", 12), "C_X::Y(): bad\nf.cpp\nLine 12"},
        {Error("m", "f.cpp", 12, static_cast<int32_t>(0x88760868u)),
         "m\nDirectX Error String: D3DERR_DEVICELOST\nf.cpp\nLine 12"},
        {Error("m", "f.cpp", 3, 0x1234), "m\nDirectX Error String: 0x00001234\nf.cpp\nLine 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error.GetReportText(), c.text);
}

TEST(ErrorTest, CopyKeepsEveryFieldAndWhatIsTheMessage)
{
    const Error original("m", "f.cpp", 7, 5);
    const Error copy(original);
    EXPECT_EQ(copy.GetKind(), 2);
    EXPECT_EQ(copy.GetTitle(), "Engine Exception");
    EXPECT_EQ(copy.GetFile(), "f.cpp");
    EXPECT_EQ(copy.GetLine(), 7);
    EXPECT_EQ(copy.GetResult(), 5);
    // Read through the base class, as a handler that catches std::exception would.
    EXPECT_STREQ(static_cast<const std::exception&>(copy).what(), "m");
    EXPECT_EQ(Error("m").GetLine(), 0);
    EXPECT_EQ(Error("m").GetFile(), "");
}

namespace {

struct ExitCalled
{
    int code;
};

// Answers the boxes from a list and records what they showed.
class ReportDialogs : public ::testing::Test
{
protected:
    struct Shown
    {
        std::string text, caption;
        plat::BoxStyle style;
    };
    // One answer is taken per box, so a test queues as many as the boxes it expects; front() needs
    // a queue that is not empty.
    std::deque<plat::BoxAnswer> answers;
    std::vector<Shown> shown;

    void SetUp() override
    {
        plat::ClearMessages();
        // Hidden first, so a cursor found shown later was shown by the dialog.
        plat::ShowSystemCursor(false);
        plat::SetMessageBoxHandler([this](const std::string& t, const std::string& c, plat::BoxStyle s) {
            shown.push_back({t, c, s});
            plat::BoxAnswer a = answers.front();
            answers.pop_front();
            return a;
        });
        // Throwing leaves ShowNonFatal without coming back to it, as a real exit would, and keeps
        // the test process alive.
        plat::SetExitHook([](int code) { throw ExitCalled{code}; });
    }
    void TearDown() override
    {
        plat::SetMessageBoxHandler(nullptr);
        plat::SetExitHook(nullptr);
        plat::ClearMessages();
    }
    // Empties the queue while counting, so a second call would find none; messages of other kinds
    // are dropped.
    static int QuitMessages()
    {
        int n = 0;
        plat::Message m;
        while (plat::PeekMessage(m))
            if (m.kind == plat::MessageKind::Quit) ++n;
        return n;
    }
};

} // namespace

TEST_F(ReportDialogs, FatalShowsTheCursorAndOneStopBox)
{
    answers = {plat::BoxAnswer::Ok};
    Error("m", "f.cpp", 1).ShowFatal();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "m\nf.cpp\nLine 1");
    EXPECT_EQ(shown[0].caption, "Engine Exception");
    EXPECT_EQ(shown[0].style, plat::BoxStyle::StopOk);
    EXPECT_TRUE(plat::IsSystemCursorShown());
}

// A failure the player can mend: the box holds only the player's words; the report with its file
// and line, and the reason behind it, follow on stderr as the developer's part.
TEST_F(ReportDialogs, FatalWithThePlayersWordsShowsThemAloneAndTheReportAfter)
{
    answers = {plat::BoxAnswer::Ok};
    testing::internal::CaptureStderr();
    Error("m", "f.cpp", 7, 0x1234).Saying("Install the package.", "why").ShowFatal();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Install the package.");
    EXPECT_EQ(shown[0].caption, "Quorvane");
    EXPECT_EQ(
        said,
        "Developer's report:\nwhy\nEngine Exception: m\nDirectX Error String: 0x00001234\nf.cpp\nLine 7\n");
}

TEST_F(ReportDialogs, NonFatalNoGoesOn)
{
    answers = {plat::BoxAnswer::No};
    Error("m").ShowNonFatal();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "m\nQuit Program?");
    EXPECT_EQ(shown[0].style, plat::BoxStyle::StopYesNo);
    EXPECT_TRUE(plat::IsSystemCursorShown());
    EXPECT_EQ(QuitMessages(), 0);
}

TEST_F(ReportDialogs, NonFatalYesThenNoPostsOneQuit)
{
    answers = {plat::BoxAnswer::Yes, plat::BoxAnswer::No};
    // Yes to quitting and No to ending now leaves the closing to the message queue, hence one
    // Quit.
    Error("m").ShowNonFatal();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "Terminate now (exit(1)) ?");
    EXPECT_EQ(shown[1].caption, "Eject! Eject!");
    EXPECT_EQ(shown[1].style, plat::BoxStyle::QuestionYesNo);
    EXPECT_EQ(QuitMessages(), 1);
}

TEST_F(ReportDialogs, NonFatalYesThenYesEndsWithOne)
{
    answers = {plat::BoxAnswer::Yes, plat::BoxAnswer::Yes};
    try {
        Error("m").ShowNonFatal();
        // Reached only if the call returns, which the throwing exit hook prevents once exit is
        // asked for.
        FAIL() << "the process was not ended";
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.code, 1);
    }
    EXPECT_EQ(QuitMessages(), 0);
}
