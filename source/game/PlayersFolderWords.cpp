#include "game/PlayersFolderWords.h"

// CATALOG: the program's own words, to move into its message catalog.
std::string NoPlayersFolderText(const std::string& folder, const std::string& reason)
{
    return "Saves, settings and the photo album cannot be kept this time: the player's folder " + folder +
           " cannot be made (" + reason + ").";
}
