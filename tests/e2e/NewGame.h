#pragma once
// qvplay's --new-game: a play-through started as the new-game setup starts one at its end, without
// the videos, the title or the setup pages.
#include <string>
#include <vector>

class C_GameWorld;

struct NewGamePlayers
{
    std::vector<bool> computer; // one entry a slot, 2 to 4
    int year = 1;               // 1-3
};

// PLAYERS is one letter a slot, "h" or "c", 2 to 4 letters, optionally ":YEAR" (1-3). False with
// `why` set when it is not.
bool ParseNewGamePlayers(const std::string& text, NewGamePlayers& out, std::string& why);

// Builds the party: slots in order take the characters 2001-2004 and the colours 0-3; humans the
// profile page's defaults (names of the slot's digit and "P", kind 1, type 0, born 1 January, a
// random face), computers in order the opponents 1-4 of the computer page; then the starting day of
// the year of play and the new game's reset.
void StartNewGame(C_GameWorld& world, const NewGamePlayers& players);
