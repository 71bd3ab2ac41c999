// The stage's screens a player works with the mouse and keys: the bonus points, the gift, the shop
// and the partner choice.
#include "SubScreenFixture.h"

#include "Ui/PortraitDoll.h"
#include "Ui/YesNoBox.h"
#include "engine/ScanCodes.h"
#include "stage/StageGift.h"
#include "stage/StagePartnerChoice.h"
#include "stage/StageShop.h"

#include <climits>

namespace {

// The click points are taken from the centres of the regions in this map, so the tests follow the
// image and not fixed coordinates.
const std::string kBonusMap = "images/menu13/hittest.pcx";
// The buttons of the confirm panel and of an OK-only box (72 x 30 in the fake backend).
constexpr int kYesX = 300, kNoX = 370, kButtonY = 380, kOkX = 470;

std::pair<int, int> ShopRegion(int r)
{
    // The region's centre is relative to the map, so the map's position on the screen has to be
    // added before it can serve as a mouse position.
    const auto [x, y] = sample::RegionCentre(sample::kShopMap, r);
    return {x + sample::kShopMapX, y + sample::kShopMapY};
}

// ---- bonus points ----

TEST_F(SubScreenTest, BonusPointsRefuseUntilAllNineAreGivenThenGoOntoTheBaseStats)
{
    // The fakes are not used here: the stage opens the real bonus screen. The starting value of 10
    // shows that points are added to the stat and do not replace it.
    Member(0).stats[2] = 10;
    C_ScenarioStage& s = Stage();
    s.OpenBonus();
    ASSERT_EQ(s.GetMode(), 2);
    const auto [okX, okY] = sample::RegionCentre(kBonusMap, 14);
    // No point has been given yet, so OK is refused with a sound and a message box, and nothing
    // closes.
    Click(s, okX, okY);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8005.wav"});
    EXPECT_TRUE(Drew(s, "textbox [151] 287,304 235x65 h0 FFFFFFFF start -1")) << "the refusal's text";
    // The message has to be closed first. This click must not end the bonus screen as well.
    Click(s, kOkX, kButtonY); // the box's OK
    EXPECT_FALSE(s.IsReady());
    const auto [plusX, plusY] = sample::RegionCentre(kBonusMap, 9); // stat 2
    // Nine clicks use up the points and the tenth has no effect, so the stat goes from 10 to 19
    // and not to 20.
    for (int i = 0; i < 10; ++i) Click(s, plusX, plusY);            // the tenth has no point left
    EXPECT_EQ(Member(0).stats[2], 10) << "nothing added before the confirmation";
    ui.sounds.clear();
    Click(s, okX, okY);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8001.wav"});
    EXPECT_EQ(Member(0).stats[2], 19);
    EXPECT_TRUE(s.IsReady());
    EXPECT_EQ(s.GetMode(), 0);

    // A stat at the end of the int range keeps it.
    Member(0).stats[2] = INT32_MAX;
    s.OpenBonus();
    // Adding 9 here would overflow a 32-bit int, so the sum stops at the largest value.
    for (int i = 0; i < 9; ++i) Click(s, plusX, plusY);
    Click(s, okX, okY);
    EXPECT_EQ(s.GetMode(), 0);
    EXPECT_EQ(Member(0).stats[2], INT32_MAX);
}

// ---- gift ----

TEST_F(SubScreenTest, GiftTakesOneItemOfTheSecondPageAfterYes)
{
    // The gift works on page 1 of the member's inventory, where the ids from 2001 on are kept. The
    // duplicate 2011 shows later that only one copy is taken.
    int32_t* page = Member(0).inventory[1];
    page[0] = 2011;
    page[1] = 2011;
    page[2] = 2008;
    C_StageGift gift;
    // The icon is the id's distance from 2001, so 2008 has icon 7.
    EXPECT_EQ(gift.GetIcon(2), 7);
    // Cells: (300, 260) is entry 3 (empty), (429, 450) entry 9.
    Frame(gift, 0, 300, 260);
    // The entries run in two columns and then down, so this point is in the second row. Slot 3 is
    // empty, and an empty slot does not count as hovered.
    EXPECT_EQ(gift.GetHovered(), -1);
    Frame(gift, 0, 160, 210);
    EXPECT_EQ(gift.GetHovered(), 0);
    EXPECT_TRUE(Drew(gift, "textbox about 2011 143,40 294x94 h16 FFFFFFFF start -1"));
    EXPECT_TRUE(Drew(gift, "MNU_2_3.txt 0 150,201"));

    Click(gift, 160, 210);
    EXPECT_EQ(gift.GetState(), 1);
    EXPECT_TRUE(Drew(gift, "textbox [32] 190,305 230x65 h0 FFFFFFFF start -1"));
    // No takes effect on the press itself, and 0 means that the screen stays open.
    EXPECT_EQ(Frame(gift, 0, kNoX, kButtonY, 3), 0);
    EXPECT_EQ(gift.GetState(), 0);
    EXPECT_EQ(gift.GetHovered(), 0) << "back to choosing with the same entry";
    // The release that follows comes when the screen is already choosing again, with the mouse
    // over the list. It must not take or pick anything.
    Frame(gift, 0, kNoX, kButtonY, 2);
    EXPECT_EQ(page[0], 2011);

    Click(gift, 160, 210);
    // Yes answers with the id of the item, which the stage takes as the result that ends the
    // screen.
    EXPECT_EQ(Click(gift, kYesX, kButtonY), 2011);
    EXPECT_EQ(ui.sounds, (std::vector<std::string>{"8003.wav", "8002.wav", "8003.wav", "8001.wav"}));
    // One copy of 2011 is gone and the later items have moved up, so no gap is left at the front
    // of the page.
    EXPECT_EQ((std::vector<int32_t>(page, page + 4)), (std::vector<int32_t>{2011, 2008, 0, 0}));
}

TEST_F(SubScreenTest, GiftOfAnEmptyPageOnlyCloses)
{
    C_StageGift gift;
    Click(gift, 160, 210);
    EXPECT_EQ(gift.GetState(), 0);
    EXPECT_TRUE(DrawsOf(gift, "MNU_2_i2.txt").empty());
    EXPECT_TRUE(ui.sounds.empty());
    Frame(gift, 0, 480, 440);
    EXPECT_TRUE(Drew(gift, "MNU_2_2.txt 0 -100,0"));
    // Closing without a gift answers -1. It has to differ from 0, since 0 would keep the screen
    // open.
    EXPECT_EQ(Click(gift, 480, 440), -1);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8002.wav"});
}

TEST_F(SubScreenTest, GiftDrawsUpToTheFirstEmptySlotAndIgnoresUnknownItems)
{
    int32_t* page = Member(0).inventory[1];
    // Slot 1 stays empty between the two items. The drawing stops at that gap, while picking looks
    // at the slot itself.
    page[0] = 2099; // no such item
    page[2] = 2008;
    C_StageGift gift;
    Click(gift, 160, 210);
    EXPECT_EQ(gift.GetState(), 0);
    // The unknown 2099 still gets an icon number, 2099 - 2001 = 98, though it cannot be chosen.
    EXPECT_EQ(DrawsOf(gift, "MNU_2_i2.txt"), std::vector<std::string>{"MNU_2_i2.txt 98 150,201"});
    // The later filled slot is not drawn but can be picked where it would stand.
    Click(gift, 160, 260);
    EXPECT_EQ(gift.GetState(), 1);
}

TEST_F(SubScreenTest, GiftThroughTheScriptRaisesThePartnersGiftEvent)
{
    Member(0).inventory[1][0] = 2011;
    C_ScenarioStage& s = Stage();
    // The entry has two commands: the first opens the gift for partner 1001 and the second works
    // with its result once the stage is ready again.
    const std::string entry = MakeEntry(7000, {{6005, 1001, 0, 0}, {6003, 0, 0, 0}});
    world.AddDrama(std::make_unique<C_Drama>(Bytes(entry), entry.size()));
    world.QueueDrama(7000);
    // This run stops at the open gift screen, so the clicks that follow are made while the script
    // waits.
    world.RunDramaQueue();
    ASSERT_EQ(s.GetMode(), 4);
    ASSERT_NE(s.FindPortrait(1101), nullptr) << "the partner's gift portrait";
    Click(s, 160, 210);
    Click(s, kYesX, kButtonY);
    EXPECT_EQ(s.GetResult(), 2011);
    EXPECT_TRUE(s.IsReady());
    // The second run carries on after the gift and finishes the entry, answering 0. Only then is
    // the flag for this partner and item set.
    EXPECT_EQ(world.RunDramaQueue(), 0);
    EXPECT_TRUE(world.TestFlag(3711)); // (1001 - 967) * 50 + 2011
    EXPECT_EQ(Member(0).inventory[1][0], 0);
}

// ---- shop ----

class ShopTest : public SubScreenTest
{
protected:
    // The current member stands on a map event with this store.
    void PlaceStore(const std::vector<int32_t>& store)
    {
        world.party[0].row = 10;
        world.party[0].column = 5;
        auto event = std::make_unique<C_MapEvent>();
        // A cell number is the row times 60 plus the column, here 605. It must match the member's
        // position, or the shop finds no store.
        event->cell = 10 * 60 + 5;
        event->store = store;
        world.AddMapEvent(std::move(event));
    }
    // The member's money is stat 7.
    void Money(int m) { Member(0).stats[7] = m; }
    std::vector<int32_t> List(const C_StageShop& shop, int n)
    {
        // The entries are copied together with the zeros after them, so a comparison also shows
        // where the list ends.
        std::vector<int32_t> out;
        for (int i = 0; i < n; ++i) out.push_back(shop.GetEntry(i));
        return out;
    }
};

TEST_F(ShopTest, WithoutAMapEventOnlySellingAndClosingWork)
{
    Member(0).inventory[0][0] = 1001;
    C_StageShop shop;
    EXPECT_EQ(shop.GetEntry(0), 0);
    // The buying list is empty without a store, so the click selects nothing and makes no sound.
    Click(shop, 160, 210);
    EXPECT_EQ(shop.GetState(), C_StageShop::kBrowsing);
    EXPECT_TRUE(ui.sounds.empty());
    const auto [sellX, sellY] = ShopRegion(2);
    Click(shop, sellX, sellY);
    // Tab 1 lists the member's own items, which do not depend on a map event.
    EXPECT_EQ(shop.GetTab(), 1);
    EXPECT_EQ(shop.GetEntry(0), 1001);
    // Closing answers 1, and any answer other than 0 ends the shop for the stage.
    EXPECT_EQ(Click(shop, 480, 440), 1);
    EXPECT_EQ(ui.sounds, (std::vector<std::string>{"8007.wav", "8002.wav"}));
}

TEST_F(ShopTest, BuyingIsRefusedWithoutTheMoneyOrRoomOnTheItemsPage)
{
    const struct
    {
        int money;
        bool pageFull;
        // The item costs 125. When both the money and the room are lacking, the text about the
        // money appears, so the money is checked first.
        const char* text;
    } cases[] = {{100, false, "[74]"}, {500, true, "[75]"}, {100, true, "[74]"}};
    for (const auto& c : cases) {
        // The store of the previous case has to go, or two events would lie on the same cell.
        world.mapEvents.clear();
        PlaceStore({2011});
        Money(c.money);
        // The ten fillers are 2001 to 2010. They leave out 2011, so the check at the end proves
        // that nothing was bought.
        for (int i = 0; i < 10; ++i) Member(0).inventory[1][i] = c.pageFull ? 2001 + i : 0;
        ui.sounds.clear();
        C_StageShop shop;
        Click(shop, 160, 210);
        EXPECT_EQ(ui.sounds, std::vector<std::string>{"8005.wav"}) << c.text;
        EXPECT_EQ(shop.GetState(), C_StageShop::kMessage);
        EXPECT_TRUE(Drew(shop, std::string("textbox ") + c.text + " 287,304 235x65 h0 FFFFFFFF start -1"));
        Click(shop, kOkX, kButtonY);
        EXPECT_EQ(shop.GetState(), C_StageShop::kBrowsing);
        EXPECT_EQ(Member(0).stats[7], c.money);
        EXPECT_EQ(Member(0).HasItem(world, 2011, 1), 0);
    }
}

TEST_F(ShopTest, BuyingAfterYesPaysAndPutsTheItemInTheBag)
{
    PlaceStore({2011, 1001});
    Money(500);
    C_StageShop shop;
    Frame(shop, 0, 160, 210);
    const C_Tooltip& tooltip = *C_Tooltip::GetInstance();
    EXPECT_TRUE(tooltip.IsVisible());
    // The tooltip shows the full price of 125 here, while on the selling tab it shows half of it.
    EXPECT_EQ(tooltip.GetText(), "[113]125");
    EXPECT_EQ(tooltip.GetPosition().x, 160 + 44);
    Click(shop, 160, 210);
    EXPECT_EQ(shop.GetState(), C_StageShop::kConfirming);
    EXPECT_TRUE(Drew(shop, "textbox [30] 190,305 230x65 h0 FFFFFFFF start -1"));
    Click(shop, kYesX, kButtonY);
    // 500 less 125 leaves 375. The money is taken only after Yes.
    EXPECT_EQ(Member(0).stats[7], 375);
    // The item goes to the page for its id: 2011 belongs on page 1, while 1001 would belong on
    // page 0.
    EXPECT_EQ(Member(0).inventory[1][0], 2011);
    EXPECT_EQ(ui.sounds, (std::vector<std::string>{"8003.wav", "8001.wav"}));
    // No: nothing bought.
    Click(shop, 300, 210);
    Click(shop, kNoX, kButtonY);
    EXPECT_EQ(Member(0).stats[7], 375);
    EXPECT_EQ(Member(0).inventory[0][0], 0);
}

TEST_F(ShopTest, MoneyEqualToThePriceBuysAndOneLessIsRefused)
{
    // 2011 costs 125.
    const struct
    {
        int money;
        bool bought;
        int left;
    } cases[] = {{125, true, 0}, {124, false, 124}, {126, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        world.mapEvents.clear();
        PlaceStore({2011});
        Money(c.money);
        // The slot still holds what the previous case bought, so it is emptied to make the check
        // below meaningful.
        Member(0).inventory[1][0] = 0;
        ui.sounds.clear();
        C_StageShop shop;
        Click(shop, 160, 210);
        if (c.bought) {
            ASSERT_EQ(shop.GetState(), C_StageShop::kConfirming);
            Click(shop, kYesX, kButtonY);
            EXPECT_EQ(ui.sounds, (std::vector<std::string>{"8003.wav", "8001.wav"}));
        } else {
            EXPECT_EQ(shop.GetState(), C_StageShop::kMessage);
            EXPECT_EQ(ui.sounds, std::vector<std::string>{"8005.wav"});
            EXPECT_TRUE(Drew(shop, "textbox [74] 287,304 235x65 h0 FFFFFFFF start -1"));
        }
        EXPECT_EQ(Member(0).stats[7], c.left);
        EXPECT_EQ(Member(0).inventory[1][0], c.bought ? 2011 : 0);
        // The world's own purchase takes the same line: exactly the price is enough.
        Money(c.money);
        Member(0).inventory[1][0] = 0;
        world.BuyItem(2011, 0);
        EXPECT_EQ(Member(0).stats[7], c.left);
        EXPECT_EQ(Member(0).inventory[1][0], c.bought ? 2011 : 0);
    }
}

TEST_F(ShopTest, TheLastFreeSlotOfTheItemsPageTakesThePurchase)
{
    PlaceStore({2011});
    Money(500);
    // Nine of the ten slots are filled, leaving only index 9. A test for a full page that stops
    // one slot early would refuse this purchase.
    for (int i = 0; i < 9; ++i) Member(0).inventory[1][i] = 2001 + i;
    C_StageShop shop;
    Click(shop, 160, 210);
    ASSERT_EQ(shop.GetState(), C_StageShop::kConfirming);
    Click(shop, kYesX, kButtonY);
    EXPECT_EQ(Member(0).inventory[1][9], 2011);
    EXPECT_EQ(Member(0).stats[7], 375);
}

TEST_F(ShopTest, SellingPaysHalfThePriceAndTheListClosesUpAtOnce)
{
    Member(0).inventory[1][0] = 2011;
    Member(0).inventory[1][1] = 2008;
    Money(0);
    C_StageShop shop;
    const auto [sellX, sellY] = ShopRegion(2);
    Click(shop, sellX, sellY);
    EXPECT_EQ(List(shop, 3), (std::vector<int32_t>{2011, 2008, 0}));
    Frame(shop, 0, 160, 210);
    // Half of 125 is 62.5, rounded down to 62.
    EXPECT_EQ(C_Tooltip::GetInstance()->GetText(), "[114]62");
    Click(shop, 160, 210);
    EXPECT_TRUE(Drew(shop, "textbox [31] 190,305 230x65 h0 FFFFFFFF start -1"));
    Click(shop, kYesX, kButtonY);
    EXPECT_EQ(Member(0).stats[7], 62);
    // The sold item leaves the list in the same step and 2008 moves into its place, so another
    // click there would offer 2008 and not the item already sold.
    EXPECT_EQ(List(shop, 3), (std::vector<int32_t>{2008, 0, 0}));
    EXPECT_EQ(shop.GetTab(), 1);
    EXPECT_TRUE(Drew(shop, "MNU_4_1.txt 1 20,0")) << "the tabs never take a negative animation";
}

TEST_F(ShopTest, ASwitchToAShorterListLeavesNoEntryOfTheOtherBehind)
{
    PlaceStore({1005});
    // The selling list gets five entries and the store has one. Switching between them must clear
    // the other four, or the shop would offer items that it does not have.
    for (int i = 0; i < 5; ++i) Member(0).inventory[0][i] = 1001 + i;
    Money(1000);
    C_StageShop shop;
    const auto [sellX, sellY] = ShopRegion(2);
    const auto [buyX, buyY] = ShopRegion(1);
    Click(shop, sellX, sellY);
    EXPECT_EQ(List(shop, 6), (std::vector<int32_t>{1001, 1002, 1003, 1004, 1005, 0}));
    Click(shop, buyX, buyY);
    EXPECT_EQ(List(shop, 6), (std::vector<int32_t>{1005, 0, 0, 0, 0, 0}));
    // Where the sell list's second entry stood, nothing can be had.
    ui.sounds.clear();
    // The second cell held 1002 on the selling tab. In the store's list it is empty, so the click
    // does nothing.
    Click(shop, 300, 210);
    EXPECT_EQ(shop.GetState(), C_StageShop::kBrowsing);
    EXPECT_TRUE(ui.sounds.empty());
    EXPECT_EQ(Member(0).stats[7], 1000);
}

TEST_F(ShopTest, AStoreOfMoreThanThirtyShowsItsFirstThirty)
{
    std::vector<int32_t> store;
    // The ids repeat after 30, so the thirtieth entry is 1001 + 29 = 1030, and its icon is 29. The
    // ten entries beyond that must not be written past the end of the list.
    for (int i = 0; i < 40; ++i) store.push_back(1001 + i % 30);
    PlaceStore(store);
    C_StageShop shop;
    EXPECT_EQ(shop.GetEntry(29), 1030);
    EXPECT_EQ(shop.GetIcon(29), 29);
}

TEST_F(ShopTest, PagesStopAtTheFirstAndTheThird)
{
    PlaceStore({1001, 1002});
    C_StageShop shop;
    const auto [nextX, nextY] = ShopRegion(4);
    const auto [previousX, previousY] = ShopRegion(3);
    Click(shop, previousX, previousY);
    EXPECT_EQ(shop.GetPage(), 0);
    // The page goes from 0 to 1 and 2, and the third click leaves it there.
    for (int i = 0; i < 3; ++i) Click(shop, nextX, nextY);
    EXPECT_EQ(shop.GetPage(), 2);
    Frame(shop, 0, nextX, nextY);
    const std::vector<std::string> drawn = Draws(shop);
    for (const char* line : {"MNU_4_2.txt 3 -100,0", "MNU_4_4.txt 1 -100,0", "MNU_4_3.txt 0 -100,0"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
    EXPECT_TRUE(DrawsOf(shop, "MNU_2_i1.txt").empty()) << "a page beyond the list shows no icons";
    // The sound is played for all four clicks, including the two that could not turn the page.
    EXPECT_EQ(std::count(ui.sounds.begin(), ui.sounds.end(), "8004.wav"), 4);
}

TEST_F(ShopTest, MoneyBelowZeroIsDrawnWithItsMinusFrame)
{
    C_StageShop shop;
    Money(-50);
    std::vector<std::string> money = DrawsOf(shop, "MNU_4_5.txt");
    // Frame 10 is the minus sign and frames 0 to 9 are the digits, drawn 10 pixels apart from x
    // 342.
    EXPECT_EQ(money, (std::vector<std::string>{"MNU_4_5.txt 10 342,180", "MNU_4_5.txt 5 352,180",
                                               "MNU_4_5.txt 0 362,180"}));
    Money(75);
    money = DrawsOf(shop, "MNU_4_5.txt");
    EXPECT_EQ(money, (std::vector<std::string>{"MNU_4_5.txt 7 342,180", "MNU_4_5.txt 5 352,180"}));
    // The positive counterpart of INT_MIN does not fit in an int, so the digits cannot be found by
    // simply negating it. The minus and ten digits end at 342 + 10 * 10 = 442, with an 8.
    Money(INT_MIN);
    EXPECT_EQ(DrawsOf(shop, "MNU_4_5.txt").back(), "MNU_4_5.txt 8 442,180");
}

// ---- partner choice ----

class PartnerChoiceTest : public SubScreenTest
{
protected:
    // A frame as the game runs it: the confirmation board's buttons first, then the screen.
    void Step(C_StagePartnerChoice& choice, int x, int y, int button = 1, int key = 0, int keyState = 1)
    {
        // Each step states its whole input, so no key or button is carried over from the step
        // before.
        ui.ClearInput();
        ui.mouseX = x;
        ui.mouseY = y;
        ui.buttons[0] = button;
        if (key) ui.Key(key, keyState);
        // The board has to be updated first, so that the choice finds its answer in the same
        // frame.
        C_YesNoBoard::GetInstance()->Update();
        choice.Update();
    }
    void Press(C_StagePartnerChoice& choice, int x, int y)
    {
        // A click takes two frames, the press (3) and the release (2). Screen and board both see
        // each of them.
        Step(choice, x, y, 3);
        Step(choice, x, y, 2);
    }
    void Affections(int slot, const std::vector<int>& values)
    {
        int i = 0;
        // Only the values given are written, from candidate 0 on, so a shorter list would leave
        // the rest as they were.
        for (int v : values) Member(slot).affections[i++] = v;
    }
    // The middle of candidate i's button.
    static std::pair<int, int> Candidate(int i)
    {
        // The candidates stand in two rows of three. Candidate 4, for example, has the middle
        // column and the lower row, which gives (288, 380).
        return {(i % 3 == 0 ? 92 : i % 3 == 1 ? 228 : 364) + 60, i < 3 ? 200 : 380};
    }
};

TEST_F(PartnerChoiceTest, AHumanClicksACandidateAndConfirmsWithSpace)
{
    // With a second player the choice moves on to slot 1 after the confirmation, instead of being
    // done.
    board.playerCount = 2;
    Member(0).kind = 1;
    Affections(0, {0, 5, 30, 0, 0, 0});
    C_StagePartnerChoice choice;
    // The confirmation sound is loaded when the screen is made, before Start and before any click.
    EXPECT_EQ(audio.calls, std::vector<std::string>{"load sound 8001.wav"});
    Stage();
    choice.Start();
    const auto [x, y] = Candidate(2);
    Press(choice, x, y);
    // While the board asks for confirmation the screen is not choosing, so the candidates take no
    // clicks.
    EXPECT_FALSE(choice.IsChoosing());
    EXPECT_TRUE(C_YesNoBoard::GetInstance()->IsVisible());
    EXPECT_TRUE(Drew(choice, "textbox [33] 285,390 235x65 h0 FFFFFFFF start -1"));
    // Space confirms on its release, which is state 2.
    Step(choice, x, y, 1, kKeySpace, 2);
    // The stored number is the candidate plus 1 for kind 0 and plus 7 for kind 1, so candidate 2
    // gives 9 here. This leaves 0 to mean that nothing has been chosen.
    EXPECT_EQ(Stage().GetPartnerChoice(0), 9);
    EXPECT_FALSE(C_YesNoBoard::GetInstance()->IsVisible());
    EXPECT_EQ(choice.GetCurrentSlot(), 1);
    EXPECT_EQ(world.currentSlot, 1);
    EXPECT_EQ(ui.sounds, (std::vector<std::string>{"8001.wav", "8001.wav"}));
}

TEST_F(PartnerChoiceTest, ACandidateNotMetCannotBeChosen)
{
    board.playerCount = 1;
    // An affection of 0 marks a partner not met. Candidate 1 has a value above 0, so the exception
    // for a player who likes nobody does not apply.
    Affections(0, {0, 5, 0, 0, 0, 0});
    C_StagePartnerChoice choice;
    choice.Start();
    const auto [x, y] = Candidate(0);
    Press(choice, x, y);
    EXPECT_TRUE(choice.IsChoosing());
    EXPECT_TRUE(ui.sounds.empty());
    EXPECT_FALSE(C_YesNoBoard::GetInstance()->IsVisible());
}

TEST_F(PartnerChoiceTest, AHumanWhoLikesNobodyCanStillTakeCandidateZero)
{
    board.playerCount = 1;
    // With no value above 0, every candidate would be refused and the player could never finish.
    // Candidate 0 is therefore allowed, even though its own affection is the lowest.
    Affections(0, {-20, 0, -5, 0, -1, 0});
    C_StagePartnerChoice choice;
    Stage();
    choice.Start();
    // Any other candidate stays refused.
    const auto [x1, y1] = Candidate(1);
    Press(choice, x1, y1);
    EXPECT_TRUE(choice.IsChoosing());
    const auto [x, y] = Candidate(0);
    Step(choice, x, y);
    EXPECT_TRUE(Drew(choice, "SCN_SE_0011.txt 0 92,114"));
    Press(choice, x, y);
    ASSERT_FALSE(choice.IsChoosing());
    Step(choice, x, y, 1, kKeySpace, 2);
    EXPECT_EQ(Stage().GetPartnerChoice(0), 1);
    EXPECT_TRUE(choice.IsDone());
}

TEST_F(PartnerChoiceTest, NoOrEscapeOnTheBoardGoesBackToChoosing)
{
    board.playerCount = 1;
    Affections(0, {40, 0, 0, 0, 0, 0});
    C_StagePartnerChoice choice;
    choice.Start();
    const auto [x, y] = Candidate(0);
    Press(choice, x, y);
    Step(choice, 0, 0, 1, kKeyEscape, 2); // released
    EXPECT_TRUE(choice.IsChoosing());
    // Going back with Escape must not store anything, so the slot still reads 0.
    EXPECT_EQ(Stage().GetPartnerChoice(0), 0);
    Press(choice, x, y);
    Press(choice, 460, 465); // the board's no button (450, 455)
    EXPECT_TRUE(choice.IsChoosing());
    EXPECT_EQ(ui.sounds, (std::vector<std::string>{"8001.wav", "8002.wav", "8001.wav", "8002.wav"}));
    // After both ways of refusing, the same candidate can be picked again and confirmed.
    Press(choice, x, y);
    Press(choice, 390, 465); // yes, released on the board
    EXPECT_EQ(Stage().GetPartnerChoice(0), 1);
    EXPECT_TRUE(choice.IsDone());
}

TEST_F(PartnerChoiceTest, AComputerTakesTheLowestCandidateOfHighestAffection)
{
    const struct
    {
        int kind;
        std::vector<int> affections;
        int stored;
    } cases[] = {{0, {30, 50, 50, 0, 0, 0}, 2},
                 {1, {30, 50, 50, 0, 0, 0}, 8},
                 {0, {0, 0, 0, 0, 0, 0}, 1},
                 {1, {0, 0, 0, 0, 0, 0}, 7},
                 {0, {1, 2, 3, 4, 5, 99}, 6},
                 // Nobody liked: candidate 0, not the least disliked.
                 {0, {-10, -3, -1, -5, -2, -4}, 1},
                 {1, {-10, 0, -5, -7, -1, -1}, 7},
                 {0, {-10, -3, 20, -5, 0, 0}, 3}};
    Stage();
    for (const auto& c : cases) {
        board.playerCount = 1;
        // With this profile the slot is played by the computer, which needs no click and no
        // confirmation.
        board.profiles[0] = 3;
        Member(0).kind = c.kind;
        Affections(0, c.affections);
        C_StagePartnerChoice choice;
        choice.Start();
        // A single update makes the choice, and with one player the screen is then done.
        choice.Update();
        EXPECT_TRUE(choice.IsDone());
        EXPECT_EQ(Stage().GetPartnerChoice(0), c.stored);
    }
}

TEST_F(PartnerChoiceTest, FourPlayersAreDoneAfterTheFourthChoice)
{
    for (int s = 0; s < 4; ++s) {
        board.profiles[s] = s + 1;
        // Slot 0 gets only zeros and falls back to candidate 0, stored as 1. The others prefer
        // candidate 3, stored as 4, so a mix-up between the slots would show.
        Affections(s, {0, 0, 0, s * 10, 0, 0});
    }
    Stage();
    C_StagePartnerChoice choice;
    choice.Start();
    // Each update settles one computer player, so the screen may be done only after the fourth.
    for (int f = 0; f < 3; ++f) {
        choice.Update();
        EXPECT_FALSE(choice.IsDone());
    }
    choice.Update();
    EXPECT_TRUE(choice.IsDone());
    // The current slot stays at 3 after the last choice and does not run past the four players,
    // which matters because the world's slot follows it.
    EXPECT_EQ(choice.GetCurrentSlot(), 3);
    EXPECT_EQ(world.currentSlot, 3);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Stage().GetPartnerChoice(s), s == 0 ? 1 : 4) << s;
}

TEST_F(PartnerChoiceTest, CandidatesShowHeartsByAffectionAndAHumansDollSlidesIn)
{
    // The pairs fit (affection - 1) / 20 in whole numbers: 20 gives 0, 21 gives 1, and both 81 and
    // 100 give 4.
    for (const auto& [a, hearts] :
         std::vector<std::pair<int, unsigned>>{{1, 0}, {20, 0}, {21, 1}, {81, 4}, {100, 4}})
        EXPECT_EQ(C_StagePartnerChoice::Hearts(a), hearts) << a;
    board.playerCount = 1;
    // The board keeps only a pointer to the doll, so the doll is declared before the screen and is
    // still there when the screen is destroyed.
    C_PortraitDoll doll;
    doll.LoadParts(0, 1, 2, 3, 4, 5, 9);
    board.dolls[0] = &doll;
    Affections(0, {45, 0, 0, 0, 0, 0});
    C_StagePartnerChoice choice;
    ui.gameSeconds = 10;
    // The slide begins at Start, so the clock has to be set before this call. The position is
    // checked 0.25 s later.
    choice.Start();
    EXPECT_EQ(doll.GetSlideState(), C_PortraitDoll::kSlidingIn);
    const auto [x, y] = Candidate(0);
    ui.gameSeconds = 10.25;
    Step(choice, x, y);
    EXPECT_EQ(doll.GetX(), 700);
    const std::vector<std::string> drawn = Draws(choice);
    // An affection of 45 gives (45 - 1) / 20 = 2, the frame of the hearts at candidate 0. The
    // candidates not met are drawn with frame 13 in place of their own picture.
    for (const char* line : {"SCN_SE_0012.txt 0 0,0", "SCN_SE_0010.txt 7 92,114", "SCN_SE_0013.txt 2 97,224",
                             "SCN_SE_0011.txt 0 92,114", "SCN_SE_0010.txt 13 227,114",
                             "SCN_SE_0010.txt 13 362,302", "MD_BODY_0000.txt 0 700,0"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
    EXPECT_EQ(DrawsOf(choice, "SCN_SE_0013.txt").size(), 1u) << "no hearts for partners not met";
}

} // namespace
