// The factories of the in-game state's screens: each hands the menu screen what its mode gives it,
// seen through the pop-up's own draws and answers.
#include "menus/InGameFixture.h"

#include "board/ScenarioScreens.h"
#include "menus/MenuOfMain.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class ScenarioScreensTest : public InGameTest
{
protected:
    // A press and a release at (x, y).
    int PressAt(C_ScenarioPopup& popup, int x, int y)
    {
        const int r = Frame(popup, x, y, 3);
        Frame(popup, x, y, 1);
        return r;
    }
};

TEST_F(ScenarioScreensTest, TheMainPanelIsTheOnePanelAndTakesTheRollKey)
{
    const std::unique_ptr<C_MainPanel> panel = MakeMainPanelScreen();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(C_MenuOfMain::GetInstance(), panel.get());
    EXPECT_FALSE(panel->IsRollRequested());
    Key(*panel, 57); // space: the roll button
    EXPECT_TRUE(panel->IsRollRequested());
}

TEST_F(ScenarioScreensTest, TheRouletteSpinsTheCardsOfTheCurrentPlayersSpot)
{
    world.currentSlot = 1;
    world.party[1].row = 4;
    world.party[1].column = 7;
    auto spot = std::make_unique<C_MapEvent>();
    spot->cell = 4 * 60 + 7;
    spot->cards[3] = 1005;
    world.AddMapEvent(std::move(spot));
    const std::unique_ptr<C_ScenarioPopup> roulette = MakeCardRouletteScreen();
    for (int i = 1; i <= 40; ++i) {
        ui.gameSeconds = 0.06 * i;
        EXPECT_EQ(Frame(*roulette, 400, 300), 0);
    }
    ui.gameSeconds = 3.0;
    EXPECT_EQ(Frame(*roulette, 400, 300, 3), 1005);

    // The first player stands on no spot: nothing to spin.
    world.currentSlot = 0;
    EXPECT_EQ(MakeCardRouletteScreen()->Update(), -1);
}

TEST_F(ScenarioScreensTest, TheDiscardScreenOffersItsCardInTheLastCell)
{
    const int cards[10] = {1001, 1002, 1003, 1005, 1007, 1017, 1026, 1030, 1001, 1002};
    for (int s = 0; s < 10; ++s) Member(0).inventory[0][s] = cards[s];
    const std::unique_ptr<C_ScenarioPopup> discard = MakeDiscardScreen(1026);
    ui.draws.clear();
    discard->Draw();
    // The ten carried cards, then card 1026 in cell 10.
    EXPECT_EQ(DrawsOf("MNU_2_i1.txt"),
              (std::vector<std::string>{
                  "0 191,237 1x1 FFFFFFFF", "1 331,237 1x1 FFFFFFFF", "2 471,237 1x1 FFFFFFFF",
                  "4 191,287 1x1 FFFFFFFF", "6 331,287 1x1 FFFFFFFF", "16 471,287 1x1 FFFFFFFF",
                  "25 191,337 1x1 FFFFFFFF", "29 331,337 1x1 FFFFFFFF", "0 471,337 1x1 FFFFFFFF",
                  "1 191,387 1x1 FFFFFFFF", "25 331,387 1x1 FFFFFFFF"}));
    // Dropping the third card closes up the page and puts the offer at its end.
    PressAt(*discard, 471 + 70, 237 + 25);
    EXPECT_EQ(Answer(*discard, true), 1);
    const int after[10] = {1001, 1002, 1005, 1007, 1017, 1026, 1030, 1001, 1002, 1026};
    for (int s = 0; s < 10; ++s) EXPECT_EQ(Member(0).inventory[0][s], after[s]) << s;
}

TEST_F(ScenarioScreensTest, ThePickListsTheGivenSlotsInTheirOrder)
{
    const char* names[4] = {"Ann", "Bea", "Cid", "Dot"};
    for (int s = 0; s < 4; ++s) std::strcpy(Member(s).fullName, names[s]);
    // Two candidates, the last slot first: two boxes side by side.
    const int32_t two[3] = {3, -1, 1};
    const std::unique_ptr<C_ScenarioPopup> pick = MakeCharacterPickScreen(two);
    ui.draws.clear();
    pick->Draw();
    std::vector<std::string> shown;
    for (const std::string& d : ui.draws)
        if (d.rfind("string ", 0) == 0) shown.push_back(d.substr(0, d.find(" h")));
    EXPECT_EQ(shown, (std::vector<std::string>{"string Dot 261,201", "string Bea 449,201"}));
    EXPECT_EQ(PressAt(*pick, 231 + 93, 171 + 50), 4);

    // A single candidate is taken at once.
    const int32_t one[3] = {-1, 2, -1};
    EXPECT_EQ(MakeCharacterPickScreen(one)->Update(), 3);
}

TEST_F(ScenarioScreensTest, TheDateChoiceHasItsBackButton)
{
    Member(0).affections[1] = 5;
    const std::unique_ptr<C_ScenarioPopup> date = MakeDateChoiceScreen();
    Frame(*date, 10, 10);
    ui.draws.clear();
    date->Draw();
    EXPECT_EQ(DrawsOf("MNU_10_6.txt"), std::vector<std::string>{"0 0,0 1x1 FFFFFFFF"});
    ui.sounds.clear();
    const auto [x, y] = sample::RegionCentre(sample::kPartnerMap, 7);
    EXPECT_EQ(PressAt(*date, x, y + sample::kDateOriginY), -1);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8002.wav"});
}

} // namespace
