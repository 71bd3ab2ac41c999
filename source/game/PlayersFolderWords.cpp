/*
 * Looks up the player's wording of one sentence and fills its two %s: the folder first, then the
 * reason.
 */
#include "game/PlayersFolderWords.h"

#include "platform/Words.h"

std::string NoPlayersFolderText(const std::string& folder, const std::string& reason)
{
    return plat::Fill(plat::PlayerWord("Saves, settings and the photo album cannot be kept this time: the "
                                       "player's folder %s cannot be made (%s)."),
                      {folder, reason});
}
