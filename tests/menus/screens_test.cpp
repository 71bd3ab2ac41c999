// The item bag with its follow-up screens, the status pages, the date choice, the character
// pick, the card roulette and the make-room dialog, driven with scripted input.
#include "InGameFixture.h"

#include "engine/Random.h"
#include "engine/ScanCodes.h"
#include "menus/MenuOfCard.h"
#include "menus/MenuOfChoice.h"
#include "menus/MenuOfDate.h"
#include "menus/MenuOfDiscard.h"
#include "menus/MenuOfItem.h"
#include "menus/MenuOfStatus.h"
#include "menus/MenuOfTarget.h"

#include <cstdint>

namespace {

using ScreensTest = InGameTest;

// The middle of bag cell c.
std::pair<int, int> Cell(int c)
{
    // Two columns of cells 140 wide and 50 high start at (250, 201). Cell 3 is column 1, row 1, so
    // its middle is (460, 276).
    return {250 + 140 * (c % 2) + 70, 201 + 50 * (c / 2) + 25};
}

class BagTest : public InGameTest
{
protected:
    int ClickCell(C_MenuOfItem& bag, int c)
    {
        const auto [x, y] = Cell(c);
        // The press is sent with mouse state 3 and followed by a frame in state 1, so that a later
        // click counts as a new press. The result of the press frame is the one returned.
        const int r = Frame(bag, x, y, 3);
        Frame(bag, x, y, 1);
        return r;
    }
    // Writes from slot 0 on and leaves the slots after the last id as they were; the ids must fit
    // on the page.
    void Fill(int page, std::initializer_list<int> ids)
    {
        int s = 0;
        for (int id : ids) Member(0).inventory[page][s++] = id;
    }
};

TEST_F(BagTest, ShowsThePackedEntriesAndOnlyDescribesGifts)
{
    // The 0 ends the list: 1003 behind it is not drawn. A card's frame is its id less 1001, so
    // 1001 and 1002 appear as frames 0 and 1.
    Fill(0, {1001, 1002, 0, 1003});
    Fill(1, {2008});
    C_MenuOfItem bag;
    ui.draws.clear();
    bag.Draw();
    EXPECT_EQ(DrawsOf("MNU_2_i1.txt"),
              (std::vector<std::string>{"0 250,201 1x1 FFFFFFFF", "1 390,201 1x1 FFFFFFFF"}));
    bag.SelectTab(1);
    // Choosing the tab may have left entries in the logs, and the check below wants silence from
    // the click alone.
    ClearLogs();
    EXPECT_EQ(ClickCell(bag, 0), 0);
    EXPECT_EQ(bag.GetState(), C_MenuOfItem::kBrowsing);
    EXPECT_EQ(bag.GetDescription(), "gift");
    EXPECT_TRUE(ui.sounds.empty());
}

TEST_F(BagTest, RefusalsComeInTheirOrderWithTheirTexts)
{
    struct Case
    {
        const char* what;
        // Phase -1 lets a card be played, 0 means one has been played and 1 means cards are
        // locked. A fixedRoll above 0 blocks movement cards.
        int page, item, kind, phase, fixedRoll;
        std::string text; // empty: nothing happens
        int state;
    } cases[] = {
        {"outfit of the other kind", 2, 3110, 0, -1, 0, "does not fit", C_MenuOfItem::kMessageOpen},
        {"card already played", 0, 1003, 0, 0, 0, "card played", C_MenuOfItem::kMessageOpen},
        {"cards locked", 0, 1003, 0, 1, 0, "cards locked", C_MenuOfItem::kMessageOpen},
        {"not usable from the bag", 0, 1030, 0, -1, 0, "", C_MenuOfItem::kBrowsing},
        {"movement card during a fixed roll", 0, 1001, 0, -1, 2, "fixed roll", C_MenuOfItem::kMessageOpen},
        {"usable card", 0, 1003, 0, -1, 0, "use card?", C_MenuOfItem::kAsking},
        {"outfit that fits", 2, 3210, 0, -1, 0, "wear it?", C_MenuOfItem::kAsking},
        {"outfit of the kind past the sample world's", 2, 3305, 0, -1, 0, "wear it?", C_MenuOfItem::kAsking},
        // Only an item of the outfit page is worn, whatever page of the bag it lies on.
        {"a card on the outfit page", 2, 1003, 1, -1, 0, "does not fit", C_MenuOfItem::kMessageOpen},
    };
    for (const Case& c : cases) {
        // A fresh character for each case, so that no item or kind of the case before can decide
        // the outcome.
        Member(0) = C_Character("2001 P");
        Member(0).kind = c.kind;
        Member(0).inventory[c.page][0] = c.item;
        world.cardPhase = c.phase;
        inGame.fixedRollTurns = c.fixedRoll;
        C_MenuOfItem bag;
        // The tab has to match the page the item was put on, since cell 0 is looked up on the open
        // tab.
        bag.SelectTab(c.page);
        ClearLogs();
        ClickCell(bag, 0);
        EXPECT_EQ(bag.GetState(), c.state) << c.what;
        if (!c.text.empty()) {
            EXPECT_EQ(BoxText(bag), c.text) << c.what;
        }
        // A sound and a text go together: a click that opens no box must be silent too.
        EXPECT_EQ(ui.sounds.empty(), c.text.empty()) << c.what;
        if (c.state == C_MenuOfItem::kMessageOpen) {
            // A refusal makes exactly this one sound; the two kinds of question are not held to
            // it.
            EXPECT_EQ(ui.sounds, std::vector<std::string>{"8005.wav"}) << c.what;
            Answer(bag, false); // the box's one button stands where no would
            EXPECT_EQ(bag.GetState(), C_MenuOfItem::kBrowsing) << c.what;
        }
    }
}

TEST_F(BagTest, AConfirmedCardEndsTheCardPhaseAndReturnsItsId)
{
    Fill(0, {1003});
    C_MenuOfItem bag;
    ClickCell(bag, 0);
    // Answering no must cost nothing: the bag goes back to browsing, the phase stays at -1 and the
    // same card can be clicked again.
    Answer(bag, false);
    EXPECT_EQ(bag.GetState(), C_MenuOfItem::kBrowsing);
    EXPECT_EQ(world.cardPhase, -1);
    ClickCell(bag, 0);
    // Yes returns the bare id, with nothing in the high part, and the phase becomes 0, which is
    // what refuses a second card.
    EXPECT_EQ(Answer(bag, true), 1003);
    EXPECT_EQ(world.cardPhase, 0);
}

TEST_F(BagTest, FollowUpScreensEncodeTheirChoice)
{
    // The choice list: row 3.
    Fill(0, {1007, 1017, 1026});
    {
        C_MenuOfItem bag;
        ClickCell(bag, 0);
        Answer(bag, true);
        ASSERT_NE(bag.GetChoice(), nullptr);
        // Rows are 50 high from y 183, so 293 lies in the third one. The result is 1003 * 65536 +
        // 1007 = 65733615, the same form that the panel's UseBagResult takes apart.
        const int r = Frame(bag, 400, 183 + 50 * 2 + 10, 3);
        EXPECT_EQ(r, (1000 + 3) * 65536 + 1007);
    }
    // The character pick with a party of two takes the other member at once.
    MakeParty({0, 0});
    Fill(0, {1007, 1017});
    // The card confirmed above has ended the phase; without this reset the next click would get
    // the refusal for a card already played.
    world.cardPhase = -1;
    {
        C_MenuOfItem bag;
        ClickCell(bag, 1);
        Answer(bag, true);
        // No mouse input is needed. The other member is slot 1 and is encoded as 2, since a high
        // part of 0 stands for no target: 2 * 65536 + 1017 = 132089.
        EXPECT_EQ(bag.Update(), 2 * 65536 + 1017);
    }
    // The date card makes the appointment itself and returns the id alone.
    Fill(0, {1026});
    Member(0).kind = 1;
    // A partner is offered for a date once there is affection, so one entry above 0 gives the
    // first partner button something to choose.
    Member(0).affections[0] = 30;
    world.cardPhase = -1;
    C_MenuOfItem bag;
    ClickCell(bag, 0);
    Answer(bag, true);
    ASSERT_NE(bag.GetDate(), nullptr);
    ClickAt(bag, sample::kPartnerMap, 1, 0, sample::kDateOriginY);
    // The partner and place are not encoded in the result; the appointment checked next is the
    // trace they leave.
    EXPECT_EQ(ClickAt(bag, sample::kPlaceMap, 2, 0, sample::kDateOriginY), 1026);
    EXPECT_NE(Member(0).GetAppointment(3), 0);
}

TEST_F(BagTest, TheDateCardIsRefusedWhenEveryPlaceIsBooked)
{
    Fill(0, {1026});
    // All thirteen entries are non-zero, so no place is free. The refusal comes on the click
    // itself, before the question whether to use the card.
    for (int p = 0; p < 13; ++p) Member(0).appointments[p] = 1;
    C_MenuOfItem bag;
    ClickCell(bag, 0);
    EXPECT_EQ(BoxText(bag), "all booked");
}

TEST_F(ScreensTest, ChoiceListRowsFollowTheMouse)
{
    C_MenuOfChoice list;
    // The last pixel of the sixth row: 482 - 183 is 299, and 299 / 50 gives row 5. One pixel
    // further right, at 475, the mouse is off the list.
    Frame(list, 474, 482);
    EXPECT_EQ(list.GetHoveredRow(), 5);
    Frame(list, 475, 300);
    EXPECT_EQ(list.GetHoveredRow(), -1);
    // Hovered rows count from 0 but the returned row counts from 1, so a press on the top row
    // gives 1 and cannot be mistaken for the 0 of no choice.
    EXPECT_EQ(Frame(list, 332, 183, 3), 1);
}

TEST_F(ScreensTest, StatusRanksCountOnlyStrictlyGreaterValues)
{
    MakeParty({0, 0, 0});
    // A rank is the number of members with a greater score. The two with 80 share rank 0, and the
    // one with 50 has two ahead of it, so its rank is 2.
    const int scores[3] = {80, 50, 80};
    for (int s = 0; s < 3; ++s) Member(s).scoresA[0] = scores[s];
    C_MenuOfStatus status;
    EXPECT_EQ(status.GetRank(0), 0);
    status.SetCharacter(1);
    EXPECT_EQ(status.GetRank(0), 2);
    status.SetCharacter(2);
    EXPECT_EQ(status.GetRank(0), 0);
    // A member tab beyond the party does nothing.
    ClickAt(status, sample::kStatusMap, 7, sample::kPageOriginX, sample::kPageOriginY);
    // The member tabs start at region 4 for slot 0, so region 7 would be slot 3, which a party of
    // three does not have; slot 2 stays shown.
    EXPECT_EQ(status.GetShownSlot(), 2);
    ClickAt(status, sample::kStatusMap, 5, sample::kPageOriginX, sample::kPageOriginY);
    EXPECT_EQ(status.GetShownSlot(), 1);
}

TEST_F(ScreensTest, StatusRelationsFollowTheShownMembersKind)
{
    MakeParty({0, 0});
    // The kind picks the background of the relations page: MNU_9_021 for kind 1 and MNU_9_020 for
    // kind 0. The two members differ so that changing tabs has to change it.
    Member(0).kind = 1;
    Member(1).kind = 0;
    Member(1).affections[2] = 81;
    C_MenuOfStatus status;
    ClickAt(status, sample::kStatusMap, 3, sample::kPageOriginX, sample::kPageOriginY);
    EXPECT_EQ(status.GetPage(), 2);
    ui.draws.clear();
    status.Draw();
    EXPECT_EQ(DrawsOf("MNU_9_021.txt").size(), 1u);
    ClickAt(status, sample::kStatusMap, 5, sample::kPageOriginX, sample::kPageOriginY);
    ui.draws.clear();
    status.Draw();
    EXPECT_EQ(DrawsOf("MNU_9_020.txt").size(), 1u);
    // An affection of 81 gives bar frame 8 and, on the next line, level 4. Each list holds one
    // entry because no other partner of this member has any affection.
    EXPECT_EQ(DrawsOf("MNU_9_5.txt"), std::vector<std::string>{"8 440,201 1x1 FFFFFFFF"});
    EXPECT_EQ(DrawsOf("MNU_9_4.txt"), std::vector<std::string>{"4 440,276 1x1 FFFFFFFF"});
    // Both sides of each step are tried. The levels follow (value - 1) / 20 in whole numbers: 20
    // gives 0, 21 gives 1 and 100 still gives 4.
    for (auto [value, level] :
         {std::pair{20, 0}, {21, 1}, {40, 1}, {41, 2}, {60, 2}, {61, 3}, {80, 3}, {81, 4}, {100, 4}})
        EXPECT_EQ(C_MenuOfStatus::RelationLevel(value), level);
    EXPECT_EQ(Key(status, kKeyEscape), -1);
}

TEST_F(ScreensTest, StatusHpBarOfTheLargestHpIsFull)
{
    MakeParty({0});
    Member(0).stats[0] = INT32_MAX; // max HP the largest too
    // Scaling an HP this large to the bar would overflow in 32-bit arithmetic, and the bar would
    // then not show its full frame, 9.
    Member(0).stats[6] = INT32_MAX;
    C_MenuOfStatus status;
    ui.draws.clear();
    status.Draw();
    EXPECT_EQ(DrawsOf("MNU_1_9.txt"), std::vector<std::string>{"9 271,431 1x1 FFFFFFFF"});
}

// An outfit's bonus on each of the six stats in turn: the status page and the world's stat read show
// it on that stat and on no other, and a bonus on stat 0 raises the max HP.
TEST_F(ScreensTest, AWornOutfitsBonusShowsOnItsOwnStat)
{
    MakeParty({0});
    // Each stat's place on the profile page, in stat order.
    const std::pair<int, int> places[6] = {{287, 336}, {362, 336}, {362, 366},
                                           {287, 366}, {287, 396}, {362, 396}};
    for (int bonused = 0; bonused < 6; ++bonused) {
        SCOPED_TRACE(bonused);
        // Each pass has an item id of its own, from 3101 to 3106, so every outfit carries a single
        // bonus.
        const int id = 3101 + bonused;
        std::string line = std::to_string(id) + " Outfit 3 100 wear 0";
        // The six bonuses end the item's line in stat order, with 7 at the stat under test and 0
        // elsewhere.
        for (int i = 0; i < 6; ++i) line += i == bonused ? " 7" : " 0";
        world.AddItem(std::make_unique<C_Item>(line.c_str()));
        C_Character& m = Member(0);
        // The values 11 to 16 are all different, so a bonus on the wrong stat shows. With 7 added
        // they reach at most 23, so each stat keeps two digits and stat i is found at digits 2 * i
        // and 2 * i + 1.
        for (int i = 0; i < 6; ++i) m.stats[i] = 11 + i;
        m.AddItem(world, id);
        world.ChangeOutfit(id, 0, 1);
        // The member is the same in every pass, so from the second one on the checks below also
        // prove that the bonus of the outfit worn before is gone.
        ASSERT_EQ(world.GetOutfit(0), id);
        C_MenuOfStatus status;
        ui.draws.clear();
        status.Draw();
        const std::vector<std::string> digits = DrawsOf("MNU_9_3.txt");
        ASSERT_GE(digits.size(), 12u);
        for (int i = 0; i < 6; ++i) {
            const int shown = 11 + i + (i == bonused ? 7 : 0);
            const auto [x, y] = places[i];
            EXPECT_EQ(digits[2 * i], std::to_string(shown / 10) + " " + std::to_string(x) + "," +
                                         std::to_string(y) + " 1x1 FFFFFFFF")
                << "stat " << i;
            EXPECT_EQ(digits[2 * i + 1], std::to_string(shown % 10) + " " + std::to_string(x + 9) + "," +
                                             std::to_string(y) + " 1x1 FFFFFFFF")
                << "stat " << i;
            // The world's read and the member's own must agree with the page, bonus included.
            EXPECT_EQ(world.GetStat(i, 0), shown) << "stat " << i;
            EXPECT_EQ(m.GetStat(i), shown) << "stat " << i;
        }
        // The maximum is stat 0 plus 30 here: 41 without the bonus and 48 with it.
        EXPECT_EQ(m.GetMaxHp(), 11 + 30 + (bonused == 0 ? 7 : 0));
    }
}

// The profile page of a human, then of a computer: every value at its place, in its digit frames.
TEST_F(ScreensTest, StatusProfilePageDrawsEachValueInItsPlace)
{
    MakeParty({0, 3});
    C_Character& m = Member(0);
    std::strcpy(m.fullName, "AB");
    std::strcpy(m.thirdName, "C");
    m.kind = 0;
    m.type = 2;
    m.starSign = 9;
    // Month and day in one number: 1225 is split into 12 and 25.
    m.birthday = 1225;
    // After the six basic stats come the HP (22), the money (4800) and the two ranked stats, 8 and
    // 9.
    const int stats[10] = {15, 7, 5, 6, 7, 12, 22, 4800, 3, 61};
    std::copy(stats, stats + 10, m.stats);
    // Stat 1 must be drawn as 7 + 2 = 9, a single digit.
    m.outfitBonus[1] = 2; // shown in stat 1 and nowhere else
    const int looks[5] = {1, 2, 3, 4, 5};
    std::copy(looks, looks + 5, m.looks);
    // The other member's 9 beats 3, so stat 8 is drawn with rank 2, while 61 beats 10 and stat 9
    // gets rank 1. Ranks are drawn one higher than GetRank counts them.
    Member(1).stats[8] = 9; // ahead on stat 8, behind on stat 9
    Member(1).stats[9] = 10;
    C_MenuOfStatus status;
    ui.draws.clear();
    status.Draw();
    EXPECT_EQ(DrawsOf("MNU_9_00.txt"), std::vector<std::string>{"0 0,0 1x1 FFFFFFFF"});
    EXPECT_EQ(DrawsOf("MNU_9_1.txt"), std::vector<std::string>{"0 0,0 1x1 FFFFFFFF"});
    EXPECT_EQ(DrawsOf("MNU_9_6.txt"), std::vector<std::string>{"1 552,184 1x1 FFFFFFFF"});
    EXPECT_EQ(DrawsOf("MNU_20_i0.txt"), std::vector<std::string>{"0 251,204 1x1 FFFFFFFF"});
    // A human has a face put together from the looks, so the portrait used for computers must be
    // absent.
    EXPECT_TRUE(DrawsOf("MNU_9_8.txt").empty());
    EXPECT_EQ(DrawsOf("MNU_9_2.txt"), std::vector<std::string>{"2 507,248 1x1 FFFFFFFF"});
    EXPECT_EQ(DrawsOf("MNU_9_7.txt"), std::vector<std::string>{"9 505,278 1x1 FFFFFFFF"});
    EXPECT_EQ(DrawsOf("MNU_1_9.txt"), std::vector<std::string>{"4 271,431 1x1 FFFFFFFF"}); // 22 of 45
    const std::vector<std::string> strings = {"string AB 386,207 h0 FF00FFFF",
                                              "string C 420,248 h0 FF00FFFF"};
    // The strings are looked for anywhere in the log, so their order among the other draws is left
    // open.
    for (const std::string& line : strings)
        EXPECT_NE(std::find(ui.draws.begin(), ui.draws.end(), line), ui.draws.end()) << line;
    // Digits 9 apart; the birthday's separator 10 past the month's last digit and the day 10 on.
    EXPECT_EQ(DrawsOf("MNU_9_3.txt"),
              (std::vector<std::string>{
                  "1 287,336 1x1 FFFFFFFF", "5 296,336 1x1 FFFFFFFF", // stat 0
                  "9 362,336 1x1 FFFFFFFF",                           // stat 1 with its bonus
                  "5 362,366 1x1 FFFFFFFF",                           // stat 2
                  "6 287,366 1x1 FFFFFFFF",                           // stat 3
                  "7 287,396 1x1 FFFFFFFF",                           // stat 4
                  "1 362,396 1x1 FFFFFFFF", "2 371,396 1x1 FFFFFFFF", // stat 5
                  "3 448,364 1x1 FFFFFFFF", "2 489,364 1x1 FFFFFFFF", // stat 8, second
                  "6 448,395 1x1 FFFFFFFF", "1 457,395 1x1 FFFFFFFF", "1 489,395 1x1 FFFFFFFF",
                  "2 344,428 1x1 FFFFFFFF", "2 353,428 1x1 FFFFFFFF", // HP
                  "4 382,428 1x1 FFFFFFFF", "5 391,428 1x1 FFFFFFFF", // max HP 15 + 30
                  "4 432,426 1x1 FFFFFFFF", "8 441,426 1x1 FFFFFFFF", "0 450,426 1x1 FFFFFFFF",
                  "0 459,426 1x1 FFFFFFFF",                                                      // money
                  "1 415,284 1x1 FFFFFFFF", "2 424,284 1x1 FFFFFFFF", "10 435,284 1x1 FFFFFFFF", // 12/
                  "2 445,284 1x1 FFFFFFFF", "5 454,284 1x1 FFFFFFFF"}));                         // 25

    // The computer's page: its portrait (profile 3) in place of a face.
    ClickAt(status, sample::kStatusMap, 5, sample::kPageOriginX, sample::kPageOriginY);
    // The first page's draws must go, or the check that no face is drawn would find the human's.
    ui.draws.clear();
    status.Draw();
    // The marker of the shown member moves down 50 pixels per slot, from 184 to 234.
    EXPECT_EQ(DrawsOf("MNU_9_6.txt"), std::vector<std::string>{"1 552,234 1x1 FFFFFFFF"});
    // Portrait frames count from 0, so profile 3 is frame 2.
    EXPECT_EQ(DrawsOf("MNU_9_8.txt"), std::vector<std::string>{"2 251,204 1x1 FFFFFFFF"});
    EXPECT_TRUE(DrawsOf("MNU_20_i0.txt").empty());
}

TEST_F(ScreensTest, StatusRecordsPageDrawsScoresAndRanksInRows)
{
    MakeParty({0, 0});
    const int a[4] = {12, 0, 7, 30}, b[4] = {5, 40, 0, 1};
    std::copy(a, a + 4, Member(0).scoresA);
    std::copy(b, b + 4, Member(0).scoresB);
    // This 8 beats the first member's 7, so score 2 of group A is the one place where rank 2 is
    // drawn. Equal scores, such as the two zeros of score 1, share rank 1.
    Member(1).scoresA[2] = 8;
    C_MenuOfStatus status;
    ClickAt(status, sample::kStatusMap, 2, sample::kPageOriginX, sample::kPageOriginY);
    ASSERT_EQ(status.GetPage(), 1);
    ui.draws.clear();
    status.Draw();
    EXPECT_EQ(DrawsOf("MNU_9_01.txt"), std::vector<std::string>{"0 0,0 1x1 FFFFFFFF"});
    EXPECT_EQ(DrawsOf("MNU_9_1.txt"), std::vector<std::string>{"1 0,0 1x1 FFFFFFFF"});
    const std::vector<std::string> digits = DrawsOf("MNU_9_3.txt");
    // A row holds the group-A score, its rank, the group-B score and its rank, at x 369, 410, 451
    // and 494. Rows are 32 apart from y 270, with the totals in the fifth, at 398.
    const std::vector<std::string> want = {
        "1 369,270 1x1 FFFFFFFF", "2 378,270 1x1 FFFFFFFF", "1 410,270 1x1 FFFFFFFF",
        "5 451,270 1x1 FFFFFFFF",
        "1 494,270 1x1 FFFFFFFF", // score 0
        "0 369,302 1x1 FFFFFFFF", "1 410,302 1x1 FFFFFFFF", "4 451,302 1x1 FFFFFFFF",
        "0 460,302 1x1 FFFFFFFF",
        "1 494,302 1x1 FFFFFFFF",                                                     // score 1
        "7 369,334 1x1 FFFFFFFF", "2 410,334 1x1 FFFFFFFF",                           // score 2, second
        "0 451,334 1x1 FFFFFFFF", "1 494,334 1x1 FFFFFFFF", "3 369,366 1x1 FFFFFFFF", // score 3
        "0 378,366 1x1 FFFFFFFF", "1 410,366 1x1 FFFFFFFF", "1 451,366 1x1 FFFFFFFF",
        "1 494,366 1x1 FFFFFFFF", "4 369,398 1x1 FFFFFFFF", "9 378,398 1x1 FFFFFFFF",
        "1 410,398 1x1 FFFFFFFF", // totals 49 and 46
        "4 451,398 1x1 FFFFFFFF", "6 460,398 1x1 FFFFFFFF", "1 494,398 1x1 FFFFFFFF"};
    EXPECT_EQ(digits, want);
}

TEST_F(ScreensTest, DateChoiceListsMetPartnersAndRefusesABookedPlace)
{
    Member(0).kind = 0;
    // An affection above 0 makes a candidate. For kind 0 the candidate's number is the entry's
    // index plus 6, so entries 1 and 3 give 7 and 9.
    Member(0).affections[1] = 5;
    Member(0).affections[3] = 7;
    Member(0).SetAppointment(2, 6);
    C_MenuOfDate date(false);
    ASSERT_EQ(date.GetCandidateCount(), 2);
    EXPECT_EQ(date.GetCandidate(0), 7);
    EXPECT_EQ(date.GetCandidate(1), 9);
    ClickAt(date, sample::kPartnerMap, 3, 0, sample::kDateOriginY); // past the candidates
    EXPECT_EQ(date.GetStep(), 0);
    // Regions count from 1, so this takes the second candidate and moves on to the place step.
    ClickAt(date, sample::kPartnerMap, 2, 0, sample::kDateOriginY);
    ASSERT_EQ(date.GetStep(), 1);
    // Button 2 is place 6, already booked.
    EXPECT_EQ(ClickAt(date, sample::kPlaceMap, 3, 0, sample::kDateOriginY), 0);
    EXPECT_TRUE(date.IsMessageOpen());
    // The message has to be closed before the next place can be clicked.
    Answer(date, false);
    EXPECT_FALSE(date.IsMessageOpen());
    // A free place ends the choice with both halves of the number filled: 3 * 65536 + 2 = 196610.
    EXPECT_EQ(ClickAt(date, sample::kPlaceMap, 6, 0, sample::kDateOriginY), 3 * 65536 + 1 + 1);

    // Without a back button the partner step can only be left by choosing.
    C_MenuOfDate noBack(true);
    // Region 7 is the back button. With true passed to the constructor it gives 0, so the screen
    // stays open; otherwise it gives -1.
    EXPECT_EQ(ClickAt(noBack, sample::kPartnerMap, 7, 0, sample::kDateOriginY), 0);
    C_MenuOfDate withBack(false);
    EXPECT_EQ(ClickAt(withBack, sample::kPartnerMap, 7, 0, sample::kDateOriginY), -1);
}

TEST_F(ScreensTest, CharacterPickTakesASingleCandidateAtOnce)
{
    C_MenuOfTarget world3;
    // The entries of -1 are empty, which leaves slot 2 alone. It is returned as slot + 1 = 3
    // without any press.
    world3.SetCandidates(2, -1, -1);
    EXPECT_EQ(world3.Update(), 3);

    // The current member is left out, so the boxes stand for slots 0, 2 and 3 and the first one
    // returns 0 + 1.
    world.currentSlot = 1;
    C_MenuOfTarget bag;                    // party of four: three boxes
    EXPECT_EQ(Frame(bag, 417, 280, 3), 0); // between the boxes
    EXPECT_EQ(Frame(bag, 320, 170, 3), 1); // the first box: slot 0
    MakeParty({0, 0});
    world.currentSlot = 0;
    C_MenuOfTarget pair;
    EXPECT_EQ(pair.Update(), 2);
    ui.draws.clear();
    pair.Draw();
    // A pick that was settled without asking must not show its boxes for a frame.
    EXPECT_TRUE(ui.draws.empty());
}

class RouletteTest : public InGameTest
{
protected:
    void Spot(std::initializer_list<int> cards)
    {
        auto event = std::make_unique<C_MapEvent>();
        // Cells are numbered row by row with 60 to a row, so row 2, column 5 would be cell 125.
        // The event has to lie under member 0 for the roulette to find its cards.
        event->cell = world.party[0].row * 60 + world.party[0].column;
        int i = 0;
        for (int c : cards) event->cards[i++] = c;
        // Earlier events are removed first, so a second call replaces the cards and does not add a
        // rival event on the same cell.
        world.DeleteMapEvents();
        world.AddMapEvent(std::move(event));
    }
    int At(C_MenuOfCard& roulette, double t, int state = 1)
    {
        ui.gameSeconds = t;
        return Frame(roulette, 400, 300, state);
    }
};

TEST_F(RouletteTest, SpinsForTwoAndAHalfSecondsThenTakesTheHighlightedCard)
{
    Spot({1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010});
    ui.gameSeconds = 100;
    C_MenuOfCard roulette;
    // Seeded after the roulette is built, so random numbers drawn during construction cannot shift
    // the sequence expected below.
    plat::Srand(1);
    // The first five numbers for seed 1, taken modulo the ten cards: 1, 7, 4, 0 and 9.
    const int expected[5] = {41 % 10, 18467 % 10, 6334 % 10, 26500 % 10, 19169 % 10};
    for (int i = 0; i < 5; ++i) {
        // Steps of 0.06 s are long enough for exactly one new highlight and one sound per frame.
        At(roulette, 100 + 0.06 * (i + 1));
        EXPECT_EQ(roulette.GetCurrent(), expected[i]);
    }
    EXPECT_EQ(ui.sounds, std::vector<std::string>(5, "8011.wav"));
    EXPECT_EQ(At(roulette, 101, 3), 0); // a click during the spin
    // The game clock stands still: the spin does not move.
    const int held = roulette.GetCurrent();
    At(roulette, 101);
    At(roulette, 101);
    EXPECT_EQ(roulette.GetCurrent(), held);
    EXPECT_TRUE(roulette.IsSpinning());
    // A press in the very frame in which the spin stops takes the highlighted card.
    EXPECT_EQ(At(roulette, 102.5, 3), roulette.GetCard(held));
    EXPECT_NE(roulette.GetCard(held), 0);
    EXPECT_FALSE(roulette.IsSpinning());
}

TEST_F(RouletteTest, StopsOnlyOnCardsAndClosesAtOnceWithoutAny)
{
    Spot({0, 0, 1003, 0, 0, 0, 1005});
    C_MenuOfCard roulette;
    // Sixty steps reach 3.6 s, which covers the whole spin and the time after it; just cells 2 and
    // 6 may be lit.
    for (int i = 1; i <= 60; ++i) {
        At(roulette, 0.06 * i);
        EXPECT_NE(roulette.GetCard(roulette.GetCurrent()), 0);
    }
    // The spin is over, so this press takes a card, and with the empty cells skipped that cannot
    // be 0.
    EXPECT_NE(At(roulette, 3.0, 3), 0);
    ui.draws.clear();
    roulette.Draw();
    EXPECT_EQ(DrawsOf("MNU_2_i1.txt").size(), 2u);

    Spot({});
    C_MenuOfCard empty;
    // With nothing to land on, the first update closes the screen instead of searching for a card.
    EXPECT_EQ(empty.Update(), -1);
}

class DiscardTest : public InGameTest
{
protected:
    void SetUp() override
    {
        InGameTest::SetUp();
        // The page is full, which is the situation this dialog is for. 1001 and 1002 appear twice,
        // so the tests have to follow positions and not just ids.
        const int cards[10] = {1001, 1002, 1003, 1005, 1007, 1017, 1026, 1030, 1001, 1002};
        for (int s = 0; s < 10; ++s) Member(0).inventory[0][s] = cards[s];
    }
    int ClickCell(C_MenuOfDiscard& d, int c)
    {
        // Three columns of cells 140 wide and 50 high start at (191, 237). With ten carried cards
        // the offer is cell 10: column 1, row 3, with its middle at (401, 412).
        const int x = 191 + 140 * (c % 3) + 70, y = 237 + 50 * (c / 3) + 25;
        const int r = Frame(d, x, y, 3);
        Frame(d, x, y, 1);
        return r;
    }
};

TEST_F(DiscardTest, DroppingACarriedCardClosesUpThePageForTheOffer)
{
    C_MenuOfDiscard d;
    // The offer has the same id as the card in cell 2, so the result shows by position that the
    // old one went and the new one came in at the end.
    d.SetOffer(1003);
    ClickCell(d, 2);
    ASSERT_TRUE(d.IsConfirmOpen());
    // No closes the question with its own sound and drops nothing, so the same cell can be clicked
    // again.
    Answer(d, false);
    EXPECT_FALSE(d.IsConfirmOpen());
    EXPECT_EQ(ui.sounds.back(), "8003.wav");
    ClickCell(d, 2);
    EXPECT_EQ(Answer(d, true), 1);
    // The cards after cell 2 each move up one slot, and the offer takes the freed last slot.
    const int after[10] = {1001, 1002, 1005, 1007, 1017, 1026, 1030, 1001, 1002, 1003};
    for (int s = 0; s < 10; ++s) EXPECT_EQ(Member(0).inventory[0][s], after[s]) << s;
}

TEST_F(DiscardTest, RefusingTheOfferLeavesThePageAsItWas)
{
    const C_Character before = Member(0);
    C_MenuOfDiscard d;
    d.SetOffer(1005);
    ClickCell(d, 10);
    // Cell 10 is the offer itself, so confirming drops that one. The result is 1, as it is when a
    // carried card is dropped.
    EXPECT_EQ(Answer(d, true), 1);
    EXPECT_TRUE(
        std::equal(&before.inventory[0][0], &before.inventory[0][0] + 10, &Member(0).inventory[0][0]));
}

TEST_F(DiscardTest, DrawsTheCardsInThreeColumnsTheOfferLastAndTheQuestionOverThem)
{
    Member(0).inventory[0][9] = 0; // nine carried cards: the offer takes the tenth cell
    C_MenuOfDiscard d;
    d.SetOffer(1028);
    Frame(d, 191 + 140 + 5, 237 + 50 * 3 + 5); // over cell 10, which is empty
    // y 436 is the last pixel of the fourth row. The highlight checked below must be at this cell
    // and not at the empty one visited before.
    Frame(d, 191 + 5, 237 + 50 * 3 + 49);      // over cell 9, the offer
    ui.draws.clear();
    d.Draw();
    EXPECT_EQ(DrawsOf("MNU_6_0.txt"), std::vector<std::string>{"0 0,0 1x1 FFFFFFFF"});
    // Frames are the ids less 1001, so the offer 1028 is frame 27; it stands alone in the fourth
    // row at y 387.
    EXPECT_EQ(DrawsOf("MNU_2_i1.txt"),
              (std::vector<std::string>{"0 191,237 1x1 FFFFFFFF", "1 331,237 1x1 FFFFFFFF",
                                        "2 471,237 1x1 FFFFFFFF", "4 191,287 1x1 FFFFFFFF",
                                        "6 331,287 1x1 FFFFFFFF", "16 471,287 1x1 FFFFFFFF",
                                        "25 191,337 1x1 FFFFFFFF", "29 331,337 1x1 FFFFFFFF",
                                        "0 471,337 1x1 FFFFFFFF", "27 191,387 1x1 FFFFFFFF"}));
    EXPECT_EQ(DrawsOf("MNU_2_3.txt"), std::vector<std::string>{"0 191,387 1x1 FFFFFFFF"});
    // The question's panel must not be drawn before a card has been clicked.
    EXPECT_TRUE(DrawsOf("MNU_2_5.txt").empty());

    Frame(d, 191 + 5, 237 + 50 * 3 + 5, 3);
    ASSERT_TRUE(d.IsConfirmOpen());
    ui.draws.clear();
    d.Draw();
    // Guards the step back of four entries from the end on the next lines.
    ASSERT_GE(ui.draws.size(), 4u);
    // The panel, the no and yes buttons and the question, over the grid and in this order.
    const std::vector<std::string> last(ui.draws.end() - 4, ui.draws.end());
    EXPECT_EQ(last[0], "template MNU_2_5.txt 0 0,0 1x1 FFFFFFFF");
    // Searching backwards from position 0 can match just at the start, so this tests the prefix of
    // the line.
    EXPECT_EQ(last[1].rfind("picture menu02/no-3-3-1.tga ", 0), 0u) << last[1];
    EXPECT_NE(last[1].find(" 451,370 "), std::string::npos) << last[1];
    EXPECT_EQ(last[2].rfind("picture menu02/yes-3-3-1.tga ", 0), 0u) << last[2];
    EXPECT_NE(last[2].find(" 379,370 "), std::string::npos) << last[2];
    EXPECT_EQ(last[3], "textbox drop it? 287,304 235x65 h16 FFFFFFFF start -1");
    // The clicked cell keeps its highlight while the question is open.
    EXPECT_EQ(DrawsOf("MNU_2_3.txt"), std::vector<std::string>{"0 191,387 1x1 FFFFFFFF"});
}

TEST_F(DiscardTest, OnlyTheGridOfRealEntriesTakesClicks)
{
    // The grid covers x 191 to 610 and y 237 to 436, but the twelfth cell is no entry: (471, 436)
    // falls in it and gives -1, while one pixel to the left is still cell 10.
    for (auto [x, y, cell] : {std::tuple{191, 237, 0},
                              {610, 436, -1},
                              {611, 240, -1},
                              {300, 437, -1},
                              {610, 240, 2},
                              {471, 436, -1},
                              {470, 436, 10}})
        EXPECT_EQ(C_MenuOfDiscard::CellAt(x, y), cell) << x << "," << y;
    C_MenuOfDiscard d;
    d.SetOffer(1005);
    // Both presses lie one pixel outside the grid, one on the right and one below, and must not
    // open the question.
    Frame(d, 611, 240, 3);
    Frame(d, 300, 437, 3);
    EXPECT_FALSE(d.IsConfirmOpen());
}

} // namespace
