#pragma once
// The world's game rules that the board and the in-game state call: the map events read from the
// event list, the day's advance, entering a cell's event, a mini-game's result, a booked date.
// They belong to the world's rules, which land on their own; until then each does the least the
// board needs, as said below, and becomes a plain call of the world's rule when it exists.
#include <string>

class C_GameWorld;

namespace boardrules {

// The world's map event of `code` at `cell`. For now a bare event on its cell: the definition of
// the code (its event lists, shop, cards) comes with the map events.
void AddMapEvent(C_GameWorld& world, int cell, const std::string& code);
// After the last player's turn: the first schedule entry of today raises its event flag (and
// switches to the scripts when the event is not 0); the day counter grows by one.
void AdvanceDay(C_GameWorld& world);
// The current member has reached the map event of `cell`. For now nothing happens.
void EnterMapEvent(C_GameWorld& world, int cell);
// After a mini-game, whose result is in variable 20 of the current member. For now nothing more.
void ApplyMiniGameResult(C_GameWorld& world, int game);
// Books the current member's date with partner 0-5 at date place 0-12.
void MakeAppointment(C_GameWorld& world, int partner, int place);

} // namespace boardrules
