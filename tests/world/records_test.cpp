/*
 * Checks the character and item records and the fixed-size text copy they depend on. Characters
 * and items are built from one line of words or from defaults, and birthdays are turned into a
 * sign and starting stats. Inventory calls take a world because the item's definition there
 * decides which page of ten slots is used. Tests that draw at random seed the shared generator
 * first, so their results can be repeated.
 */
#include "WorldDoubles.h"
#include "engine/Random.h"
#include "world/RecordText.h"

#include <gtest/gtest.h>

TEST(CharacterTest, ResetGivesTheOctoberBirthdayStats)
{
    // The line supplies only id and name; the rest comes from the reset. Birthday 1013 is month *
    // 100 + day, and HP starts at 30, below the maximum of 30 + stat 0 = 36.
    C_Character c("2001 Name");
    EXPECT_EQ(c.id, 2001);
    EXPECT_STREQ(c.fullName, "Name");
    EXPECT_EQ(c.birthday, 1013);
    EXPECT_EQ(c.starSign, 6);
    const int expected[6] = {6, 10, 7, 5, 8, 8};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.stats[i], expected[i]) << i;
    EXPECT_EQ(c.stats[6], 30);
    EXPECT_EQ(c.GetMaxHp(), 36);
}

TEST(CharacterTest, DateRangeBordersAndStarSigns)
{
    struct Case
    {
        int month, day, range;
    };
    // Dates come mostly in pairs, the last day of one range and the first of the next. Range 11
    // wraps over the year's end, from 12/22 to 1/20.
    const Case cases[] = {{1, 20, 11},  {1, 21, 0},   {2, 19, 0},  {2, 20, 1},  {3, 20, 1},  {3, 21, 2},
                          {4, 20, 2},   {4, 21, 3},   {6, 22, 4},  {6, 23, 5},  {8, 22, 6},  {8, 23, 7},
                          {9, 22, 7},   {9, 23, 8},   {10, 23, 8}, {10, 24, 9}, {11, 22, 9}, {11, 23, 10},
                          {12, 21, 10}, {12, 22, 11}, {12, 31, 11}};
    for (const Case& k : cases) {
        C_Character c;
        c.type = 9; // no type bonus
        c.SetBirthday(k.month, k.day, 1);
        EXPECT_EQ(C_Character::DateRange(k.month * 100 + k.day), k.range) << k.month << "/" << k.day;
        // The sign is the range turned by ten places: 3/21 is in range 2, so (2 + 10) % 12 = 0,
        // while 1/21 in range 0 gives 10.
        EXPECT_EQ(c.starSign, (k.range + 10) % 12) << k.month << "/" << k.day;
    }
    C_Character c;
    c.SetBirthday(3, 21, 1); // row 2 with type 0's +3 on stat 2
    EXPECT_EQ(c.starSign, 0);
    const int row2[6] = {10, 6, 9, 6, 5, 7};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.stats[i], row2[i]);
    c.type = 3;
    c.SetBirthday(3, 21, 0); // without stats nothing but the date changes
    EXPECT_EQ(c.stats[3], 6);
}

TEST(CharacterTest, StatFloorsHealAndGender)
{
    C_Character c;
    c.stats[8] = -5;
    c.stats[6] = -5;
    // Stat 8 is floored at 0 when read, but stat 6 comes back negative as stored.
    EXPECT_EQ(c.GetStat(8), 0);
    EXPECT_EQ(c.GetStat(6), -5);
    c.outfitBonus[1] = 4;
    // The base value 10 from the default birthday plus the outfit's 4.
    EXPECT_EQ(c.GetStat(1), 14);
    c.stats[6] = 0;
    c.Heal(5);
    EXPECT_EQ(c.stats[6], 0); // only a heal that reaches the maximum counts
    c.Heal(999);
    EXPECT_EQ(c.stats[6], 36);
    c.SetGender(1);
    const int affections[6] = {0, 0, 1, 1, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.affections[i], affections[i]);
}

TEST(CharacterTest, InventoryAddRemoveAndShift)
{
    C_GameWorld world;
    for (int id = 1001; id <= 1011; ++id) AddTestItem(world, id, 1, 10);
    C_Character c;
    EXPECT_EQ(c.AddItem(world, 1001), 0); // index 0 is a success
    // Failures are negative so that they differ from index 0: -1 for an id the world does not
    // define, -2 for a full page.
    EXPECT_EQ(c.AddItem(world, 4242), -1);
    for (int id = 1002; id <= 1010; ++id) EXPECT_EQ(c.AddItem(world, id), id - 1001);
    EXPECT_EQ(c.AddItem(world, 1011), -2);
    EXPECT_EQ(c.GetFreeSlots(0), 0);

    C_Character d;
    for (int id = 1001; id <= 1005; ++id) d.AddItem(world, id);
    // The result is the slot that was emptied. Later items move down one, so 1005 goes from slot 3
    // + 1 to slot 3 and no gap stays.
    EXPECT_EQ(d.RemoveItem(world, 1004), 3);
    const int left[10] = {1001, 1002, 1003, 1005, 0, 0, 0, 0, 0, 0};
    for (int s = 0; s < 10; ++s) EXPECT_EQ(d.inventory[0][s], left[s]) << s;
    // A defined item that is not held gives a negative result, whereas an undefined id gives 0.
    EXPECT_LT(d.RemoveItem(world, 1004), 0);
    EXPECT_EQ(d.RemoveItem(world, 4242), 0);
    EXPECT_EQ(d.HasItem(world, 1001, 1), 1);
    EXPECT_EQ(d.HasItem(world, 1001, 2), 0);
    EXPECT_EQ(d.FindItemSlot(world.FindItem(1005)), 3);
}

TEST(CharacterTest, ItemsAreLookedUpInTheWorldHandedIn)
{
    C_GameWorld first, second; // the first one is the process's world
    AddTestItem(first, 2001, 1, 10);
    AddTestItem(second, 2001, 2, 10);
    C_Character c;
    // The index runs over all pages: (2 - 1) * 10 + slot 0 = 10.
    EXPECT_EQ(c.AddItem(second, 2001), 10); // page 2 of the second world's definition
    EXPECT_EQ(c.HasItem(second, 2001, 1), 1);
    EXPECT_EQ(c.HasItem(first, 2001, 1), 0); // the first world files it on page 1
    EXPECT_EQ(c.AddItem(second, 1001), -1);  // defined in neither
    c.UseItem(second, 2001, 0);
    // Pages are numbered from 1 in item definitions but from 0 here, so this is page 2, empty
    // again after the use.
    EXPECT_EQ(c.GetFreeSlots(1), 10);
}

TEST(CharacterTest, TakeRandomItemKeepsThePagePacked)
{
    C_GameWorld world;
    for (int id = 1001; id <= 1003; ++id) AddTestItem(world, id, 1, 10);
    C_Character c;
    for (int id = 1001; id <= 1003; ++id) c.AddItem(world, id);
    plat::Srand(1);
    const int expectedSlot = plat::Rand() % 3;
    // Seeding again rewinds the generator, so TakeRandomItem gets the same number that predicted
    // the slot. Seed 1 starts with 41, and 41 % 3 = 2 picks 1003.
    plat::Srand(1);
    EXPECT_EQ(c.TakeRandomItem(), 1001 + expectedSlot);
    EXPECT_EQ(c.GetFreeSlots(0), 8);
    EXPECT_NE(c.inventory[0][1], 0);
    EXPECT_EQ(c.inventory[0][2], 0);
    C_Character empty;
    EXPECT_EQ(empty.TakeRandomItem(), 0);
}

TEST(ItemTest, LineWordsFillTheFieldsInOrder)
{
    C_Item item("3110 Coat 3 500 Warm 7 1 2 3 4 5 6 2 5 9");
    EXPECT_EQ(item.id, 3110);
    EXPECT_STREQ(item.name, "Coat");
    EXPECT_EQ(item.page, 3);
    EXPECT_EQ(item.price, 500);
    EXPECT_STREQ(item.text, "Warm");
    EXPECT_EQ(item.value, 7);
    EXPECT_EQ(item.bonuses[5], 6);
    EXPECT_EQ(item.targetKind, 2);
    EXPECT_EQ(item.bagKind, 5);
    EXPECT_EQ(item.unused, 9);
    // Words missing from the line leave their fields at 0, and the 23-character name keeps its
    // first 15.
    C_Item shortLine("12 AVeryLongItemNameIndeed");
    EXPECT_EQ(std::string(shortLine.name).size(), 15u); // cut to the field
    EXPECT_EQ(shortLine.page, 0);
}

TEST(RecordTextTest, FieldsHoldWholeBig5CharactersOnly)
{
    struct Case
    {
        const char* text;
        const char* kept;
        const char* lost; // what the note says is left out, empty when nothing is
    } cases[] = {
        {"abc", "abc", ""},
        {"abcd", "abc", "longer than 3 bytes, cut"},
        {"ab\xA4\x40", "ab", "longer than 3 bytes, cut"}, // the character would end past the field
        {"a\xA4\x40", "a\xA4\x40", ""},
        // A lone lead byte at the end is no character: only it goes, whether or not it would fit.
        {"ab\xA4", "ab", "ends in a lone Big5 lead byte, dropped"},
        {"abc\xA4", "abc", "ends in a lone Big5 lead byte, dropped"},
        {"abcd\xA4", "abc", "longer than 3 bytes, cut"},
    };
    for (const Case& c : cases) {
        // No terminator is present beforehand, so the copy has to write its own; four bytes leave
        // room for three of text.
        char field[4] = {'x', 'x', 'x', 'x'};
        // The old note must be replaced even when nothing is lost, where it has to end up empty.
        std::string lost = "stale";
        EXPECT_EQ(CopyTextField(field, sizeof field, c.text, &lost), *c.lost == 0) << c.text;
        EXPECT_STREQ(field, c.kept) << c.text;
        EXPECT_EQ(lost, c.lost) << c.text;
    }
}
