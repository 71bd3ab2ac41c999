// The main panel: its slide, its buttons by key and by mouse, and what it does with the item
// bag's result.
#include "InGameFixture.h"

#include "engine/ScanCodes.h"
#include "menus/MenuOfItem.h"
#include "menus/MenuOfMain.h"
#include "menus/MenuOfStatus.h"
#include "menus/MenuOfSystem.h"
#include "world/WorldDoubles.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// A board that records each card the world asks it about.
struct RecordingBoard : FakeBoard
{
    // Each call is logged before the board answers false, so a test checks the arguments the world
    // passed and not what a card does.
    bool UseItemCard(int item, int current, int target, int argument) override
    {
        uses.push_back({item, current, target, argument});
        return false;
    }
    // One entry per call, in the order item, current slot, target, argument.
    std::vector<std::array<int, 4>> uses;
};

class PanelTest : public InGameTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the board is then linked so that card uses reach it
        // and can be logged.
        InGameTest::SetUp();
        world.p_BoardLink = &board;
    }
    void TearDown() override
    {
        // The link is cleared before the base teardown because the board is a member of this
        // fixture and dies with it.
        world.p_BoardLink = nullptr;
        InGameTest::TearDown();
    }
    // Moves the game clock and runs one frame with the mouse held at one spot, so that time is all
    // that differs between two calls.
    int At(C_MenuOfMain& panel, double seconds)
    {
        ui.gameSeconds = seconds;
        return Frame(panel, 700, 500);
    }
    RecordingBoard board;
};

TEST_F(PanelTest, TheColumnSlidesInAndOutInHalfASecond)
{
    C_MenuOfMain panel;
    EXPECT_EQ(world.boardStarted, 0);
    ui.gameSeconds = 10;
    panel.SlidePanel(false);
    At(panel, 10.25);
    // Half of the 0.5 s has passed: half of 227 is 113.5, and the fraction is dropped.
    EXPECT_EQ(panel.GetSlideX(), -113);
    At(panel, 10.5);
    EXPECT_EQ(panel.GetSlideX(), -227);
    // At exactly 0.5 s the full distance is covered but the column still counts as shown; the
    // slide ends on a frame past that time.
    EXPECT_TRUE(panel.IsShown());
    At(panel, 10.51);
    EXPECT_EQ(panel.GetSlideX(), C_MenuOfMain::kOut);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(panel.IsSlideDone());

    // This slide starts at the clock's last value, 10.51, so 10.76 is 0.25 s into it and 11.02 is
    // just past its end.
    panel.SlidePanel(true);
    At(panel, 10.76);
    EXPECT_EQ(panel.GetSlideX(), -227 + 113);
    At(panel, 11.02);
    EXPECT_EQ(panel.GetSlideX(), 0);
    EXPECT_TRUE(panel.IsSlideDone());
}

TEST_F(PanelTest, ASlideInAskedForDuringASlideOutIsKept)
{
    C_MenuOfMain panel;
    panel.SlidePanel(false);
    At(panel, 0.2);
    // The request comes with the clock at 0.2, before the slide out can have ended. It must not be
    // lost, and one frame at 1.0 must find the column fully in.
    panel.SlidePanel(true);
    At(panel, 1.0);
    EXPECT_EQ(panel.GetSlideX(), 0);
    EXPECT_TRUE(panel.IsShown());
    // Asked again while already in, nothing starts.
    panel.SlidePanel(true);
    EXPECT_TRUE(panel.IsSlideDone());
}

TEST_F(PanelTest, KeysAndPressesActOnlyWhileTheColumnIsInAndNothingIsUnderWay)
{
    C_MenuOfMain panel;
    panel.SlidePanel(false);
    Key(panel, kKeyS);
    EXPECT_EQ(panel.GetBusy(), 0); // during a slide
    // A frame after the half second lets the slide out finish; the slide in then starts at 1.0 and
    // is over by 2.0.
    At(panel, 1.0);
    panel.SlidePanel(true);
    At(panel, 2.0);

    // Emptied here so that the sound list below holds just what the S key causes.
    ClearLogs();
    Key(panel, kKeyS);
    EXPECT_EQ(panel.GetBusy(), 3);
    EXPECT_NE(panel.GetStatus(), nullptr);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8001.wav"});
    Key(panel, kKeyA); // the status screen is open: no bag
    EXPECT_EQ(panel.GetItemBag(), nullptr);
    Key(panel, kKeyEscape);
    EXPECT_EQ(panel.GetBusy(), 0);
    EXPECT_EQ(panel.GetStatus(), nullptr);

    // The mouse lights a button and acts on a press.
    const auto [x, y] = sample::RegionCentre(sample::kMainPanelMap, 5);
    // Hovering sets the button without starting anything. The map's regions count from 1 and the
    // buttons from 0, so region 5 is button 4. The region's centre is relative to the map, hence
    // the added origin.
    Frame(panel, x, y + sample::kMainPanelOriginY);
    EXPECT_EQ(panel.GetButton(), 4);
    EXPECT_EQ(panel.GetBusy(), 0);
    ClickAt(panel, sample::kMainPanelMap, 5, 0, sample::kMainPanelOriginY);
    ASSERT_NE(panel.GetSystemMenu(), nullptr);
    EXPECT_EQ(panel.GetSystemMenu()->GetPage(), C_MenuOfSystem::kAdjust);
    Key(panel, kKeyEscape);
    EXPECT_EQ(panel.GetSystemMenu(), nullptr);
}

// A button's key pressed while the column slides in (a controller's X early in a turn) is not
// dropped: it acts once the column is in. One pressed while it slides out is forgotten.
TEST_F(PanelTest, AKeyPressedWhileTheColumnSlidesInActsOnceItIsIn)
{
    C_MenuOfMain panel;
    // Phase 0 is the starting point because a requested roll sets it to -1, which makes the late
    // effect of the key visible.
    world.cardPhase = 0;
    panel.SlidePanel(false);
    At(panel, 1.0);
    panel.SlidePanel(true);
    At(panel, 1.1);
    Key(panel, kKeySpace);
    // The slide in began at 1.0 and lasts until 1.5, so neither this frame nor the one at 1.3 may
    // act on the key.
    EXPECT_FALSE(panel.IsRollRequested());
    At(panel, 1.3);
    EXPECT_FALSE(panel.IsRollRequested());
    At(panel, 2.0); // in
    At(panel, 2.1);
    EXPECT_TRUE(panel.IsRollRequested());
    EXPECT_EQ(world.cardPhase, -1);
    // Without this the request would still stand, and the last check of the test could not tell an
    // old request from a new one.
    panel.ClearRollRequest();

    panel.SlidePanel(false);
    At(panel, 3.1);
    Key(panel, kKeySpace);
    At(panel, 4.0);
    panel.SlidePanel(true);
    At(panel, 5.0);
    At(panel, 5.1);
    // The column has come in again by now, so a key kept from 3.1 would have acted.
    EXPECT_FALSE(panel.IsRollRequested());
}

TEST_F(PanelTest, TheRollButtonAsksForTheRollUntilTheTurnTakesIt)
{
    C_MenuOfMain panel;
    world.cardPhase = 0;
    Key(panel, kKeySpace);
    EXPECT_TRUE(panel.IsRollRequested());
    EXPECT_EQ(world.cardPhase, -1);
    // A pending roll keeps the panel busy, so F opens no system menu until the request is cleared;
    // the same key works after that.
    Key(panel, kKeyF);
    EXPECT_EQ(panel.GetSystemMenu(), nullptr); // still under way
    panel.ClearRollRequest();
    EXPECT_FALSE(panel.IsRollRequested());
    Key(panel, kKeyF);
    EXPECT_NE(panel.GetSystemMenu(), nullptr);
}

TEST_F(PanelTest, TheMiniMapSlidesTheColumnOutUntilEscape)
{
    C_MenuOfMain panel;
    Key(panel, kKeyD);
    EXPECT_EQ(inGame.calls, std::vector<std::string>{"open mini-map"});
    At(panel, 1.0);
    EXPECT_FALSE(panel.IsShown());
    // Escape frees the panel at once, while the column needs the time up to the next frame to
    // slide back in.
    Key(panel, kKeyEscape);
    EXPECT_EQ(inGame.calls.back(), "close mini-map");
    EXPECT_EQ(panel.GetBusy(), 0);
    At(panel, 2.0);
    EXPECT_TRUE(panel.IsShown());
}

TEST_F(PanelTest, TheBagsResultIsUsedAsItsEncodingSays)
{
    C_MenuOfMain panel;
    struct Case
    {
        const char* what;
        // The low 16 bits hold the item and the high part the choice. A high part of 0 means no
        // target; otherwise the target is the high part less 1. From 1000 up it also carries a
        // list row: 1003 gives target 1002 and argument 3.
        int result;
        int item;
        int target, argument;
        // A movement card asks for the roll as well, which moves the card phase from 0 to -1; the
        // other cards leave it at 0.
        bool rolls;
    } cases[] = {
        {"card without a target", 1026, 1026, -1, 0, false},
        {"movement card", 1005, 1005, -1, 0, true},
        {"card on party slot 2", 3 * 65536 + 1017, 1017, 2, 0, false},
        {"choice-list row 3 of a movement card", (1000 + 3) * 65536 + 1007, 1007, 1002, 3, true},
    };
    for (const Case& c : cases) {
        panel.ClearRollRequest();
        Member(0).inventory[0][0] = c.item;
        world.cardPhase = 0;
        // Each case is compared with a list of exactly one use, so the uses of the case before
        // must go.
        board.uses.clear();
        panel.UseBagResult(c.result);
        EXPECT_EQ(board.uses, (std::vector<std::array<int, 4>>{{c.item, 0, c.target, c.argument}})) << c.what;
        EXPECT_EQ(panel.IsRollRequested(), c.rolls) << c.what;
        EXPECT_EQ(world.cardPhase, c.rolls ? -1 : 0) << c.what;
    }
    // An outfit is worn and leaves the card phase alone.
    Member(0).inventory[2][0] = 3210;
    // Phase 1 differs from both values a card leaves in the cases above, so a change made by the
    // outfit would show.
    world.cardPhase = 1;
    panel.UseBagResult(3210);
    EXPECT_EQ(world.GetOutfit(0), 3210);
    EXPECT_EQ(world.cardPhase, 1);
}

TEST_F(PanelTest, DrawsTheMembersFiguresOnlyWhileVisible)
{
    std::strcpy(Member(0).fullName, "Me");
    // Drawn as frame 10 for the minus sign and then 5, 0, 0, each 9 pixels on: 61, 70, 79 and 88.
    Member(0).stats[9] = -500;
    // A quarter of the maximum picks frame 2 of the HP bar.
    Member(0).stats[6] = Member(0).GetMaxHp() / 4;
    // The day fills three places, so 53 is drawn as 0, 5, 3.
    world.day = 53;
    C_MenuOfMain panel;
    ui.draws.clear();
    panel.Draw();
    // With the board not started, Draw must leave the log empty.
    EXPECT_TRUE(ui.draws.empty());
    world.boardStarted = 1;
    panel.SetPlayer(0);
    panel.Draw();
    EXPECT_EQ(DrawsOf("MNU_1_6.txt"), std::vector<std::string>{"1 0,0 1x1 FFFFFFFF"});
    EXPECT_EQ(DrawsOf("MNU_1_7.txt"),
              (std::vector<std::string>{"0 165,53 1x1 FFFFFFFF", "5 174,53 1x1 FFFFFFFF",
                                        "3 183,53 1x1 FFFFFFFF"}));
    const std::vector<std::string> values = DrawsOf("MNU_1_8.txt");
    ASSERT_GE(values.size(), 4u);
    EXPECT_EQ(values[0], "10 61,57 1x1 FFFFFFFF");
    EXPECT_EQ(values[3], "0 88,57 1x1 FFFFFFFF");
    EXPECT_EQ(DrawsOf("MNU_1_9.txt"), std::vector<std::string>{"2 64,76 1x1 FFFFFFFF"});
    // The lit button is drawn last of the five.
    EXPECT_EQ(DrawsOf("MNU_1_1.txt").size(), 1u);
}

TEST_F(PanelTest, FiguresAtTheEndsOfTheIntRangeKeepToTheirPlaces)
{
    C_Character& m = Member(0);
    m.stats[0] = INT32_MAX; // max HP the largest too
    m.stats[6] = INT32_MAX;
    // The sum of these scores does not fit in 32 bits, so the total has to be held at the largest
    // value and must not wrap to a negative one.
    std::fill(std::begin(m.scoresB), std::end(m.scoresB), INT32_MAX);
    C_MenuOfMain panel;
    world.boardStarted = 1;
    panel.SetPlayer(0);
    const std::vector<std::string> nines = {"9 165,53 1x1 FFFFFFFF", "9 174,53 1x1 FFFFFFFF",
                                            "9 183,53 1x1 FFFFFFFF"};
    // 1000 is the first day with four digits; like the largest int it is shown as 999.
    for (int32_t day : {INT32_MAX, 1000}) {
        world.day = day;
        ui.draws.clear();
        panel.Draw();
        EXPECT_EQ(DrawsOf("MNU_1_7.txt"), nines) << "the day's three digits, day " << day;
    }
    // The sign takes one of the three places, which leaves -99 as the lowest day that can be
    // shown.
    world.day = INT32_MIN;
    ui.draws.clear();
    panel.Draw();
    EXPECT_EQ(DrawsOf("MNU_1_7.txt"),
              (std::vector<std::string>{"10 165,53 1x1 FFFFFFFF", "9 174,53 1x1 FFFFFFFF",
                                        "9 183,53 1x1 FFFFFFFF"}));
    EXPECT_EQ(DrawsOf("MNU_1_9.txt"), std::vector<std::string>{"9 64,76 1x1 FFFFFFFF"}) << "full HP";
    // After stat 9 (0), the group-B total holds at the largest value: its ten digits from (107, 57).
    const std::vector<std::string> values = DrawsOf("MNU_1_8.txt");
    // One digit of stat 9 and ten of the total make eleven; stopping here keeps the index 10 below
    // in range.
    ASSERT_GE(values.size(), 11u);
    EXPECT_EQ(values[0], "0 61,57 1x1 FFFFFFFF");
    EXPECT_EQ(values[1], "2 107,57 1x1 FFFFFFFF");
    EXPECT_EQ(values[10], "7 188,57 1x1 FFFFFFFF");
}

} // namespace

namespace {

// The controller's shoulders page the panel's screens that have pages: the status pages, the bag's
// tabs, the save slots (the load form the title opens); at either end nothing turns further.
using PagingTest = InGameTest;

TEST_F(PagingTest, TheShouldersTurnThePagesOfStatusBagAndSlots)
{
    struct Step
    {
        int key, page;
    };
    // Each end is asked for twice: the second press must leave the page at 2 or at 0, not wrap
    // round.
    const Step threePages[] = {{kKeyPadNextPage, 1}, {kKeyPadNextPage, 2}, {kKeyPadNextPage, 2},
                               {kKeyPadPrevPage, 1}, {kKeyPadPrevPage, 0}, {kKeyPadPrevPage, 0}};
    {
        C_MenuOfStatus status;
        for (const Step& s : threePages) {
            Key(status, s.key);
            EXPECT_EQ(status.GetPage(), s.page) << "status";
        }
    }
    {
        C_MenuOfItem bag;
        for (const Step& s : threePages) {
            Key(bag, s.key);
            EXPECT_EQ(bag.GetTab(), s.page) << "bag";
        }
    }
    C_MenuOfSystem slots(true);
    ASSERT_EQ(slots.GetPage(), C_MenuOfSystem::kLoad);
    // The starting scroll is read, not assumed, and the checks below are relative to it.
    const int first = slots.GetScroll();
    Key(slots, kKeyPadNextPage);
    // Paging on moves the list by one and stops at 7.
    EXPECT_EQ(slots.GetScroll(), std::min(first + 1, 7));
    Key(slots, kKeyPadPrevPage);
    EXPECT_EQ(slots.GetScroll(), first);
}

} // namespace
