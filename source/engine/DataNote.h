#pragma once
// A note about the game's data (a file missing, damaged or unreadable that the game goes on
// without): a console line, and the same line on stderr, so that a player who never opens the
// console still learns why something is missing. The text is CP950; ids in it are written as the
// file stores them.
#include <string>

void NoteData(const std::string& line);
