// The screens the game installs for the in-game state: each factory gives its menu screen.
#include "Ui/FakeUiBackend.h"

#include "board/ScenarioScreens.h"
#include "game/GameParts.h"

#include "Ui/MouseCursor.h"
#include "world/GameWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(ScenarioScreensTest, TheFactoriesGiveTheMenuScreens)
{
    FakeUiBackend ui;
    C_GameWorld world;
    C_ScenarioScreens& screens = GameScenarioScreens();
    const int32_t slots[3] = {1, -1, -1};
    EXPECT_NE(screens.MakeMainPanelScreen(), nullptr);
    // No map event here: the roulette closes at once without a card.
    EXPECT_EQ(screens.MakeCardRouletteScreen()->Update(), -1);
    EXPECT_EQ(screens.MakeDiscardScreen(1001)->Update(), 0);
    // A single candidate is taken at once.
    EXPECT_EQ(screens.MakeCharacterPickScreen(slots)->Update(), 2);
    EXPECT_EQ(screens.MakeDateChoiceScreen()->Update(), 0);
    delete C_MouseCursor::PeekInstance();
}

} // namespace
