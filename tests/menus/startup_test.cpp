// The new-game setup as a whole: its pages in order and the party it writes.
#include "MenuFixture.h"

#include "engine/Error.h"
#include "menus/MenuOfOrder.h"
#include "menus/MenuOfPlayers.h"
#include "menus/MenuOfProfile.h"
#include "menus/MenuOfRival.h"
#include "menus/StateOfStartUp.h"

#include "engine/Random.h"

namespace {

// Drives the whole new-game setup through simulated clicks and typed text, then checks the world
// it leaves behind. The helpers walk the pages in order: page 0 fixes the players and the year,
// pages 1 and 2 repeat for each human, page 3 picks computer opponents and page 4 sets the turn
// order. Party slot n is tied to character 2001 + n until that last page reorders the slots. A
// last fixture checks how overlong candidate names are cut.
class StartUpTest : public MenuTest
{
protected:
    // Page 0 with the regions given, then OK.
    void Players(C_StateOfStartUp& setup, std::initializer_list<int> regions)
    {
        for (int r : regions) Click(setup, kPlayersMap, r);
        Click(setup, kPlayersMap, 12);
    }
    // One human's profile (its name typed) and nine points on stat 0.
    void Human(C_StateOfStartUp& setup, const std::string& family)
    {
        // A fatal assertion in a helper returns from the helper only, so the tests check the page
        // again after calling it.
        ASSERT_EQ(setup.GetPage(), 1);
        Click(setup, kInputMap, 1);
        // Each frame delivers one typed string, so two backspaces need two frames before the new
        // name goes in.
        for (int i = 0; i < 2; ++i) {
            host.typed = "\b";
            Frame(setup, 0, 0);
        }
        host.typed = family;
        Frame(setup, 0, 0);
        Click(setup, kInputMap, 13);
        Click(setup, kFaceMap, 11, sample::kFaceViewX, sample::kFaceViewY);
        ASSERT_EQ(setup.GetPage(), 2);
        for (int i = 0; i < 9; ++i) Click(setup, kBonusMap, 7);
        Click(setup, kBonusMap, 14);
    }
};

TEST_F(StartUpTest, StartsItsMusicAndHidesTheLoadingFrame)
{
    {
        C_StateOfStartUp setup;
        EXPECT_EQ(host.calls,
                  (std::vector<std::string>{"hide loading", "load music 1001.mp3 loop", "play 1001.mp3"}));
        EXPECT_EQ(setup.GetPage(), 0);
        // Emptied here so that the list checked after the block holds only what the destructor
        // calls.
        host.calls.clear();
    }
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stop 1001.mp3", "unload 1001.mp3"}));
}

TEST_F(StartUpTest, AFailingDialogModeIsAnError)
{
    // Must be set before construction, because the constructor itself is what throws.
    host.dialogResult = -5;
    try {
        C_StateOfStartUp setup;
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.GetMessage(), "InitDevice(): SetDialogBoxMode Failure");
        EXPECT_EQ(e.GetFile(), "StateOfStartUp");
        EXPECT_EQ(e.GetLine(), 47);
        EXPECT_EQ(e.GetResult(), -5);
    }
}

TEST_F(StartUpTest, TwoHumansAndAComputerMakeTheParty)
{
    C_StateOfStartUp setup;
    Players(setup, {2, 5}); // the second year, two humans, one computer
    EXPECT_EQ(world.GetPartySize(), 3);
    EXPECT_EQ(world.party[2].controller, 1);
    Human(setup, "A");
    ASSERT_EQ(setup.GetPage(), 1);
    EXPECT_STREQ(setup.Profile().GetField(1), "2P");
    Human(setup, "\xA4\xA4");
    ASSERT_EQ(setup.GetPage(), 3);
    // The region is the candidate's number plus one, here 3.
    Click(setup, kRivalMap, 1 + 2); // candidate 2
    Click(setup, kRivalMap, 6);
    ASSERT_EQ(setup.GetPage(), 4);

    const C_Character& computer = *world.FindCharacter(2003);
    EXPECT_STREQ(computer.fullName, "Computer2");
    EXPECT_STREQ(computer.thirdName, "Third2");
    EXPECT_STREQ(computer.familyName, "F2");
    EXPECT_STREQ(computer.givenName, "G2");
    EXPECT_EQ(computer.kind, 0);
    EXPECT_EQ(computer.birthday, 1225);
    EXPECT_EQ(computer.type, 3);
    EXPECT_EQ(computer.looks[0], 7);
    EXPECT_EQ(std::vector<int32_t>(computer.stats, computer.stats + 6),
              (std::vector<int32_t>{6, 5, 5, 18, 7, 12}));
    EXPECT_EQ(world.FindCharacter(2001)->stats[0], 6 + 9); // born on 1 January, and the nine points
    EXPECT_STREQ(world.FindCharacter(2001)->familyName, "A");
    EXPECT_STREQ(world.FindCharacter(2002)->fullName, "\xA4\xA4"
                                                      "2P");

    // The order page was prepared when it was reached; the party is reordered by it at OK.
    std::vector<int> turn, colour;
    // Read before OK, so the checks below hold for whatever order and colours the page has
    // prepared.
    for (int i = 0; i < 3; ++i) {
        turn.push_back(setup.Order().GetTurn(i));
        colour.push_back(setup.Order().GetColour(i));
    }
    host.calls.clear();
    Click(setup, kRowMap, 5);
    EXPECT_TRUE(host.Called("state 5"));
    // Region 2 on page 0 gives day 53; the four-human test clicks region 1 and gets day 1.
    EXPECT_EQ(world.day, 53);
    ASSERT_EQ(world.GetPartySize(), 3);
    for (int i = 0; i < 3; ++i) {
        // GetTurn(i) is the new index of the member who was in slot i. With turns 2, 0, 1,
        // character 2001 would be found in party[2], 2002 in party[0] and 2003 in party[1].
        const C_PartySlot& slot = world.party[static_cast<size_t>(turn[static_cast<size_t>(i)])];
        EXPECT_EQ(slot.character, 2001 + i);
        // A computer's controller is its candidate number plus one, so candidate 2 gives 3; a
        // human's is 0.
        EXPECT_EQ(slot.controller, i == 2 ? 3 : 0);
        EXPECT_EQ(slot.colour, colour[static_cast<size_t>(i)]);
    }
    // A refused request leaves the party as it is.
    const std::vector<C_PartySlot> after = world.party;
    host.calls.clear();
    // One more frame after OK must neither request the state again nor reorder the already
    // reordered party.
    Frame(setup, 0, 0);
    EXPECT_FALSE(host.Called("state 5"));
    EXPECT_EQ(world.party.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(world.party[i].character, after[i].character);
}

TEST_F(StartUpTest, PicksFillTheComputerSlotsInCandidateOrder)
{
    C_StateOfStartUp setup;
    Players(setup, {10}); // one human, two computers
    Human(setup, "B");
    ASSERT_EQ(setup.GetPage(), 3);
    // Picked in the order 3, 1, yet slot 1 must get candidate 1 and slot 2 candidate 3, giving
    // controllers 2 and 4.
    Click(setup, kRivalMap, 4); // candidate 3 first
    Click(setup, kRivalMap, 2); // then candidate 1
    Click(setup, kRivalMap, 6);
    EXPECT_EQ(world.party[1].controller, 2);
    EXPECT_EQ(world.party[2].controller, 4);
    EXPECT_STREQ(world.FindCharacter(2002)->fullName, "Computer1");
    EXPECT_STREQ(world.FindCharacter(2003)->fullName, "Computer3");
    EXPECT_EQ(world.FindCharacter(2003)->birthday, 916);
}

TEST_F(StartUpTest, FourHumansSkipTheOpponentPage)
{
    C_StateOfStartUp setup;
    Players(setup, {7, 1});
    // Each call expects page 1 again, so the setup must return there after every human but the
    // last, then go straight from page 2 to page 4.
    for (const char* name : {"A", "B", "C", "D"}) Human(setup, name);
    EXPECT_EQ(setup.GetPage(), 4);
    EXPECT_EQ(world.currentSlot, 0);
    Click(setup, kRowMap, 5);
    EXPECT_EQ(world.day, 1);
    for (const C_PartySlot& slot : world.party) EXPECT_EQ(slot.controller, 0);
}

// Candidate texts longer than their fields.
class CandidateNameTest : public MenuTest
{
protected:
    void SetUp() override
    {
        std::vector<qvtools::TextRecord> longer;
        // The old records 22 and 142 are dropped first, so each number occurs once in the table.
        for (const auto& t : texts)
            if (t.first != 22 && t.first != 142) longer.push_back(t);
        longer.push_back({22, std::string(14, '\xA4')}); // seven Big5 characters
        longer.push_back({142, std::string(6, '\xA4')}); // three
        // Replaced before the base set-up runs, so that it already works with the longer texts.
        texts = longer;
        MenuTest::SetUp();
    }
};

TEST_F(CandidateNameTest, AreCutToTheirFieldsAtAWholeCharacter)
{
    MakeParty({0, 1});
    // Writes candidate 0 into party slot 1, which is character 2002, without going through any
    // page.
    C_StateOfStartUp::WriteCandidate(0, 1);
    const C_Character& c = *world.FindCharacter(2002);
    // Big5 characters here take two bytes: 14 bytes are cut to 10 (five characters) and the family
    // name's 6 to 4 (two), so no lead byte is left without its second half.
    EXPECT_EQ(std::string(c.fullName), std::string(10, '\xA4'));
    EXPECT_EQ(std::string(c.familyName), std::string(4, '\xA4'));
    EXPECT_EQ(world.party[1].controller, 1);
}

} // namespace
