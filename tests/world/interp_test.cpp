// The script interpreter's run loop, its flow, stage, sub-screen, choice and audio commands, the
// computer rule, and the run queue's limits.
#include "ScriptWorld.h"

#include "engine/Console.h"
#include "engine/Random.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Records = std::vector<C_DramaRecord>;

// Tests that loop over cases build their own ScriptWorld for each, because variables, flags and
// recorded calls carry over from one script to the next. The destructor of such an inner world
// also sets the trace sink to nullptr, so look at s.traced before building one.
struct Interp : ::testing::Test
{
    ScriptWorld s;
    int Var(int n) const { return s.world.GetVariable(n); }
};

} // namespace

TEST_F(Interp, FlowCommandsContinueYieldOrEnd)
{
    struct Case
    {
        C_DramaRecord record;
        int calls; // calls until the script has ended
    };
    // One call means that the script ran on to Mark(1) in the same frame; two mean that it yielded
    // once.
    const Case cases[] = {
        {{4007, 0, 0, 0}, 1},   {{6004, 0, 0, 0}, 1},      {{6054, 0, 0, 0}, 1},
        {{6008, 3, 0, 0}, 1},   {{5001, 0, 0, 0}, 2},      {{5005, 0, 0, 0}, 2},
        {{6999, 0, 0, 0}, 2},   {{5004, 100000, 0, 0}, 2}, // 5004 does not wait for its deadline
        {{1001, 0, 255, 0}, 2},                            // a tint yields but waits for nothing
    };
    for (const Case& k : cases) {
        ScriptWorld w;
        w.stage.busyOnCommand = true; // a wait would hold the script
        C_Drama& d = w.Add(50, {k.record, Mark(1)});
        EXPECT_EQ(w.RunToEnd(d), k.calls) << k.record.command;
        // Tells going on from ending: a command that ended the script would also need just one
        // call, but would leave the variable at 0.
        EXPECT_EQ(w.world.GetVariable(0), 1) << k.record.command;
    }
}

TEST_F(Interp, EndStopsTheScriptForGood)
{
    C_Drama& d = s.Add(50, {Mark(1), {6003, 0, 0, 0}, Mark(2)});
    EXPECT_EQ(s.Run(d), 0);
    EXPECT_EQ(Var(0), 1);
    // Mark(2) still lies ahead, so a Run that fetched the next record would set the variable to 2.
    EXPECT_EQ(s.Run(d), 0); // an ended script returns 0 at once
    EXPECT_EQ(Var(0), 1);
    EXPECT_EQ(d.current.command, C_Drama::kEndCommand);
}

TEST_F(Interp, WaitsCountMillisecondsOfTheClockBeyondThirtyTwoBits)
{
    // Fifty days on: a 32-bit tick count would have wrapped.
    plat::AdvanceVirtualClock(50.0 * 24 * 3600);
    // 5002 takes seconds and 5003 milliseconds: the 2 still holds after 1.999 s, and the 200 needs
    // both steps of 0.1 s below.
    C_Drama& d = s.Add(50, {{5002, 2, 0, 0}, Mark(1), {5003, 200, 0, 0}, Mark(2)});
    EXPECT_EQ(s.Run(d), 1);
    // Fifty days are 4,320,000,000 ms, more than the 4,294,967,295 that 32 bits can hold, so the
    // deadline has to be stored and compared in 64 bits.
    EXPECT_GT(d.deadline, uint64_t{UINT32_MAX});
    plat::AdvanceVirtualClock(1.999);
    EXPECT_EQ(s.Run(d), 1);
    EXPECT_EQ(Var(0), 0);
    plat::AdvanceVirtualClock(0.001);
    EXPECT_EQ(s.Run(d), 1); // past the first deadline, on to the second wait
    EXPECT_EQ(Var(0), 1);
    plat::AdvanceVirtualClock(0.1);
    EXPECT_EQ(s.Run(d), 1);
    plat::AdvanceVirtualClock(0.1);
    EXPECT_EQ(s.Run(d), 0);
    EXPECT_EQ(Var(0), 2);
}

TEST_F(Interp, LoopsShareOneCounterAndRunTheirBodyCountPlusOneTimes)
{
    // 6010 jumps back to label a1 until it has done so a2 times. The body runs once on the way in
    // and three times more, which makes 4. The counter has to be back at 0 when a loop is left, or
    // the next loop, which uses the same one, would start part of the way through.
    C_Drama& d = s.Add(50, {{6008, 1, 0, 0},
                            {6042, 1, 1, 0},
                            {6010, 1, 3, 0},
                            {6008, 2, 0, 0},
                            {6042, 2, 1, 0},
                            {6010, 2, 3, 0},
                            {6008, 3, 0, 0},
                            {6042, 3, 1, 0},
                            {6010, 3, -5, 0}}); // a negative count repeats nothing
    EXPECT_EQ(s.Run(d), 0);
    EXPECT_EQ(Var(1), 4);
    EXPECT_EQ(Var(2), 4);
    EXPECT_EQ(Var(3), 1);
    EXPECT_EQ(d.loopCounter, 0);
}

TEST_F(Interp, JumpsAndRandomJumps)
{
    // A jump skips ahead; one to a missing label ends the script at the next fetch.
    C_Drama& d =
        s.Add(50, {{6009, 7, 0, 0}, Mark(1), {6008, 7, 0, 0}, {6042, 5, 1, 0}, {6009, 99, 0, 0}, Mark(2)});
    EXPECT_EQ(s.Run(d), 0);
    EXPECT_EQ(Var(0), 0);
    EXPECT_EQ(Var(5), 1);

    // 6011 with a2 <= a1 takes a1 (no division by an empty range); otherwise a1 .. a2 - 1.
    for (const auto& [a1, a2] : {std::pair{10, 10}, std::pair{10, 3}}) {
        ScriptWorld w;
        // Label 10 is the only one here, so a different target would end the script and leave the
        // variable at 0.
        C_Drama& r = w.Add(51, {{6011, a1, a2, 0}, {6003, 0, 0, 0}, {6008, 10, 0, 0}, Mark(10)});
        EXPECT_EQ(w.Run(r), 0);
        EXPECT_EQ(w.world.GetVariable(0), 10) << a2;
    }
    std::set<int> reached;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        ScriptWorld w;
        plat::Srand(seed);
        // Label 12 is present so that a range reaching a2 itself would show up as 12 in the set.
        // The 6003 after a mark keeps one target from running on into the next and overwriting the
        // variable.
        C_Drama& r = w.Add(51, {{6011, 10, 12, 0},
                                {6003, 0, 0, 0},
                                {6008, 10, 0, 0},
                                Mark(10),
                                {6003, 0, 0, 0},
                                {6008, 11, 0, 0},
                                Mark(11),
                                {6003, 0, 0, 0},
                                {6008, 12, 0, 0},
                                Mark(12)});
        w.Run(r);
        reached.insert(w.world.GetVariable(0));
    }
    EXPECT_EQ(reached, (std::set<int>{10, 11}));
}

TEST_F(Interp, UnknownCommandsAreLoggedAndSkipped)
{
    C_Drama& d = s.Add(50, {{4006, 1, -2, 3}, {7005, 0, 0, 0}, Mark(1)});
    EXPECT_EQ(s.Run(d), 0);
    EXPECT_EQ(Var(0), 1);
    EXPECT_TRUE(s.Logged("Unknown Command=4006 arg1=1 arg2=-2 arg3=3"));
    EXPECT_TRUE(s.Logged("Unknown Command=7005 arg1=0 arg2=0 arg3=0"));
}

// Each stage and sub-screen command: the stage call it makes, whether it yields, and whether its
// resume waits until the stage is ready again.
TEST_F(Interp, StageCommandsCallTheStageAndYieldOrWait)
{
    // kContinue reaches the end in the first call. kYield goes on at the next call even if the
    // stage is not ready, and kWait goes on only once it is.
    enum Then
    {
        kContinue,
        kYield,
        kWait
    };
    struct Case
    {
        C_DramaRecord record;
        const char* call; // nullptr: no call
        Then then;
    };
    // Colours are passed on from the lowest byte up: 0x302010 gives 16, 32, 48. Two 16-bit values
    // may share one argument, as 3 | 4 << 16 in 3007 gives 3 and 4. Speaker 0 is the current
    // member, Ann, and the code #3 stands for her name even when Ed speaks; the caption of 6052
    // keeps "#3" as written.
    const Case cases[] = {
        {{1001, 0x302010, 128, 0}, "Tint 16|32|48|128", kYield},
        {{1002, 0x302010, 255, 500}, "Fade 16|32|48|255|500", kWait},
        {{1003, 0x000001, 0, 300}, "Fade 1|0|0|0|300", kWait},
        {{2001, 3, 0, 0}, "ShowBackground 3", kContinue},
        {{2002, 5, 0, 0}, "Shake 5", kContinue},
        {{2003, 1, 0, 0}, "ShowPatternBackground 1", kContinue},
        {{2010, 0, 0, 0}, "HideBackground", kContinue},
        {{3001, 0, 5, 0}, "Say 1|Ann|Hi Ann|5", kWait},
        {{3002, 1001, 2, 0}, "Say 2|Ed|Hi Ann|2", kWait},
        {{3003, 1001, 2, 0}, "Say 3|Ed|Hi Ann|2", kWait},
        {{3004, 1007, 1, 9}, "Say 0|Fay||1", kWait}, // a bad string index: an empty line
        {{3001, 4242, 5, 0}, nullptr, kContinue},    // no such speaker
        {{3007, 1001, 2, 3 | 4 << 16}, "ShowPortrait 1001|2|3|4", kWait},
        {{3008, 1001, 1, 0}, "HidePortrait 1001|1", kWait},
        {{3009, 1001, 2, 0}, "MovePortrait 1001|2", kWait},
        {{3010, 1001, 3, 0}, "SetPortraitAnimation 1001|3", kWait},
        {{3007, 4242, 2, 0}, nullptr, kContinue},
        {{6001, 0, 0, 0}, "SetDialogInputLocked 1", kContinue},
        {{6002, 0, 0, 0}, "SetDialogInputLocked 0", kContinue},
        {{6050, 4, 1, 0}, "ShowEventPicture 4|1", kContinue},
        {{6051, 4, 0, 0}, "ShowEndingPicture 4|0", kContinue},
        {{6052, 100 | 200 << 16, 1500, 0}, "ShowCaption 100|200|1500|Hi #3", kContinue},
        {{6065, 2, 1, 0}, "FadeEndingPicture 2|1", kWait},
        {{2004, 0, 0, 0}, "OpenRoulette", kWait},
        {{2005, 0, 0, 0}, "OpenBonus", kWait},
        {{2006, 0, 0, 0}, "OpenResultsVariant0", kWait},
        {{2007, 0, 0, 0}, "OpenResultsVariant1", kWait},
        {{2008, 0, 0, 0}, "OpenResultsVariant2", kWait},
        {{2009, 0, 0, 0}, "OpenPartnerChoice", kWait},
        {{2013, 0, 0, 0}, "NextChoiceScene", kWait},
        {{2014, 0, 0, 0}, "NextEndingScene", kWait},
        {{2016, 0, 0, 0}, "OpenProfile", kWait},
        {{2017, 0, 0, 0}, "OpenHairstyle", kWait},
        {{3006, 0, 0, 0}, "OpenShop", kWait},
        {{6005, 1001, 0, 0}, "OpenGift 1001", kWait},
        {{2011, 0, 0, 0}, "Say 0||news|20", kWait},
    };
    for (const Case& k : cases) {
        ScriptWorld w;
        // 2011 shows this text, hence "news" in its expected call.
        w.world.composedMessage = "news";
        w.stage.result = 5000; // a scene step's result: a flag without a script
        C_Drama& d = w.Add(50, {k.record, Mark(1)}, {"Hi #3"});
        w.stage.busyOnCommand = true;
        const int first = w.Run(d);
        EXPECT_EQ(first, k.then == kContinue ? 0 : 1) << k.record.command;
        const std::vector<std::string> expected =
            k.call ? std::vector<std::string>{k.call} : std::vector<std::string>{};
        EXPECT_EQ(w.stage.calls, expected) << k.record.command;
        // The script has already ended in its first call, so there is no resume to look at.
        if (k.then == kContinue) continue;
        w.stage.ready = false;
        // This call separates the two kinds of yield: with the stage not ready a wait returns 1
        // again, while a plain yield runs to the end.
        EXPECT_EQ(w.Run(d), k.then == kWait ? 1 : 0) << k.record.command;
        w.stage.ready = true;
        if (k.then == kWait) {
            EXPECT_EQ(w.Run(d), 0) << k.record.command;
        }
        EXPECT_EQ(w.world.GetVariable(0), 1) << k.record.command;
    }
}

TEST_F(Interp, APictureWithoutATemplateIsNamedOnTheConsoleAndTheScriptGoesOn)
{
    // It is handed to nothing and still receives the lines, so it has to be alive before the
    // scripts run.
    C_Console console;
    const struct Case
    {
        C_DramaRecord record;
        bool waits;
    } cases[] = {{{2001, 9, 0, 0}, false},
                 {{6050, 9, 1, 0}, false},
                 {{6051, 9, 1, 0}, false},
                 {{6065, 9, 1, 0}, true}};
    for (const Case& k : cases) {
        ScriptWorld w;
        w.stage.missingPicture = "SCN_XX_0009.txt";
        C_Drama& d = w.Add(50, {k.record, Mark(1)});
        EXPECT_EQ(w.Run(d), k.waits ? 1 : 0) << k.record.command;
        // 6065 yields even with nothing to draw, but the next call must go on.
        if (k.waits) {
            EXPECT_EQ(w.Run(d), 0) << k.record.command;
        }
        EXPECT_EQ(w.world.GetVariable(0), 1) << k.record.command;
        ASSERT_FALSE(console.GetLines().empty());
        // The console is shared by the four cases and each finds its own line in front, so front()
        // is the newest line.
        EXPECT_EQ(console.GetLines().front(), "Script 50: no template SCN_XX_0009.txt (command " +
                                                  std::to_string(k.record.command) + "); nothing is drawn");
        EXPECT_EQ(w.world.scriptLog.back(), console.GetLines().front());
    }
}

TEST_F(Interp, ScriptLockBits)
{
    C_Drama& d = s.Add(50, {{6001, 1, 0, 0}});
    s.Run(d);
    EXPECT_TRUE(s.world.TestFlag(C_GameWorld::kLockFlagFrom + 0));
    EXPECT_TRUE(s.world.TestFlag(C_GameWorld::kLockFlagFrom + 5));
    // 6002 clears the bits that script 50 left raised. A lock of 0 therefore shows both this and
    // that the refused 6053 raised no bit 12.
    C_Drama& u = s.Add(51, {{6002, 0, 0, 0}, {6053, 1, 0, 0}}, {"intro.bik", "../intro.bik"});
    s.Run(u);
    EXPECT_EQ(s.world.scriptLock, 0u) << "a video name that leaves its folder is refused";
    EXPECT_FALSE(s.world.scriptLog.empty());
    // A video request holds lock bit 12 until a 6999 record resumes.
    C_Drama& v = s.Add(52, {{6053, 0, 0, 0}, {6999, 0, 0, 0}, Mark(1)}, {"intro.bik"});
    // The one yield here is that of 6999. 6053 itself lets the script run on with the bit raised,
    // so a script has to follow it with a record that waits.
    EXPECT_EQ(s.Run(v), 1);
    EXPECT_TRUE(s.world.TestFlag(C_GameWorld::kLockFlagFrom + 12));
    EXPECT_EQ(s.Run(v), 0);
    EXPECT_FALSE(s.world.TestFlag(C_GameWorld::kLockFlagFrom + 12));
}

TEST_F(Interp, ComputerRuleSkipsStageLinesAndWaitsOutsideItsRanges)
{
    const Records records = {{1001, 0, 0, 0}, {2001, 1, 0, 0}, {3001, 0, 5, 0},    {3007, 1001, 0, 0},
                             {5001, 0, 0, 0}, {5002, 9, 0, 0}, {4008, 2006, 0, 0}, {6050, 1, 1, 0},
                             {6001, 0, 0, 0}, Mark(1)};
    // Except for 2500, these ids lie right next to the ranges 1-999, 1900-1920 and 3601-3655,
    // whose first and last ids are in the list below. Together the two lists pin both ends of each
    // range.
    for (const uint32_t id : {2500u, 0u, 1000u, 1899u, 1921u, 3600u, 3656u}) {
        ScriptWorld w;
        w.MakeComputer();
        C_Drama& d = w.Add(id, records, {"line"});
        EXPECT_EQ(w.Run(d), 0) << id; // in one call, without a yield
        EXPECT_TRUE(w.stage.calls.empty()) << id;
        EXPECT_TRUE(w.audio.calls.empty()) << id;
        EXPECT_EQ(w.world.GetVariable(0), 1) << id; // the world commands still run
    }
    for (const uint32_t id : {1u, 999u, 1900u, 1910u, 1920u, 3601u, 3655u}) {
        ScriptWorld w;
        w.MakeComputer();
        C_Drama& d = w.Add(id, records, {"line"});
        // The tint is the first record and yields at once, so one call gets no further than that.
        EXPECT_EQ(w.Run(d), 1) << id; // it plays like a human's
        EXPECT_EQ(w.stage.calls.front(), "Tint 0|0|0|0") << id;
    }
    ScriptWorld human;
    // An id outside the ranges, but with a human in the slot: the skipping depends on the
    // controller as well as on the id.
    C_Drama& d = human.Add(2500, records, {"line"});
    EXPECT_EQ(human.Run(d), 1);
}

TEST_F(Interp, SubScreenResultsOnResume)
{
    // The roulette sets variable 63 and the destination.
    s.stage.roulette = 7;
    C_Drama& roulette = s.Add(50, {{2004, 0, 0, 0}});
    EXPECT_EQ(s.RunToEnd(roulette), 2);
    EXPECT_EQ(Var(63), 7);
    // The destination is one less than the number the roulette gave: 7 becomes 6.
    EXPECT_EQ(s.world.destination, 6);

    // The results board's summary replaces the composed message.
    s.world.composedMessage = "old";
    s.stage.resultsText = "summary";
    C_Drama& results = s.Add(51, {{2007, 0, 0, 0}});
    s.RunToEnd(results);
    EXPECT_EQ(s.world.composedMessage, "summary");

    // Scene steps: a result raises its flag; the end of the list raises 3619 (choices) or asks for
    // the ending video (endings).
    s.Add(3619, {});
    C_Drama& choice = s.Add(52, {{2013, 0, 0, 0}});
    s.RunToEnd(choice);
    EXPECT_TRUE(s.world.TestFlag(3619));
    // A script with this number is in the world, so raising the flag has queued it too. 3641 below
    // has no script and leaves just its flag.
    EXPECT_EQ(s.world.GetRunningDramaId(), 3619);
    s.stage.result = 3641;
    C_Drama& scene = s.Add(53, {{2014, 0, 0, 0}});
    s.RunToEnd(scene);
    EXPECT_TRUE(s.world.TestFlag(3641));
    EXPECT_TRUE(s.states.requests.empty());
    // -1 is the answer at the end of the scene list, on which 2014 asks for state 6.
    s.stage.result = -1;
    C_Drama& ending = s.Add(54, {{2014, 0, 0, 0}});
    s.RunToEnd(ending);
    EXPECT_EQ(s.states.requests, (std::vector<int>{6}));

    // A gift raises the flag of that partner's gift event.
    s.stage.result = 2;
    C_Drama& gift = s.Add(55, {{6005, 1001, 0, 0}});
    s.RunToEnd(gift);
    EXPECT_EQ(gift.scratch[1], 2);
    // For partner 1001 the flags start at (1001 - 967) * 50 = 1700, and the gift's result of 2
    // makes it 1702.
    EXPECT_TRUE(s.world.TestFlag((1001 - 967) * 50 + 2));
}

TEST_F(Interp, ComputerPlayersTakeTheirBonusAndSkipShopAndGift)
{
    // Indexed by the controller; entry 0 is a filler, as 0 is a human. Controllers 3 and 4 raise
    // stats 3 and 2, so the order is not a straight count.
    const int statOf[5] = {-1, 0, 1, 3, 2};
    for (int controller = 1; controller <= 4; ++controller) {
        ScriptWorld w;
        w.MakeComputer(controller);
        // A copy, because the script changes the member itself and the test needs the difference.
        const C_Character before = w.Member();
        C_Drama& d = w.Add(50, {{2005, 0, 0, 0}, {3006, 0, 0, 0}, {6005, 1001, 0, 0}, Mark(1)});
        EXPECT_EQ(w.Run(d), 0) << controller;
        EXPECT_TRUE(w.stage.calls.empty());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w.Member().stats[i] - before.stats[i], i == statOf[controller] ? 9 : 0) << controller;
    }
}

TEST_F(Interp, ChoiceOffersItsOptionsAndJumpsToTheChosenLabel)
{
    const Records records = {{3005, 0, 1, 2}, {6003, 0, 0, 0},  {6008, 10, 0, 0}, Mark(10),
                             {6003, 0, 0, 0}, {6008, 20, 0, 0}, Mark(20)};
    // An option is a label number followed by its text. The empty third string is not offered, so
    // the stage is asked about 2 options, joined by "~l;" and with #3 already replaced by the
    // name.
    const std::vector<std::string> strings = {"10 Yes,#3", "20 No", ""};
    struct Case
    {
        int choice;
        int reached;
    };
    // A choice outside 1..n falls back to the first option.
    for (const Case k : {Case{1, 10}, Case{2, 20}, Case{0, 10}, Case{3, 10}, Case{-4, 10}}) {
        ScriptWorld w;
        C_Drama& d = w.Add(50, records, strings);
        w.stage.choice = k.choice;
        EXPECT_EQ(w.Run(d), 1);
        EXPECT_EQ(w.stage.calls, (std::vector<std::string>{"AskChoice 2|Yes,Ann~l;No"}));
        // The answer is read on this resume and counts from 1, so 2 jumps to label 20. An answer
        // of 3 would mean the empty option and falls back to the first, as 0 and -4 do.
        EXPECT_EQ(w.Run(d), 0);
        EXPECT_EQ(w.world.GetVariable(0), k.reached) << k.choice;
    }
    // A computer player picks each option by chance, at once.
    std::set<int> reached;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        ScriptWorld w;
        w.MakeComputer();
        plat::Srand(seed);
        // 2500 is outside the ranges that play in full for a computer, so the choice is made
        // without the stage and one call reaches the end.
        C_Drama& d = w.Add(2500, records, strings);
        EXPECT_EQ(w.Run(d), 0);
        reached.insert(w.world.GetVariable(0));
    }
    EXPECT_EQ(reached, (std::set<int>{10, 20}));
}

TEST_F(Interp, ChoiceOptionsAreReadWithBounds)
{
    struct Case
    {
        std::vector<std::string> strings;
        C_DramaRecord record;
        const char* asked;
    };
    const std::string longWord(200, 'w');
    const std::string big5Edge = std::string(126, 'a') + "\xA4\x40"; // the character would end at 128
    // In the third row the text ends at the next blank, so "7 two words" offers just "two". The
    // "x" still counts as an option and makes the number 2, though it adds neither text nor
    // separator. The fourth row names string 0 three times and gets three options.
    const Case cases[] = {
        {{"10 " + longWord}, {3005, 0, 7, 8}, nullptr}, // 127 bytes kept; bad indexes: empty options
        {{"10 " + big5Edge}, {3005, 0, 7, 8}, nullptr},
        {{"x", "7 two words"}, {3005, 0, 1, 9}, "AskChoice 2|two"}, // no number: label 0, no text
        {{"  -3   neg"}, {3005, 0, 0, 0}, "AskChoice 3|neg~l;neg~l;neg"},
        {{"10 ab\xA4"}, {3005, 0, 7, 8}, "AskChoice 1|ab"}, // a lone lead byte at the end is no character
    };
    // An option's text keeps at most 127 bytes. The 200 letters are cut to 127, but 126 letters
    // and a two-byte character would need 128, so that character is dropped whole and 126 bytes
    // remain.
    std::string expectedLong = "AskChoice 1|" + std::string(127, 'w');
    std::string expectedEdge = "AskChoice 1|" + std::string(126, 'a');
    // Matched to cases by index, so both have to stay in the same order. The first two rows hold
    // nullptr there because their texts are put together at run time.
    const char* expected[] = {expectedLong.c_str(), expectedEdge.c_str(), cases[2].asked, cases[3].asked,
                              cases[4].asked};
    for (size_t i = 0; i < std::size(cases); ++i) {
        ScriptWorld w;
        C_Drama& d = w.Add(50, {cases[i].record}, cases[i].strings);
        EXPECT_EQ(w.Run(d), 1);
        ASSERT_EQ(w.stage.calls.size(), 1u);
        EXPECT_EQ(w.stage.calls[0], expected[i]) << i;
    }
    ScriptWorld w;
    C_Drama& d = w.Add(50, {{3005, 0, 1, 9}}, {"x", "7 two words"});
    w.Run(d);
    // scratch keeps the label of each option from the question to the resume, where the answer
    // picks one of them.
    EXPECT_EQ(d.scratch[0], 0);
    EXPECT_EQ(d.scratch[1], 7);
}

TEST_F(Interp, AudioCommandsAndRefusedFileNames)
{
    // The second argument of 4005 is the index of the file name. Names 1 to 4 hold a slash, a
    // backslash or two dots; "x..wav" is refused for its dots alone, though it names no other
    // folder.
    C_Drama& d = s.Add(50,
                       {{4001, 2006, 0, 0},
                        {4002, 8001, 0, 0},
                        {4005, 0, 0, 0},
                        {4008, 2004, 0, 0},
                        {4005, 0, 1, 0},
                        {4005, 0, 2, 0},
                        {4005, 0, 3, 0},
                        {4005, 0, 4, 0}},
                       {"8003.wav", "../8003.wav", "sub/8003.wav", "sub\\8003.wav", "x..wav"});
    EXPECT_EQ(s.Run(d), 0);
    // Commands expand into fixed sequences: 4001 and 4002 stop before they unload, 4005 loads
    // before it plays, and 4008 stops all music before it loads and plays its own. The refused
    // names leave no call here.
    EXPECT_EQ(s.audio.calls,
              (std::vector<std::string>{"stop 2006.mp3", "unload 2006.mp3", "stop sound 8001.wav",
                                        "unload sound 8001.wav", "load sound 8003.wav", "play sound 8003.wav",
                                        "stop all", "load 2004.mp3 loop", "play 2004.mp3"}));
    EXPECT_EQ(s.world.scriptLog.size(), 4u); // one refusal a name
}

TEST_F(Interp, ComputerNoticeAndTheComposedMessage)
{
    s.MakeComputer();
    C_Drama& d = s.Add(20, {{5001, 0, 0, 0}, {2011, 0, 0, 0}});
    // For a computer player each Run adds the script's name and "~l;" to the composed message
    // before it goes on with the records, so the second call shows the name twice. Id 20 is in a
    // range that plays in full; elsewhere 5001 would be skipped and the script would not yield
    // there.
    d.SetName("N");
    EXPECT_EQ(s.Run(d), 1);
    EXPECT_EQ(s.world.composedMessage, "N~l;");
    EXPECT_EQ(s.Run(d), 1); // the name again, then 2011 shows the message and empties it
    EXPECT_EQ(s.stage.calls, (std::vector<std::string>{"Say 0||N~l;N~l;|20"}));
    EXPECT_EQ(s.world.composedMessage, "");
    EXPECT_EQ(s.Run(d), 0);
    EXPECT_EQ(s.world.composedMessage, "N~l;");

    // A script that waits for a computer player repeats its name each frame, up to the limit.
    C_Drama& waiting = s.Add(21, {{6008, 1, 0, 0}, {5001, 0, 0, 0}, {6009, 1, 0, 0}});
    waiting.SetName("Long name");
    // "Long name~l;" is 12 bytes, so 1000 calls would add 12,000 without a limit. The checks below
    // expect the text to be filled to within 20 bytes of the limit and never beyond it.
    for (int i = 0; i < 1000; ++i) s.Run(waiting);
    EXPECT_LE(s.world.composedMessage.size(), C_GameWorld::kMessageLimit);
    EXPECT_GT(s.world.composedMessage.size(), C_GameWorld::kMessageLimit - 20);

    // The limit never cuts a Big5 character in two.
    s.world.composedMessage.assign(C_GameWorld::kMessageLimit - 1, 'x');
    // One byte is free and the character needs two, so neither is added. Of "yz" the y then takes
    // that last byte, since single-byte text may be cut anywhere.
    s.world.AppendMessage("\xA4\x40");
    EXPECT_EQ(s.world.composedMessage.size(), C_GameWorld::kMessageLimit - 1);
    s.world.AppendMessage("yz");
    EXPECT_EQ(s.world.composedMessage.back(), 'y');
    // Nor keeps a lone lead byte, which would take the next text's first byte as its trail.
    s.world.composedMessage.clear();
    s.world.AppendMessage("a\xA4");
    s.world.AppendMessage("~l;");
    EXPECT_EQ(s.world.composedMessage, "a~l;");
}

TEST_F(Interp, WithoutAStageEveryStageCommandCountsAsDone)
{
    s.world.p_StageLink = nullptr;
    s.world.composedMessage = "kept";
    // Would turn up in variable 63 if the resume of 2004 still took a result from the fake.
    s.stage.roulette = 9;
    C_Drama& d = s.Add(50,
                       {{1002, 0, 0, 0},
                        {2001, 1, 0, 0},
                        {3001, 0, 1, 0},
                        {3007, 1001, 0, 0},
                        {6001, 0, 0, 0},
                        {2004, 0, 0, 0},
                        {2005, 0, 0, 0},
                        {2006, 0, 0, 0},
                        {2009, 0, 0, 0},
                        {2011, 0, 0, 0},
                        {2013, 0, 0, 0},
                        {2014, 0, 0, 0},
                        {6005, 1001, 0, 0},
                        {3006, 0, 0, 0},
                        {6065, 1, 1, 0},
                        {3005, 1, 2, 0},
                        {6003, 0, 0, 0},
                        {6008, 10, 0, 0},
                        Mark(1)},
                       {"line", "10 a", "20 b"});
    // Of the 16 commands up to and including the choice, 2001 and 6001 run on and 14 yield. The
    // call after the last yield ends the script, which makes 15.
    EXPECT_EQ(s.RunToEnd(d), 15); // every yield comes back at the next call
    // The 6003 behind the choice would end the script before the mark if the choice did not jump
    // to label 10.
    EXPECT_EQ(Var(0), 1);         // the choice took its first option
    EXPECT_EQ(s.world.composedMessage, "kept");
    EXPECT_EQ(Var(63), 0) << "no roulette was shown";
    EXPECT_FALSE(s.world.TestFlag(3619));
    EXPECT_TRUE(s.states.requests.empty()) << "no ending was shown";
}

TEST_F(Interp, TraceShowsScriptsStartingAndFlagsRaised)
{
    // The size of 40 is 8 bytes of head and two records of 16; it has to be changed along with the
    // records.
    s.world.AddDrama(
        std::make_unique<C_Drama>(Bytes(MakeEntry(7, {{5001, 0, 0, 0}, {6012, 8101, 0, 0}})), 40));
    s.world.SetFlag(7, 1, 0);
    s.world.RunDramaQueue();
    s.world.RunDramaQueue();
    s.world.SetFlag(8102, 0, 0);
    // Script 7 is traced when it starts and not again when it resumes in the second call, which is
    // where it raises 8101. Clearing 8102 leaves no trace.
    EXPECT_EQ(s.traced, (std::vector<std::string>{"flag 7", "script 7", "flag 8101"}));
}

TEST_F(Interp, ScriptsQueueingEachOtherLetTheFrameEnd)
{
    s.Add(10, {{6012, 11, 0, 0}});
    s.Add(11, {{6012, 10, 0, 0}});
    s.world.SetFlag(10, 1, 0);
    // Each script ends at once but queues the other, so the queue never runs empty. Only a limit
    // inside RunDramaQueue lets it return, with 1 to say that scripts are left.
    EXPECT_EQ(s.world.RunDramaQueue(), 1);
    EXPECT_FALSE(s.world.IsDramaQueueEmpty());
    EXPECT_EQ(s.world.RunDramaQueue(), 1); // and goes on at the next frame

    // Scripts that end within the limits all run in the same frame, in the order queued.
    ScriptWorld w;
    // Raising flag 21 only queues script 21. Script 20 first finishes and brings variable 1 to 1,
    // then 21 brings it to 10; if 6012 ran the script on the spot, the two steps would be
    // reversed.
    w.Add(20, {{6012, 21, 0, 0}, {6042, 1, 1, 0}});
    w.Add(21, {{6043, 1, 10, 0}});
    w.world.SetFlag(20, 1, 0);
    // 0 means that the queue has run empty within this one call.
    EXPECT_EQ(w.world.RunDramaQueue(), 0);
    EXPECT_EQ(w.world.GetVariable(1), 10);
}
