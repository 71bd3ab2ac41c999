/*
 * Pins how C_Drama reads a script entry and moves through its records. The tests build entries
 * with MakeEntry, then follow position and current through FetchRecord, GotoRecord, Reset and Run.
 * Damaged entries go to CheckEntry, which must return a fault, and some also to the constructor,
 * which must keep within the bytes it was given.
 */
#include "WorldDoubles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

C_Drama Make(const std::vector<C_DramaRecord>& records, const std::vector<std::string>& strings = {})
{
    // e is gone once this returns while the tests go on reading strings, so the drama needs its
    // own copy.
    const auto e = MakeEntry(77, records, strings);
    return C_Drama(Bytes(e), e.size());
}

} // namespace

TEST(DramaTest, EntryFieldsAndStrings)
{
    C_Drama d = Make({{3001, 0, 5, 1}, {6003, 0, 0, 0}}, {"first", "second"});
    EXPECT_EQ(d.id, 77u);
    EXPECT_EQ(d.recordCount, 2);
    EXPECT_STREQ(d.GetString(1), "second");
    EXPECT_EQ(d.GetString(2), nullptr);
    EXPECT_EQ(d.GetString(-1), nullptr);
    EXPECT_EQ(d.current.command, C_Drama::kNoCommand);
    C_Drama none = Make({{6008, 1, 0, 0}});
    EXPECT_EQ(none.GetString(0), nullptr);
}

TEST(DramaTest, EmptyScriptEndsAtItsFirstFetch)
{
    C_GameWorld world;
    C_Drama d = Make({});
    EXPECT_EQ(d.FetchRecord().command, C_Drama::kEndCommand);
    EXPECT_EQ(d.Run(world), 0);
    EXPECT_EQ(d.GotoRecord(6008, 1, -1, -1), 0);
}

TEST(DramaTest, GotoRecordFindsTheFirstMatchWithWildcards)
{
    C_Drama d = Make({{6008, 5, 0, 0}, {1, 0, 0, 0}, {6008, 5, 0, 0}, {6008, 7, 3, 9}, {2, 0, 0, 0}});
    // -1 matches any value. Position ends one past the match: index 0 gives 1, and index 3 below
    // gives 4.
    EXPECT_EQ(d.GotoRecord(6008, 5, -1, -1), 1);
    EXPECT_EQ(d.position, 1); // after the first of the two
    EXPECT_EQ(d.GotoRecord(6008, 7, -1, -1), 1);
    EXPECT_EQ(d.position, 4);
    EXPECT_EQ(d.current.a3, 9);
    // A failed search runs through to the end and leaves the last record as current, so the
    // script's old place is lost.
    EXPECT_EQ(d.GotoRecord(6008, 7, 4, -1), 0);
    EXPECT_EQ(d.position, 5); // after the last record: the next fetch ends the script
    EXPECT_EQ(d.current.command, 2);
    EXPECT_EQ(d.FetchRecord().command, C_Drama::kEndCommand);
    d.Reset();
    EXPECT_EQ(d.position, 0);
    EXPECT_EQ(d.current.command, C_Drama::kNoCommand);
}

TEST(DramaTest, DamagedEntriesAreRefusedAndNeverReadPast)
{
    auto tooMany = MakeEntry(1, {{1, 2, 3, 4}});
    // Byte 4 follows the 32-bit id and is the low byte of the record count.
    tooMany[4] = 3; // three records claimed, one present
    EXPECT_FALSE(C_Drama::CheckEntry(Bytes(tooMany), tooMany.size()).empty());
    C_Drama cut(Bytes(tooMany), tooMany.size());
    EXPECT_EQ(cut.recordCount, 1);

    auto strings = MakeEntry(1, {}, {"abc"});
    strings.pop_back(); // the last string loses its NUL
    EXPECT_FALSE(C_Drama::CheckEntry(Bytes(strings), strings.size()).empty());
    C_Drama d(Bytes(strings), strings.size());
    // With the NUL gone, the end of the entry has to end the string.
    EXPECT_STREQ(d.GetString(0), "abc");

    const uint8_t shortHead[5] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(C_Drama::CheckEntry(shortHead, sizeof shortHead).empty());
    auto negative = MakeEntry(1, {});
    // The high byte of the record count: 0x8000 is negative as a signed 16-bit number.
    negative[5] = 0x80;
    EXPECT_FALSE(C_Drama::CheckEntry(Bytes(negative), negative.size()).empty());
    // 8 bytes of head, 16 for the record, and 3 for the strings with their NULs.
    EXPECT_TRUE(C_Drama::CheckEntry(Bytes(MakeEntry(1, {{1, 0, 0, 0}}, {"", "x"})), 8 + 16 + 3).empty());
}

TEST(DramaTest, SubstituteNames)
{
    C_Character c;
    std::strcpy(c.familyName, "Li");
    // A name that is itself a code shows whether inserted text is scanned again.
    std::strcpy(c.givenName, "#2");
    std::strcpy(c.fullName, "Li#2");
    std::strcpy(c.thirdName, "Nick");
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"#3 and #3", "Li#2 and Li#2"}, // the full name's own code is not replaced again
        {"no codes", "no codes"},
        {"#1-#2-#4", "Li-#2-Nick"},
        {"#", "#"},
    };
    for (const Case& k : cases) {
        std::string text = k.in;
        SubstituteNames(text, c);
        EXPECT_EQ(text, k.out) << k.in;
    }
}

TEST(DramaTest, EndlessJumpsGiveTheFrameBack)
{
    C_GameWorld world;
    // Nothing between the label and the jump yields, so only a limit inside Run can return.
    C_Drama d = Make({{6008, 1, 0, 0}, {6009, 1, 0, 0}});
    EXPECT_EQ(d.Run(world), 1); // goes on at the next frame instead of hanging this one
}
