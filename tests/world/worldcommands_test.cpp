// The script commands that read and change the world: stats, affections and scores with their
// reports, the tests and branches, variables, items, flags, the schedule, photos and rest turns.
#include "ScriptWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

using Prepare = std::function<void(C_Character&)>;

// The fixture gives each test its own ScriptWorld, so nothing set in one test reaches another.
// Tests that compare several starting states build further worlds locally, because a second script
// in s would meet the stats, flags and variables the first one left.
struct WorldCommands : ::testing::Test
{
    ScriptWorld s;
    // Low numbers are read through the current member, so after SetCurrentMember the same n can
    // give another value; numbers from 54 up belong to the world and stay the same.
    int Var(int n) const { return s.world.GetVariable(n); }
};

// Runs a script of one record and a mark in a fresh world; returns the world for inspection.
struct OneRecord
{
    // The computer turn has to be set up before the script runs, since it decides whether a report
    // yields. The first Run is kept apart in firstCall: 0 means the script finished within one
    // call, anything else means it yielded and RunToEnd carries it on, so the world can be
    // inspected after the last record.
    OneRecord(const C_DramaRecord& record, const Prepare& setup, bool computer = false)
    {
        if (computer) w.MakeComputer();
        setup(w.Member());
        C_Drama& d = w.Add(50, {record, Mark(1)});
        firstCall = w.Run(d);
        calls = firstCall == 0 ? 1 : 1 + w.RunToEnd(d);
    }
    ScriptWorld w;
    int firstCall = 0;
    int calls = 0;
};

// A test record that jumps to label 9 when it holds: variable 0 ends as 2 after a jump, 1 without.
int Branch(const C_DramaRecord& test, const Prepare& setup)
{
    ScriptWorld w;
    setup(w.Member());
    // Without the jump, Mark(1) runs and 6003 ends the script before label 9. If 6003 were
    // missing, Mark(2) would overwrite the 1 and both outcomes would read 2. A jump skips Mark(1)
    // and lands on the 6008 record that carries label 9.
    C_Drama& d = w.Add(50, {test, Mark(1), {6003, 0, 0, 0}, {6008, 9, 0, 0}, Mark(2)});
    // No yield is expected from a test: the script must finish within this one call, or the
    // variable would be read too early.
    EXPECT_EQ(w.Run(d), 0);
    return w.world.GetVariable(0);
}

} // namespace

TEST_F(WorldCommands, StatChangesKeepTheirBoundsInOrder)
{
    // Bit 16 of the last field turns the operand of 6038 into a percentage of max HP. With stat 0
    // at 10 the cases expect a max HP of 40, so 50 percent takes 20 from 40 HP.
    constexpr int32_t kPercent = 1 << 16;
    struct Case
    {
        const char* name;
        C_DramaRecord record;
        Prepare setup;
        // Stats not listed are not checked, so a case that should leave a second stat alone has to
        // name it.
        std::vector<std::pair<int, int>> stats; // (stat, value) after the change
    };
    // After the amount comes the operation: 0 adds, 1 subtracts, 2 sets. The max HP cases fit 30 +
    // stat 0 + outfit bonus: 30 + 0 + 2 gives the 32 to which 230 HP is cut. Stats 8 and 9 move
    // together but not alike. Down, stat 8 can lose only 5 of the 10, and stat 9 falls by those 5
    // to 95. Up, stat 8 gains 499 before its limit, yet stat 9 is expected at 999 and not at 450 +
    // 499 = 949.
    const Case cases[] = {
        {"stat 1 stops at 255", {6033, 300, 0, 0}, [](C_Character& c) { c.stats[1] = 10; }, {{1, 255}}},
        {"HP falls by half of max HP",
         {6038, 50, 1, kPercent},
         [](C_Character& c) { c.stats[0] = 10, c.stats[6] = 40; },
         {{6, 20}}},
        {"HP falls to 1 at most",
         {6038, 100, 1, kPercent},
         [](C_Character& c) { c.stats[0] = 10, c.stats[6] = 40; },
         {{6, 1}}},
        {"HP rises by a part of max HP up to max HP",
         {6038, 50, 0, kPercent},
         [](C_Character& c) { c.stats[0] = 10, c.stats[6] = 30; },
         {{6, 40}}},
        {"HP without percent stops at 1",
         {6038, 100, 1, 0},
         [](C_Character& c) { c.stats[0] = 10, c.stats[6] = 20; },
         {{6, 1}}},
        {"money may go below 0", {6039, 500, 1, 0}, [](C_Character& c) { c.stats[7] = 200; }, {{7, -300}}},
        {"stat 0 stops at 0 and cuts HP to the new max",
         {6032, 500, 1, 0},
         [](C_Character& c) { c.stats[0] = 200, c.stats[6] = 230, c.outfitBonus[0] = 2; },
         {{0, 0}, {6, 32}}},
        {"stat 8 carries stat 9 up to 999",
         {6041, 600, 0, 0},
         [](C_Character& c) { c.stats[8] = 500, c.stats[9] = 450; },
         {{8, 999}, {9, 999}}},
        {"stat 9 falls by what stat 8 lost",
         {6041, 10, 1, 0},
         [](C_Character& c) { c.stats[8] = 5, c.stats[9] = 100; },
         {{8, 0}, {9, 95}}},
        {"a set gives stats 8 and 9 the value", {6041, 50, 2, 0}, [](C_Character&) {}, {{8, 50}, {9, 50}}},
        {"a set stops at 255", {6037, 300, 2, 0}, [](C_Character&) {}, {{5, 255}}},
        {"an unknown operation changes nothing",
         {6034, 5, 7, 0},
         [](C_Character& c) { c.stats[2] = 3; },
         {{2, 3}}},
    };
    for (const Case& k : cases) {
        // A world of its own for each case keeps a stat changed by one from feeding the next.
        OneRecord run(k.record, k.setup);
        for (const auto& [stat, value] : k.stats) EXPECT_EQ(run.w.Member().stats[stat], value) << k.name;
    }
}

TEST_F(WorldCommands, ChangesReportOnTheStageOrInTheComposedMessage)
{
    // The last field is shared. Bit 0 asks for the report, while bit 16 means percent for 6038 but
    // is part of the partner's character number, held in the upper half, for 6040.
    constexpr int32_t kReport = 1, kPercent = 1 << 16;
    struct Case
    {
        C_DramaRecord record;
        const char* line; // nullptr: no report
    };
    // A report starts with ~1; for a rise or a set and ~2; for a fall, then names the value and
    // shows t16 for a rise, t17 for a fall and nothing for a set, which leaves two spaces. HP down
    // by 50 percent gives ~2; with t7, t17 and 50, closed by t18.
    const Case cases[] = {
        {{6033, 5, 0, kReport}, "~1;t2 t16 5"},
        {{6033, 5, 1, kReport}, "~2;t2 t17 5"},
        {{6033, 5, 2, kReport}, "~1;t2  5"},
        {{6041, 5, 0, kReport}, "~1;t10 t16 5"},
        {{6038, 50, 1, kReport | kPercent}, "~2;t7 t17 50t18"},
        {{6040, 30, 0, kReport | 1001 << 16}, "~1;Ed t9 t16 30"},
        {{6040, 3, 1, kReport | 1002 << 16}, "~2; t9 t17 3"}, // no character 1002: an empty name
        {{6057, 10, 1, kReport}, "~2;t12 t17 10"},
        {{6033, 5, 0, 0}, nullptr},
        {{6040, 5, 0, 1001 << 16}, nullptr},
        {{6056, 5, 0, 0}, nullptr},
    };
    const Prepare hp = [](C_Character& c) { c.stats[0] = 10, c.stats[6] = 40, c.affections[0] = 10; };
    for (const Case& k : cases) {
        OneRecord human(k.record, hp);
        if (k.line) {
            // Comparing the whole list of calls also proves that the report is said once and that
            // nothing else reaches the stage.
            EXPECT_EQ(human.w.stage.calls,
                      (std::vector<std::string>{"Say 0||" + std::string(k.line) + "|20"}));
            EXPECT_EQ(human.firstCall, 1);
        } else {
            EXPECT_TRUE(human.w.stage.calls.empty()) << k.record.command;
            EXPECT_EQ(human.firstCall, 0);
        }
        // A computer player's turn always collects the report, without a yield.
        OneRecord computer(k.record, hp, true);
        EXPECT_EQ(computer.firstCall, 0);
        EXPECT_TRUE(computer.w.stage.calls.empty());
        if (k.line) {
            // In the composed message the line carries two trailing spaces that the stage line
            // does not have.
            EXPECT_EQ(computer.w.world.composedMessage, std::string(k.line) + "  ");
        }
    }
    // The line on the stage holds the script until the stage is ready.
    ScriptWorld w;
    // With this set the stage stays unready after the report, so the second Run must still return
    // 1; the script may finish once ready is set.
    w.stage.busyOnCommand = true;
    C_Drama& d = w.Add(50, {{6033, 5, 0, kReport}});
    EXPECT_EQ(w.Run(d), 1);
    EXPECT_EQ(w.Run(d), 1);
    w.stage.ready = true;
    EXPECT_EQ(w.Run(d), 0);
}

TEST_F(WorldCommands, AffectionAndScoreChanges)
{
    struct Case
    {
        C_DramaRecord record;
        int before;
        int after;
    };
    // The partner's number sits in the upper half of the last field, and for kind 0 the number
    // 1001 means affections[0]. A fall does not go straight to 0: 5 minus 10 stops at 1, and an
    // affection already at 1 drops to 0. A rise stops at 100, so 90 plus 30 gives 100.
    const Case affections[] = {
        {{6040, 10, 1, 1001 << 16}, 5, 1},    {{6040, 10, 1, 1001 << 16}, 1, 0},
        {{6040, 30, 0, 1001 << 16}, 90, 100}, {{6040, 7, 2, 1001 << 16}, 90, 7},
        {{6040, 5, 0, 1007 << 16}, 3, 3}, // 1007 is no partner of kind 0
        {{6040, 5, 0, 1013 << 16}, 3, 3},
    };
    for (const Case& k : affections) {
        OneRecord run(k.record, [&](C_Character& c) { c.affections[0] = k.before; });
        EXPECT_EQ(run.w.Member().affections[0], k.after) << k.record.a1 << " " << k.record.a2;
    }
    // A member of kind 1 counts its partners from 1007.
    OneRecord kind1({6040, 5, 0, 1007 << 16}, [](C_Character& c) { c.kind = 1, c.affections[0] = 3; });
    // The same record left the affection at 3 for kind 0; here 1007 is index 0, and 3 + 5 gives 8.
    EXPECT_EQ(kind1.w.Member().affections[0], 8);

    const auto scores = [](const C_DramaRecord& r, int a, int b) {
        OneRecord run(r, [&](C_Character& c) { c.scoresA[1] = a, c.scoresB[1] = b; });
        return std::pair{run.w.Member().scoresA[1], run.w.Member().scoresB[1]};
    };
    // 6057 works on index 1 of both groups. A fall of 50 takes the 20 that scoresA has, and
    // scoresB loses the same 20. A set is cut to 240 and leaves scoresB alone. A rise of 10 from
    // 235 stops at 240, yet scoresB gets the full 10, not the 5 that fitted.
    EXPECT_EQ(scores({6057, 50, 1, 0}, 20, 70), (std::pair{0, 50}));
    EXPECT_EQ(scores({6057, 300, 2, 0}, 20, 70), (std::pair{240, 70}));
    EXPECT_EQ(scores({6057, 10, 0, 0}, 235, 70), (std::pair{240, 80}));
}

TEST_F(WorldCommands, TheLargestValueAddedTwiceHoldsAndSoDoTheTotals)
{
    // Each change twice: money, stat 8 with 9, an affection and the four scores.
    constexpr int32_t kMax = INT32_MAX;
    std::vector<C_DramaRecord> records;
    // The second of each pair starts from a value already at its bound. For money and the B scores
    // that bound is INT32_MAX itself, where a plain signed addition would overflow, which is
    // undefined in C++. 6040 also needs partner 1001 in its last field to reach affections[0].
    for (int32_t command : {6039, 6041, 6040, 6056, 6057, 6058, 6059})
        for (int twice = 0; twice < 2; ++twice)
            records.push_back({command, kMax, 0, command == 6040 ? 1001 << 16 : 0});
    // From INT32_MAX the first fall gives 0 and the second -INT32_MAX, still one above INT32_MIN;
    // the third is the one that would pass the lowest value.
    for (int i = 0; i < 3; ++i) records.push_back({6039, kMax, 1, 0}); // money down past the lowest
    records.push_back(Mark(1));
    C_Drama& d = s.Add(50, records);
    s.Member().affections[0] = 10;
    EXPECT_EQ(s.Run(d), 0);
    const C_Character& m = s.Member();
    EXPECT_EQ(m.stats[7], INT32_MIN);
    EXPECT_EQ(m.stats[8], 999);
    EXPECT_EQ(m.stats[9], 999);
    EXPECT_EQ(m.affections[0], 100);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.scoresA[i], 240) << i;
        EXPECT_EQ(m.scoresB[i], kMax) << i;
    }
    // Four A scores at 240 make 960. The four B scores each stand at INT32_MAX, so a plain sum
    // would overflow; both B totals must stop at the largest value.
    EXPECT_EQ(m.GetScoreATotal(), 960);
    EXPECT_EQ(m.GetScoreBTotal(), kMax);
    EXPECT_EQ(s.world.GetScoreBTotal(-1), kMax);
}

TEST_F(WorldCommands, TestModesCompareTheValueWithTheOperand)
{
    const Prepare money5 = [](C_Character& c) { c.stats[7] = 5; };
    // Money equals the operand in this round, so modes 0 and 1 jump while the strict modes 2 and 3
    // do not.
    const int expected[] = {2, 2, 1, 1, 1, 1}; // modes 0 >=, 1 =, 2 <, 3 >, 4 and -1 never
    const int modes[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Branch({6026, modes[i], 5, 9}, money5), expected[i]) << modes[i];
    // One step to either side of 5 shows that modes 2 and 3 can hold at all: 5 is below 6 and
    // above 4.
    EXPECT_EQ(Branch({6026, 2, 6, 9}, money5), 2);
    EXPECT_EQ(Branch({6026, 3, 4, 9}, money5), 2);
}

TEST_F(WorldCommands, EachTestReadsItsValue)
{
    struct Case
    {
        const char* name;
        C_DramaRecord test;
        Prepare setup;
        int expected;
    };
    // Label 9 sits in the last field for the stat, item and variable tests, in the second operand
    // for 6014 to 6016 and 6064, and in the upper half of the last field for 6027, whose lower
    // half is the value to compare. For 6025, bit 16 makes a2 a divisor of max HP: 40 / 2 = 20, so
    // 20 HP holds under mode 0 and 19 does not. Flag 100 lies in byte 12, bit 4, as the remainder
    // is taken before the shift.
    const Case cases[] = {
        {"stat 2 with its outfit bonus",
         {6021, 1, 7, 9},
         [](C_Character& c) { c.stats[2] = 4, c.outfitBonus[2] = 3; },
         2},
        {"stat 8", {6028, 1, 7, 9}, [](C_Character& c) { c.stats[8] = 7; }, 2},
        {"stat 9", {6029, 1, 7, 9}, [](C_Character& c) { c.stats[9] = 6; }, 1},
        {"HP against half of max HP",
         {6025, 0, 2, 9 | 1 << 16},
         [](C_Character& c) { c.stats[0] = 10, c.stats[6] = 20; },
         2},
        {"HP below half",
         {6025, 0, 2, 9 | 1 << 16},
         [](C_Character& c) { c.stats[0] = 10, c.stats[6] = 19; },
         1},
        {"HP against a2 itself", {6025, 0, 19, 9}, [](C_Character& c) { c.stats[6] = 19; }, 2},
        {"HP against max HP / 0 is refused", {6025, 0, 0, 9 | 1 << 16}, [](C_Character&) {}, 1},
        {"affection of partner 1002",
         {6027, 1002, 0, 30 | 9 << 16},
         [](C_Character& c) { c.affections[1] = 30; },
         2},
        {"affection of no partner", {6027, 1013, 0, 0 | 9 << 16}, [](C_Character&) {}, 1},
        {"sum of group A", {6030, 1, 10, 9}, [](C_Character& c) { c.scoresA[0] = 4, c.scoresA[3] = 6; }, 2},
        {"sum of group B", {6031, 1, 10, 9}, [](C_Character& c) { c.scoresB[1] = 10, c.scoresA[1] = 1; }, 2},
        {"group-B score 2", {6062, 1, 3, 9}, [](C_Character& c) { c.scoresB[2] = 3; }, 2},
        {"kind", {6016, 1, 9, 0}, [](C_Character& c) { c.kind = 1; }, 2},
        {"other kind", {6016, 0, 9, 0}, [](C_Character& c) { c.kind = 1; }, 1},
        {"slot", {6064, 0, 9, 0}, [](C_Character&) {}, 2},
        {"item count",
         {6049, 2001, 2, 9},
         [](C_Character& c) { c.inventory[1][0] = c.inventory[1][1] = 2001; },
         2},
        {"too few items",
         {6049, 2001, 3, 9},
         [](C_Character& c) { c.inventory[1][0] = c.inventory[1][1] = 2001; },
         1},
        {"flag set", {6014, 100, 9, 0}, [](C_Character& c) { c.flags[100 / 8] = 1 << 100 % 8; }, 2},
        {"flag clear", {6015, 100, 9, 0}, [](C_Character&) {}, 2},
        {"variable equal", {6046, 5, 3, 9}, [](C_Character& c) { c.variables[5] = 3; }, 2},
        {"variable greater", {6047, 5, 3, 9}, [](C_Character& c) { c.variables[5] = 4; }, 2},
        {"variable less", {6048, 5, 3, 9}, [](C_Character& c) { c.variables[5] = 3; }, 1},
        {"no such variable", {6046, 64, 0, 9}, [](C_Character&) {}, 1},
    };
    for (const Case& k : cases) EXPECT_EQ(Branch(k.test, k.setup), k.expected) << k.name;
}

TEST_F(WorldCommands, MissingLabels)
{
    // 6014 and 6015 end the script at once; 6046-6048 and the other tests end it at the next fetch.
    struct Case
    {
        C_DramaRecord test;
        // nullptr leaves the log unchecked for that command.
        const char* logged;
    };
    // Flag 100 is set, flag 101 is left clear and variable 5 is 3, so the flag and variable tests
    // hold (3 = 3, 3 above 2, 3 below 4) and really try to jump. A test that failed would simply
    // run on to the mark.
    s.world.SetFlagBit(100);
    s.world.SetVariable(5, 3);
    const Case cases[] = {
        {{6014, 100, 77, 4}, "IF Then Failure(No Jump Lable:77 4)!"},
        {{6015, 101, 78, 0}, "IF NOT Then Failure(No Jump Lable:78)!"},
        {{6046, 5, 3, 79}, "IF NOT Then Failure(No Jump Lable:79)!"},
        {{6047, 5, 2, 80}, "IF NOT Then Failure(No Jump Label:80)!"},
        {{6048, 5, 4, 81}, "IF NOT Then Failure(No Jump Lable:81)!"},
        {{6026, 0, 0, 82}, nullptr},
    };
    for (const Case& k : cases) {
        C_Drama& d = s.Add(50, {k.test, Mark(1)});
        // The cases share one world, so variable 0 is cleared each time; a 0 afterwards shows that
        // the failed jump did not fall through to Mark(1).
        s.world.SetVariable(0, 0);
        EXPECT_EQ(s.Run(d), 0);
        EXPECT_EQ(Var(0), 0) << k.test.command;
        if (k.logged) {
            EXPECT_TRUE(s.Logged(k.logged)) << k.logged;
        }
        EXPECT_EQ(d.current.command, C_Drama::kEndCommand);
    }
}

TEST_F(WorldCommands, VariableArithmeticWrapsAndRefusesWhatCannotBeDone)
{
    struct Case
    {
        int32_t command, before, operand, after;
    };
    // 6042 adds, 6043 multiplies, 6044 divides and 6045 sets. 0x10000 times itself is 2 to the
    // power of 32, which wraps to 0, and 7 / -2 is cut toward zero to -3. INT32_MIN / -1 has no
    // 32-bit result and is undefined in C++, so the variable has to keep its value, as it does for
    // a divisor of 0.
    const Case cases[] = {
        {6042, 5, -7, -2},
        {6042, INT32_MAX, 1, INT32_MIN},
        {6043, 6, -7, -42},
        {6043, 0x10000, 0x10000, 0},
        {6044, 7, -2, -3},
        {6044, 7, 0, 7},
        {6044, INT32_MIN, -1, INT32_MIN},
        {6045, 7, 12, 12},
    };
    for (const Case& k : cases) {
        // 3 lies in the member's range and 58 in the world's, so both stores are held to the same
        // arithmetic.
        for (const int variable : {3, 58}) {
            ScriptWorld w;
            w.world.SetVariable(variable, k.before);
            C_Drama& d = w.Add(50, {{k.command, variable, k.operand, 0}, Mark(1)});
            EXPECT_EQ(w.Run(d), 0);
            EXPECT_EQ(w.world.GetVariable(variable), k.after)
                << k.command << " " << k.before << " " << k.operand;
            // A refused division does not end the script: the mark behind it still runs.
            EXPECT_EQ(w.world.GetVariable(0), 1);
            if (k.command == 6044 && k.operand == 0) {
                EXPECT_TRUE(w.Logged("Divide Zero !!"));
            }
            if (k.command == 6044 && k.operand == -1) {
                EXPECT_EQ(w.world.scriptLog.size(), 1u);
            }
        }
    }
    // Variables 0-53 are the member's, 54-63 the world's.
    C_Drama& d = s.Add(50, {{6045, 3, 11, 0}, {6045, 60, 12, 0}, {6045, 64, 13, 0}, {6045, -1, 14, 0}});
    s.Run(d);
    // Another member reads its own variable 3, still 0, while variable 60 is shared.
    s.world.SetCurrentMember(1);
    EXPECT_EQ(Var(3), 0);
    EXPECT_EQ(Var(60), 12);
    EXPECT_EQ(s.world.scriptLog.size(), 2u); // the two numbers that are no variables
}

TEST_F(WorldCommands, ItemsGainedLostAndTaken)
{
    std::strcpy(s.world.FindItem(2001)->name, "Cake");
    std::strcpy(s.world.FindItem(1001)->name, "Card");
    // 4003 and 4004 pick their notice by its index in the text list: 0 is "got" and 1 is "lost".
    C_Drama& d = s.Add(50, {{4003, 0, 0, 0}, {4004, 1, 0, 0}, {6017, 2001, 1, 0}, {6018, 1001, 0, 0}},
                       {"got", "lost"});
    EXPECT_EQ(s.Run(d), 0);
    EXPECT_EQ(s.world.gainNotice, "got");
    EXPECT_EQ(s.world.lossNotice, "lost");
    EXPECT_EQ(s.Member().HasItem(s.world, 2001, 1), 1);
    EXPECT_EQ(s.world.composedMessage, "");

    // A human whose page is full makes room; the script goes on.
    for (int i = 0; i < 9; ++i) s.Member().AddItem(s.world, 2001);
    // With the cake from the first script, the nine added ones make ten, which fills the page.
    C_Drama& full = s.Add(51, {{6017, 2001, 0, 0}, Mark(1)});
    EXPECT_EQ(s.Run(full), 0);
    EXPECT_EQ(s.scenario.calls, (std::vector<std::pair<int, int>>{{5, 2001}}));
    EXPECT_EQ(Var(0), 1);

    // A computer player's turn collects what it gained and lost; a full page is passed over.
    ScriptWorld w;
    std::strcpy(w.world.FindItem(2001)->name, "Cake");
    std::strcpy(w.world.FindItem(1001)->name, "Card");
    w.MakeComputer();
    w.Member().AddItem(w.world, 1001);
    // The three records add to one message in their own order: t19 marks the gain, t20 each loss.
    // 6007 carries no item number and takes the card the member holds.
    C_Drama& c = w.Add(2500, {{6017, 2001, 0, 0}, {6007, 0, 0, 0}, {6018, 2001, 0, 0}});
    EXPECT_EQ(w.Run(c), 0);
    EXPECT_EQ(w.world.composedMessage, "t19Caket20Cardt20Cake");
    EXPECT_EQ(w.Member().HasItem(w.world, 1001, 1), 0);
    for (int i = 0; i < 10; ++i) w.Member().AddItem(w.world, 2001);
    // The message is cleared because it still holds the first script's text, which would hide
    // whether the second adds anything.
    w.world.composedMessage.clear();
    C_Drama& again = w.Add(2501, {{6017, 2001, 0, 0}, {6007, 0, 0, 0}});
    EXPECT_EQ(w.Run(again), 0);
    EXPECT_TRUE(w.scenario.calls.empty());
    EXPECT_EQ(w.world.composedMessage, "") << "no card to take either";
}

TEST_F(WorldCommands, FlagsScheduleRestTurnsAndPhotos)
{
    // Setting flag 101 queues the drama of the same number, so that drama is added first.
    s.Add(101, {});
    C_Drama& d = s.Add(50, {{6012, 101, 0, 0},
                            {7002, 0, 8200, 0},
                            {6013, 8200, 0, 0},
                            {7002, 9, 300, 0},
                            {7001, 0, 301, 0},
                            {7003, 2, 900, 0},
                            {7003, 54, 900, 0},
                            {7003, 2, 901, 0},
                            {7004, 2, 0, 0},
                            {6006, 2, 0, 0},
                            {2015, 0, 1, 0},
                            {2015, 1, 16, 0},
                            {2015, 0, 33, 0},
                            {2015, 1, 17, 0}});
    // Flag 301 has to be set beforehand, or the check that 7001 clears it would pass without the
    // command doing anything.
    s.world.SetFlagBit(301);
    EXPECT_EQ(s.Run(d), 0);
    EXPECT_TRUE(s.world.TestFlag(101));
    EXPECT_EQ(s.world.GetRunningDramaId(), 101); // queued, the in-game state left as it is
    EXPECT_TRUE(s.scenario.calls.empty());
    EXPECT_FALSE(s.world.TestFlag(8200));
    EXPECT_TRUE(s.world.TestFlag(300));
    EXPECT_FALSE(s.world.TestFlag(301));
    // Of the two entries for 2 only the earlier is gone: (2, 900) was removed and (2, 901) stays.
    EXPECT_EQ(s.world.schedule, (std::vector<std::pair<int32_t, int32_t>>{{54, 900}, {2, 901}}));
    EXPECT_EQ(s.board.rests, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(s.world.composedMessage, "");
    const std::string album = ReadFileBytes(s.dir / "photo.dat");
    // The size is asserted because substr at 188 throws on a string shorter than that. Each photo
    // takes 4 bytes: 192 / 4 = 48 places, 32 for group 0 and 16 for group 1, counted from 1. Photo
    // 16 of group 1 is therefore place 32 + 15 = 47, at byte 188.
    ASSERT_EQ(album.size(), 192u);
    EXPECT_EQ(album.substr(0, 4), std::string(4, '\xFF'));
    EXPECT_EQ(album.substr(4, 4), std::string(4, '\0'));
    EXPECT_EQ(album.substr(188, 4), std::string(4, '\xFF'));
    EXPECT_EQ(std::count(album.begin(), album.end(), '\xFF'), 8); // photo 33 of group 0 is refused
    // One entry for each refused photo: 33 of group 0 and 17 of group 1.
    EXPECT_EQ(s.world.scriptLog.size(), 2u);

    // A flag that starts a mini-game ends the frame; a computer's rest turns are reported.
    ScriptWorld w;
    w.MakeComputer();
    w.scenario.mode = 2;
    C_Drama& m = w.Add(2500, {{6006, 3, 0, 0}, {6012, 1651, 0, 0}, Mark(1)});
    EXPECT_EQ(w.Run(m), 1);
    EXPECT_EQ(w.world.GetVariable(0), 0);
    EXPECT_EQ(w.world.composedMessage, "rest3");
    EXPECT_EQ(w.Run(m), 0);
}

TEST_F(WorldCommands, WithoutAMemberTheMemberCommandsDoNothing)
{
    s.world.party[0].character = 4242; // no such character
    // Label 9 lies behind 6003, so a test that held without a member would jump there and reach
    // 6045. Variable 60 is the witness because it belongs to the world; one of the member's
    // variables could not tell a skipped record from one that ran.
    C_Drama& d = s.Add(50, {{6033, 5, 0, 1},
                            {6040, 5, 0, 1 | 1001 << 16},
                            {6056, 5, 0, 1},
                            {6007, 0, 0, 0},
                            {6017, 2001, 0, 0},
                            {6018, 2001, 0, 0},
                            {6049, 2001, 1, 9},
                            {6019, 0, 0, 9},
                            {6025, 0, 0, 9 | 1 << 16},
                            {6016, 0, 9, 0},
                            {6003, 0, 0, 0},
                            {6008, 9, 0, 0},
                            {6045, 60, 1, 0}});
    EXPECT_EQ(s.Run(d), 0);
    EXPECT_TRUE(s.stage.calls.empty());
    EXPECT_EQ(Var(60), 0);
}
