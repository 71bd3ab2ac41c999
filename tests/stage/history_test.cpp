// The history of the lines: what it keeps, and the stage waiting while it is read.
#include "StageFixture.h"

#include "engine/ScanCodes.h"
#include "stage/LineHistory.h"
#include "stage/StageHistory.h"

TEST(LineHistoryTest, KeepsTheNewestTwoHundredAndMarksTheRowsTaken)
{
    C_LineHistory history;
    for (int i = 0; i < 205; ++i) history.AddLine("s" + std::to_string(i), "line " + std::to_string(i));
    ASSERT_EQ(history.Size(), C_LineHistory::kCapacity);
    EXPECT_EQ(history.At(0).text, "line 5");
    EXPECT_EQ(history.At(199).speaker, "s204");
    EXPECT_FALSE(history.At(199).choice);

    struct Case
    {
        const char* options;
        int chosen;
        const char* kept; // null: nothing kept
    };
    const Case cases[] = {
        {"yes~l;no", 1, "yes"}, {"yes~l;no", 2, "no"}, {"a~l;b~l;c~l;", 3, "c"},
        {"a~l;b", 3, nullptr},  {"a~l;b", 0, nullptr}, {"a~l;b", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " " + std::to_string(c.chosen));
        const std::string lastBefore = history.At(199).text;
        const std::string oldestBefore = history.At(0).text;
        history.AddChoice(c.options, c.chosen);
        ASSERT_EQ(history.Size(), C_LineHistory::kCapacity);
        if (!c.kept) {
            EXPECT_EQ(history.At(199).text, lastBefore);
            EXPECT_EQ(history.At(0).text, oldestBefore);
            continue;
        }
        EXPECT_TRUE(history.At(199).choice);
        EXPECT_EQ(history.At(199).text, c.kept);
        EXPECT_EQ(history.At(199).speaker, "");
    }
}

class StageHistoryTest : public StageTest
{
protected:
    void SetUp() override
    {
        C_LineHistory::OfRun().Clear();
        StageTest::SetUp();
    }
    void TearDown() override
    {
        StageTest::TearDown();
        C_LineHistory::OfRun().Clear();
    }
    // A line said and clicked away.
    void SayAndClose(const std::string& speaker, const std::string& text)
    {
        stage->Say(0, speaker, text, 100.0f, false);
        for (int state : {3, 0, 3}) {
            ui.Key(kKeyEnter, state);
            At(clock += 0.1);
        }
        ui.ClearInput();
        ASSERT_TRUE(stage->IsReady());
    }
    // The text box of the history that shows `text`, "" when none does.
    std::string HistoryBox(const std::string& text)
    {
        for (const std::string& d : Frame())
            if (d.rfind("textbox " + text + " ", 0) == 0 && d.find("start -1") != std::string::npos &&
                d.find(" 155,445 ") == std::string::npos)
                return d;
        return "";
    }
    double clock = 0.0;
};

// The lines and the rows taken go in as the stage shows them; Page Up or the wheel opens the
// history on the newest; while it is open nothing of the scene moves on, and Escape or the right
// button closes it without the press reaching the dialogue.
TEST_F(StageHistoryTest, OpensOnTheNewestLinesAndTheSceneWaitsMeanwhile)
{
    const C_LineHistory& lines = C_LineHistory::OfRun();
    SayAndClose("Ann", "first");
    stage->AskChoice(2, "tea~l;coffee");
    ui.mouseX = 300;
    ui.mouseY = 445 + 27 + 5;
    ui.buttons[0] = 3;
    At(clock += 0.1);
    ui.buttons[0] = 2;
    At(clock += 0.1);
    ui.ClearInput();
    ASSERT_EQ(lines.Size(), 2u);
    EXPECT_TRUE(lines.At(1).choice);
    EXPECT_EQ(lines.At(1).text, "coffee");
    stage->Say(0, "Bob", "last", 2.0f, false);
    ASSERT_EQ(lines.Size(), 3u);

    struct Opener
    {
        const char* name;
        int key;    // pressed, or 0
        int wheel;  // turned, or 0
        int button; // closes: 1 the right button, else Escape
    };
    const Opener openers[] = {
        {"page up", kKeyPageUp, 0, 0}, {"wheel", 0, 120, 1}, {"wheel down", 0, -120, -1}};
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.name);
        if (o.key) ui.Key(o.key, 3);
        ui.wheel = o.wheel;
        At(clock += 0.1);
        ui.ClearInput();
        if (o.wheel < 0) { // turned down, the wheel opens nothing
            EXPECT_FALSE(stage->GetHistory().IsOpen());
            continue;
        }
        ASSERT_TRUE(stage->GetHistory().IsOpen());
        EXPECT_TRUE(stage->HoldsScene());
        // The line before the last is on the row above the last's.
        const std::string before = HistoryBox("first");
        EXPECT_NE(before.find(" 155,64 "), std::string::npos) << before;
        EXPECT_NE(HistoryBox("coffee").find(" 185,126 "), std::string::npos);
        EXPECT_NE(HistoryBox("last").find(" 155,188 "), std::string::npos);
        EXPECT_TRUE(Drawn("string Bob 40,188"));
        // Far past the line's two seconds, and Enter pressed: the line stays.
        ui.Key(kKeyEnter, 3);
        At(clock += 5.0);
        ui.ClearInput();
        EXPECT_EQ(stage->GetDialogue().GetState(), C_ScenarioDig::kTyping);
        EXPECT_FALSE(stage->IsReady());
        if (o.button == 1)
            ui.buttons[1] = 3;
        else
            ui.Key(kKeyEscape, 3);
        At(clock += 0.1);
        ui.ClearInput();
        EXPECT_FALSE(stage->GetHistory().IsOpen());
        EXPECT_FALSE(stage->HoldsScene());
        EXPECT_EQ(HistoryBox("first"), "");
    }
}

TEST_F(StageHistoryTest, ScrollsWithinItsLinesAndOpensOnlyOverTheDialogue)
{
    ui.Key(kKeyPageUp, 3);
    At(clock += 0.1);
    EXPECT_FALSE(stage->GetHistory().IsOpen()); // nothing said yet
    ui.ClearInput();
    for (int i = 0; i < 20; ++i) SayAndClose("", "line " + std::to_string(i));
    ui.Key(kKeyPageUp, 3);
    At(clock += 0.1);
    ASSERT_TRUE(stage->GetHistory().IsOpen());
    EXPECT_EQ(stage->GetHistory().GetFirst(), 20u - C_StageHistory::kRows);
    struct Step
    {
        int key;
        int wheel;
        size_t first;
    };
    const Step steps[] = {
        {kKeyUp, 0, 11},  {kKeyPageUp, 0, 3}, {kKeyPageUp, 0, 0},    {kKeyUp, 0, 0},        {0, -360, 3},
        {kKeyDown, 0, 4}, {0, 120, 3},        {kKeyPageDown, 0, 11}, {kKeyPageDown, 0, 12}, {kKeyDown, 0, 12},
    };
    for (const Step& s : steps) {
        ui.ClearInput();
        if (s.key) ui.Key(s.key, 3);
        ui.wheel = s.wheel;
        At(clock += 0.1);
        EXPECT_EQ(stage->GetHistory().GetFirst(), s.first) << s.key << " " << s.wheel;
    }
    EXPECT_NE(HistoryBox("line 12"), "");
    EXPECT_NE(HistoryBox("line 19"), "");
    EXPECT_EQ(HistoryBox("line 11"), "");
    ui.ClearInput();
    ui.Key(kKeyEscape, 3);
    At(clock += 0.1);
    ui.ClearInput();

    // Over a sub-screen the keys and the wheel are the sub-screen's.
    stage->OpenBonus();
    ui.Key(kKeyPageUp, 3);
    ui.wheel = 120;
    At(clock += 0.1);
    EXPECT_FALSE(stage->GetHistory().IsOpen());
}
