#pragma once
// The port's own words (boxes, marks, notes and messages that are not the game's text table), kept
// in the message catalogs of po/ with the English as their key. Two doors:
//   GameWord: for the game's screens, drawn with the game's font: Traditional Chinese in CP950,
//             whatever the locale (the zh_TW catalog is built into the program).
//   PlayerWord: for the terminal, the system's boxes and the log: UTF-8 in the player's language
//             (LANGUAGE, LC_ALL, LC_MESSAGES, LANG through gettext), the English without a catalog.
// Both take a literal: po/quorvane.pot is extracted from their calls.
#include <initializer_list>
#include <string>
#include <string_view>

namespace plat {

std::string GameWord(const char* english);
std::string PlayerWord(const char* english);

// TEXT with each "%s" replaced by the next of VALUES, in order; a translation may not reorder them.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace plat
