#pragma once
// What the stage's sub-screens add to the menus' kit: the game clock, their sounds, the keys, the
// players as the board knows them (with the party's own answers while no board exists), the item
// grid of the gift and the shop.
#include "Ui/Colours.h"
#include "Ui/UiBackend.h"
#include "engine/InputState.h"
#include "engine/ScanCodes.h"
#include "stage/MenuKit.h"

#include <cstdint>

class C_GameWorld;
class C_PortraitDoll;
class C_StageLink;

namespace stagescreen {

using menu::Play;
using menu::Ui;
using menu::World;

// The stage the world knows (null when none).
C_StageLink* Stage();
// Seconds of game time now.
float Now();
// Loads a sound for the screen that plays it (the menu sounds are loaded by the title).
void LoadSound(const char* name);
// The left mouse button, or key `key`, in state `state` this frame (3 pressed, 2 released).
bool Mouse(int state);
bool Key(int key, int state);

// The number of players (the board's, else the party's), 0 to 4.
int PlayerCount();
// 0 for a human player, else its computer profile 1-4.
int AiProfile(int slot);
// The slot's portrait doll; null without a board.
C_PortraitDoll* Doll(int slot);

// The ten cells of an item page (2 columns, 5 rows of 140 x 50 from (150, 201)).
inline constexpr int kCells = 10;
// The cell under (x, y), -1 outside the grid.
int CellAt(int x, int y);
double CellX(int cell);
double CellY(int cell);
// The close button's area.
bool OverClose(int x, int y);
// Offers the controller's d-pad the first `filled` cells of the grid and the close button.
void OfferCellsAndClose(int filled);

} // namespace stagescreen
