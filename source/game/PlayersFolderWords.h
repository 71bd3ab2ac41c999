#pragma once
// Words of this program's own about the player's folder (UTF-8, in the player's language).
#include <string>

// The player is told at start that nothing of theirs is kept this time: FOLDER could not be made
// for REASON (the system's words, "Permission denied").
std::string NoPlayersFolderText(const std::string& folder, const std::string& reason);
