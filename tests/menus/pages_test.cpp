// The new-game pages, each driven with scripted mouse input and typed text.
#include "MenuFixture.h"

#include "menus/MenuOfBonus.h"
#include "menus/MenuOfOrder.h"
#include "menus/MenuOfPlayers.h"
#include "menus/MenuOfProfile.h"
#include "menus/MenuOfRival.h"

#include "Ui/NameCharacters.h"
#include "engine/Random.h"

#include <cstring>

namespace {

using PlayersTest = MenuTest;

TEST_F(PlayersTest, KeepsBetweenTwoAndFourPlayers)
{
    // Regions pressed in turn, and the counts after the last one.
    const struct
    {
        std::vector<int> regions;
        int humans, computers;
    } cases[] = {
        {{7}, 4, 0},       // four humans with one computer set: no computer
        {{7, 4, 8}, 1, 1}, // one human and no computer: one computer again
        {{5, 11}, 2, 2},   // three computers with two humans: two
        {{6, 9}, 3, 1},
    };
    for (const auto& c : cases) {
        C_MenuOfPlayers page;
        for (int r : c.regions) Click(page, kPlayersMap, r);
        EXPECT_EQ(page.GetHumans(), c.humans) << c.regions.size();
        EXPECT_EQ(page.GetComputers(), c.computers) << c.regions.size();
    }
    C_MenuOfPlayers page;
    ui.sounds.clear();
    Click(page, kPlayersMap, 3);
    EXPECT_EQ(page.GetYear(), 2);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8003.wav"});
    EXPECT_EQ(Click(page, kPlayersMap, 12), 1);
    EXPECT_EQ(ui.sounds.back(), "8001.wav");
    ui.draws.clear();
    page.Draw();
    EXPECT_EQ(DrawsOf("MNU_11_1.txt"),
              (std::vector<std::string>{"0 396,171 1x1 FFFFFFFF", "0 102,277 1x1 FFFFFFFF",
                                        "0 215,390 1x1 FFFFFFFF"}));
}

TEST(ProfileTypingTest, TypedTextKeepsWholeCharactersWithinFourBytes)
{
    const struct
    {
        const char* before; // the field with its caret
        std::string typed;
        const char* after;
    } cases[] = {
        {"1P_", "ab", "1Pab_"},
        {"1Pa_", "\xA4\xA4", "1Pa_"},                   // one byte of room: a Big5 character is dropped
        {"a_", "\xA4\xA4\xA4\xE5", "a\xA4\xA4_"},       // three bytes of room keep two
        {"_", "\xA4\xA4\xA4\xE5", "\xA4\xA4\xA4\xE5_"}, // two characters fill an empty field
        {"_", "a\xA4\xA4\xA4\xE5", "a\xA4\xA4_"},       // mixed: never half a character
        {"ab_", "c\xA4\xA4", "abc_"},                   // two bytes of room
        {"\xA4\xA4"
         "a_",
         "\b", "\xA4\xA4_"},        // backspace takes the last character
        {"a\xA4\xA4_", "\b", "a_"}, // ... a Big5 one whole
        {"_", "\b", "_"},           // an empty field stays "_"
        {"ab_", " ", "ab_"},        // a space is ignored
        {"a_", "_", "a__"},         // an underscore is text
        {"_", "a\xA4", "a_"},       // a lone lead byte at the end is no character
        {"a_", "\xA4", "a_"},
    };
    for (const auto& c : cases) {
        char field[C_MenuOfProfile::kFieldBytes] = {};
        std::strcpy(field, c.before);
        C_MenuOfProfile::TypeInto(field, c.typed);
        EXPECT_STREQ(field, c.after) << c.before << " + " << c.typed;
    }
}

class ProfileTest : public MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        MakeParty({0, 0});
        page = std::make_unique<C_MenuOfProfile>();
        plat::Srand(1);
        page->Reset();
    }
    // A typed text reaches the page in the next frame.
    void Type(const std::string& text)
    {
        host.typed = text;
        Frame(*page, 0, 0);
    }
    std::unique_ptr<C_MenuOfProfile> page;
};

TEST_F(ProfileTest, ResetGivesDefaultsARandomFaceAndTheSlotsNames)
{
    EXPECT_EQ(std::vector<int32_t>(page->GetParts(), page->GetParts() + 5),
              (std::vector<int32_t>{1, 2, 6, 0, 3}));
    for (int f = 1; f <= 3; ++f) EXPECT_STREQ(page->GetField(f), "1P");
    EXPECT_EQ(page->GetBirthday(), 101);
    world.currentSlot = 1;
    page->Reset();
    EXPECT_STREQ(page->GetField(2), "2P");
    page->Draw();
    // The kind-0 choice shows the N set.
    EXPECT_EQ(DrawsOf("MNU_12_n0.txt").size(), 1u);
}

TEST_F(ProfileTest, NamesAreTypedIntoTheFocusedFieldOnly)
{
    // Typed with no field focused: taken and dropped.
    Type("x");
    EXPECT_STREQ(page->GetField(1), "1P");
    Click(*page, kInputMap, 1);
    EXPECT_EQ(page->GetFocus(), 1);
    EXPECT_STREQ(page->GetField(1), "1P_");
    Type("\b");
    Type("\b");
    Type("\xA4\xA4"); // a Big5 name
    EXPECT_STREQ(page->GetField(1), "\xA4\xA4_");
    Type("\t");
    EXPECT_EQ(page->GetFocus(), 2);
    EXPECT_STREQ(page->GetField(1), "\xA4\xA4");
    Type("_"); // typed into field 2; it stays text when the focus moves on
    Type("\t");
    EXPECT_STREQ(page->GetField(2), "1P_");
    Type("\t");
    EXPECT_EQ(page->GetFocus(), 1);
    // A press anywhere takes the focus away.
    Frame(*page, 5, 5, 3);
    EXPECT_EQ(page->GetFocus(), -1);
    EXPECT_STREQ(page->GetField(2), "1P_");
    EXPECT_STREQ(page->GetField(1), "\xA4\xA4");

    // Text typed before a reset never reaches the next human's fields.
    host.typed = "zz";
    page->Reset();
    EXPECT_TRUE(host.typed.empty());
}

// A field chosen with the controller opens the on-screen keyboard on it: what it takes is typed
// as typed text is (the same four bytes at most), and Start leaves the field. With the mouse the
// field only takes the caret.
TEST_F(ProfileTest, AFieldChosenWithTheControllerIsTypedOnTheScreenKeyboard)
{
    Click(*page, kInputMap, 2);
    EXPECT_FALSE(page->GetKeyboard().IsOpen());
    Frame(*page, 5, 5, 3);
    ui.padInUse = true;
    Click(*page, kInputMap, 2);
    ASSERT_TRUE(page->GetKeyboard().IsOpen());
    EXPECT_EQ(page->GetFocus(), 2);
    const auto keys = [&](std::initializer_list<int> pressed) {
        ui.ClearInput();
        for (int k : pressed) ui.Key(k, kInputPressed);
        page->Update();
    };
    keys({kKeyEnter}); // "A"
    EXPECT_STREQ(page->GetField(2), "1PA_");
    keys({kKeyDelete});
    keys({kKeyDelete});
    keys({kKeyDelete});
    keys({kKeyDelete}); // nothing left to delete
    EXPECT_STREQ(page->GetField(2), "_");
    keys({kKeyPageDown});
    keys({kKeyPageDown});
    for (int i = 0; i < 3; ++i) keys({kKeyEnter}); // the first family name, twice: the third has no room
    const std::string chen = NameFamilyCharacters()[0];
    EXPECT_EQ(std::string(page->GetField(2)), chen + chen + "_");
    // A click meanwhile is not the page's.
    Frame(*page, 5, 5, 3);
    EXPECT_EQ(page->GetFocus(), 2);
    keys({kKeyEnd});
    EXPECT_FALSE(page->GetKeyboard().IsOpen());
    EXPECT_EQ(page->GetFocus(), -1);
    EXPECT_EQ(std::string(page->GetField(2)), chen + chen);
}

TEST_F(ProfileTest, AFocusedFieldClaimsTheTabFromTheConsoleForAsLongAsItHasTheFocus)
{
    EXPECT_FALSE(host.textFieldFocus);
    Click(*page, kInputMap, 2);
    EXPECT_TRUE(host.textFieldFocus);
    Type("\t");
    EXPECT_EQ(page->GetFocus(), 3);
    EXPECT_TRUE(host.textFieldFocus);
    Frame(*page, 5, 5, 3); // a press elsewhere
    EXPECT_FALSE(host.textFieldFocus);
    // The next human's page starts unfocused; a page that goes away focused gives the tab back.
    Click(*page, kInputMap, 1);
    page->Reset();
    EXPECT_FALSE(host.textFieldFocus);
    Click(*page, kInputMap, 1);
    page.reset();
    EXPECT_FALSE(host.textFieldFocus);
}

TEST_F(ProfileTest, OkNeedsThreeNames)
{
    Click(*page, kInputMap, 2);
    Type("\b");
    Type("\b");
    ui.sounds.clear();
    Click(*page, kInputMap, 13);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8005.wav"});
    EXPECT_TRUE(page->IsBoxOpen());
    EXPECT_FALSE(page->IsFaceView());
    ui.draws.clear();
    page->Draw();
    EXPECT_NE(std::find_if(ui.draws.begin(), ui.draws.end(),
                           [](const std::string& d) { return d.rfind("textbox need three names", 0) == 0; }),
              ui.draws.end());
    // The box takes the input until its OK.
    ui.mouseX = 451 + 10;
    ui.mouseY = 370 + 10;
    ui.buttons[0] = 3;
    page->Update();
    EXPECT_FALSE(page->IsBoxOpen());
    EXPECT_STREQ(page->GetField(1), "1P");
    EXPECT_STREQ(page->GetField(2), "");
}

TEST_F(ProfileTest, BirthdaySteppingWrapsAndClamps)
{
    const struct
    {
        int from;
        int region, button;
        int to;
    } cases[] = {
        {131, 10, 0, 229}, {331, 10, 0, 430}, {1231, 10, 0, 131}, {115, 10, 1, 1215},
        {229, 11, 0, 201}, {201, 11, 1, 229}, {430, 11, 0, 401},  {1231, 11, 0, 1201},
    };
    for (const auto& c : cases) {
        // Reach the start value from 1 January with presses.
        page->Reset();
        while (page->GetBirthday() / 100 != c.from / 100) Click(*page, kInputMap, 10);
        while (page->GetBirthday() % 100 != c.from % 100) Click(*page, kInputMap, 11);
        ui.sounds.clear();
        Click(*page, kInputMap, c.region, 0, 0, c.button);
        EXPECT_EQ(page->GetBirthday(), c.to) << c.from << " region " << c.region;
        EXPECT_EQ(ui.sounds, std::vector<std::string>{c.button == 0 ? "8001.wav" : "8002.wav"});
    }
}

TEST_F(ProfileTest, EveryMonthsLastDayCanBeChosenAndTheDaysWrapAtIt)
{
    // The days of each month, written out here: February has 29.
    constexpr int kDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto stepDay = [this](int button) { Click(*page, kInputMap, 11, 0, 0, button); };
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        page->Reset();
        for (int i = 1; i < month; ++i) Click(*page, kInputMap, 10);
        ASSERT_EQ(page->GetBirthday(), month * 100 + 1);
        stepDay(1); // back from day 1: the last day
        EXPECT_EQ(page->GetBirthday(), month * 100 + kDays[month]);
        stepDay(0); // on from the last day: day 1
        EXPECT_EQ(page->GetBirthday(), month * 100 + 1);
        for (int day = 2; day <= kDays[month]; ++day) {
            stepDay(0);
            ASSERT_EQ(page->GetBirthday(), month * 100 + day);
        }
        stepDay(0);
        EXPECT_EQ(page->GetBirthday(), month * 100 + 1);
    }
    // 31 August is shown, and the month steps keep or clamp the last day.
    const struct
    {
        int button, to;
    } steps[] = {{1, 731}, {0, 831}, {0, 930}, {1, 830}, {1, 730}};
    page->Reset();
    for (int i = 1; i < 8; ++i) Click(*page, kInputMap, 10);
    stepDay(1);
    ASSERT_EQ(page->GetBirthday(), 831);
    ui.draws.clear();
    page->Draw();
    EXPECT_EQ(DrawsOf("MNU_12_10.txt"),
              (std::vector<std::string>{"0 327,348 1x1 FFFFFFFF", "8 351,348 1x1 FFFFFFFF",
                                        "3 411,348 1x1 FFFFFFFF", "1 435,348 1x1 FFFFFFFF"}));
    for (const auto& step : steps) {
        Click(*page, kInputMap, 10, 0, 0, step.button);
        EXPECT_EQ(page->GetBirthday(), step.to) << "month button " << step.button;
    }
}

TEST_F(ProfileTest, KindChoiceDrawsANewFaceOnlyWhenItChanges)
{
    Click(*page, kInputMap, 4);
    EXPECT_EQ(std::vector<int32_t>(page->GetParts(), page->GetParts() + 5),
              (std::vector<int32_t>{1, 2, 6, 0, 3}));
    Click(*page, kInputMap, 5);
    EXPECT_EQ(page->GetKindChoice(), 1);
    EXPECT_NE(std::vector<int32_t>(page->GetParts(), page->GetParts() + 5),
              (std::vector<int32_t>{1, 2, 6, 0, 3}));
    ui.draws.clear();
    page->Draw();
    EXPECT_EQ(DrawsOf("MNU_12_i0.txt").size(), 1u);
    EXPECT_TRUE(DrawsOf("MNU_12_n0.txt").empty());
}

TEST_F(ProfileTest, FaceViewStepsPartsWithinTheirVariantsAndOkWritesTheCharacter)
{
    Click(*page, kInputMap, 6 + 2); // type 2
    while (page->GetBirthday() != 301) Click(*page, kInputMap, 10);
    while (page->GetBirthday() != 321) Click(*page, kInputMap, 11);
    Click(*page, kInputMap, 13);
    ASSERT_TRUE(page->IsFaceView());
    const int ox = sample::kFaceViewX, oy = sample::kFaceViewY;
    for (int i = 0; i < 12; ++i) Click(*page, kFaceMap, 6 + 0, ox, oy); // part 0 up to variant 10
    for (int i = 0; i < 12; ++i) Click(*page, kFaceMap, 6 + 2, ox, oy); // part 2 up to variant 8
    for (int i = 0; i < 5; ++i) Click(*page, kFaceMap, 1 + 1, ox, oy);  // part 1 down to 0
    EXPECT_EQ(page->GetParts()[0], 9);
    EXPECT_EQ(page->GetParts()[2], 7);
    EXPECT_EQ(page->GetParts()[1], 0);
    const auto [hx, hy] = sample::RegionCentre(kFaceMap, 6 + 3);
    Frame(*page, hx + ox, hy + oy);
    EXPECT_EQ(page->GetHoveredPart(), 8);
    ui.draws.clear();
    page->Draw();
    EXPECT_EQ(DrawsOf("MNU_12_7.txt"), std::vector<std::string>{"1 473,351 1x1 FFFFFFFF"});
    // Part numbers: "10" at 421, a single digit at 421 + 12.
    EXPECT_EQ(DrawsOf("MNU_12_9.txt")[0], "1 421,167 1x1 FFFFFFFF");
    EXPECT_EQ(DrawsOf("MNU_12_9.txt")[2], "1 433,229 1x1 FFFFFFFF");

    ui.sounds.clear();
    EXPECT_EQ(Click(*page, kFaceMap, 11, ox, oy), 1);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8001.wav"});
    const C_Character& c = *world.GetPartyMember(-1);
    EXPECT_STREQ(c.familyName, "1P");
    EXPECT_STREQ(c.givenName, "1P");
    EXPECT_STREQ(c.thirdName, "1P");
    EXPECT_STREQ(c.fullName, "1P1P");
    EXPECT_EQ(c.kind, 1);
    EXPECT_EQ(c.type, 2);
    EXPECT_EQ(c.birthday, 321);
    EXPECT_EQ(c.starSign, 0);
    EXPECT_EQ(std::vector<int32_t>(c.stats, c.stats + 6), (std::vector<int32_t>{13, 6, 6, 6, 5, 7}));
    EXPECT_EQ(std::vector<int32_t>(c.looks, c.looks + 5),
              std::vector<int32_t>(page->GetParts(), page->GetParts() + 5));
}

TEST_F(ProfileTest, BackReturnsToTheNameView)
{
    Click(*page, kInputMap, 13);
    ASSERT_TRUE(page->IsFaceView());
    ui.sounds.clear();
    Click(*page, kFaceMap, 12, sample::kFaceViewX, sample::kFaceViewY);
    EXPECT_FALSE(page->IsFaceView());
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8002.wav"});
}

class BonusTest : public MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        MakeParty({0});
        C_Character& c = *world.GetPartyMember(0);
        for (int i = 0; i < 6; ++i) c.stats[i] = 5 + i;
        bonus = std::make_unique<C_MenuOfBonus>();
        bonus->Reset();
    }
    std::unique_ptr<C_MenuOfBonus> bonus;
};

TEST_F(BonusTest, RefusesWithPointsLeftAndChangesNothing)
{
    Click(*bonus, kBonusMap, 7);
    ui.sounds.clear();
    EXPECT_EQ(Click(*bonus, kBonusMap, 14), 0);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8005.wav"});
    EXPECT_TRUE(bonus->IsBoxOpen());
    EXPECT_EQ(world.GetPartyMember(0)->stats[0], 5);
}

TEST_F(BonusTest, TakingBackAnEmptyStatGivesNoPoint)
{
    ui.sounds.clear();
    Click(*bonus, kBonusMap, 1);
    EXPECT_EQ(bonus->GetPointsLeft(), 9);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8007.wav"});
    Click(*bonus, kBonusMap, 8);
    Click(*bonus, kBonusMap, 2);
    EXPECT_EQ(bonus->GetBonus(1), 0);
    EXPECT_EQ(bonus->GetPointsLeft(), 9);
}

TEST_F(BonusTest, AllNinePointsOnOneStatAndOkAddsThem)
{
    for (int i = 0; i < 11; ++i) Click(*bonus, kBonusMap, 7 + 3);
    EXPECT_EQ(bonus->GetBonus(3), 9);
    EXPECT_EQ(bonus->GetPointsLeft(), 0);
    ui.draws.clear();
    bonus->Draw();
    EXPECT_EQ(DrawsOf("MNU_13_1.txt"), std::vector<std::string>{"8 356,277 1x1 FFFFFFFF"});
    // Base 8 at (173, 280), the bonus 9 at (283, 280), points left 0 at (410, 435).
    const std::vector<std::string> digits = DrawsOf("MNU_13_2.txt");
    EXPECT_EQ(digits[6], "8 173,280 1x1 FFFFFFFF");
    EXPECT_EQ(digits[7], "9 283,280 1x1 FFFFFFFF");
    EXPECT_EQ(digits.back(), "0 410,435 1x1 FFFFFFFF");
    EXPECT_EQ(Click(*bonus, kBonusMap, 14), -1);
    EXPECT_EQ(world.GetPartyMember(0)->stats[3], 8 + 9);
    EXPECT_EQ(world.GetPartyMember(0)->stats[2], 7);
}

using RivalTest = MenuTest;

TEST_F(RivalTest, PicksNoMoreThanWantedAndOkNeedsThemAll)
{
    C_MenuOfRival page;
    page.SetMaxPicks(1);
    ui.sounds.clear();
    Click(page, kRivalMap, 6);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8005.wav"});
    ASSERT_TRUE(page.IsBoxOpen());
    ui.draws.clear();
    page.Draw();
    EXPECT_NE(std::find_if(ui.draws.begin(), ui.draws.end(),
                           [](const std::string& d) { return d.rfind("textbox pick them all", 0) == 0; }),
              ui.draws.end());
    Frame(page, 461, 380, 3); // the box's OK
    EXPECT_FALSE(page.IsBoxOpen());

    Click(page, kRivalMap, 1);
    Click(page, kRivalMap, 3);
    EXPECT_TRUE(page.IsPicked(0));
    EXPECT_FALSE(page.IsPicked(2));
    EXPECT_TRUE(page.IsWithinMax());
    Click(page, kRivalMap, 1);
    Click(page, kRivalMap, 3);
    EXPECT_TRUE(page.IsPicked(2));
    ui.draws.clear();
    page.Draw();
    EXPECT_EQ(DrawsOf("MNU_14_2.txt"), std::vector<std::string>{"0 368,142 1x1 FFFFFFFF"});
    EXPECT_EQ(Click(page, kRivalMap, 6), -1);
}

class OrderTest : public MenuTest
{
protected:
    std::vector<int> Turns(const C_MenuOfOrder& page, int n)
    {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(page.GetTurn(i));
        return out;
    }
    std::vector<int> Colours(const C_MenuOfOrder& page)
    {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i) out.push_back(page.GetColour(i));
        return out;
    }
    void PickColour(C_MenuOfOrder& page, int member, int button)
    {
        Click(page, kRowMap, member + 1);
        Click(page, kColourMap, button, sample::kPopUpX + 145 * member, sample::kPopUpY);
    }
};

TEST_F(OrderTest, ShufflesTurnsThenColoursOverTheParty)
{
    const struct
    {
        int n;
        std::vector<int> turns, colours;
    } cases[] = {
        {2, {1, 0}, {0, 1, 2, 3}},
        {3, {2, 0, 1}, {1, 2, 0, 3}},
        {4, {1, 3, 2, 0}, {1, 2, 0, 3}},
    };
    for (const auto& c : cases) {
        world.party.clear();
        for (int i = 0; i < c.n; ++i) world.party.push_back({0, 2001 + i, 0, 0, 0, 0});
        C_MenuOfOrder page;
        plat::Srand(1);
        page.Prepare();
        EXPECT_EQ(Turns(page, c.n), c.turns) << c.n;
        EXPECT_EQ(Colours(page), c.colours) << c.n;
    }
}

TEST_F(OrderTest, ColoursSwapWithTheirHolderAndOnlyRealMembersChoose)
{
    MakeParty({0, 0, 3});
    C_MenuOfOrder page;
    plat::Srand(1);
    page.Prepare(); // colours 1, 2, 0 and the spare 3
    ui.sounds.clear();
    PickColour(page, 0, 1); // button 1 is colour 3, held by nobody in the party
    EXPECT_EQ(Colours(page), (std::vector<int>{3, 2, 0, 1}));
    EXPECT_EQ(ui.sounds, (std::vector<std::string>{"8007.wav", "8003.wav"}));
    EXPECT_FALSE(page.IsChoosing());
    PickColour(page, 1, 2); // button 2 is colour 1, now held by the spare entry
    EXPECT_EQ(Colours(page), (std::vector<int>{3, 1, 0, 2}));
    PickColour(page, 1, 2); // now its own colour: no change, the pop-up closes
    EXPECT_EQ(Colours(page), (std::vector<int>{3, 1, 0, 2}));
    EXPECT_FALSE(page.IsChoosing());

    ui.sounds.clear();
    Click(page, kRowMap, 4);
    EXPECT_FALSE(page.IsChoosing());
    EXPECT_TRUE(ui.sounds.empty());

    ui.draws.clear();
    page.Draw();
    // The computer player shows its portrait (profile 3), the humans their faces and names.
    EXPECT_EQ(DrawsOf("MNU_15_5.txt"), std::vector<std::string>{"2 401,115 1x1 FFFFFFFF"});
    EXPECT_EQ(DrawsOf("MNU_20_n0.txt").size() + DrawsOf("MNU_20_i0.txt").size(), 2u);
    EXPECT_EQ(Click(page, kRowMap, 5), -1);
}

} // namespace
