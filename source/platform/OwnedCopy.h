#pragma once
// The once-only copy of the player's files of a data folder into a new player's folder, and the
// removal of what copies cut short left behind. Used by Folders.cpp; declared here for its tests.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace plat {

// The file in a player's folder below XDG_DATA_HOME that holds the data folder it was made for (its
// canonical path and a newline): a folder made for another path is never taken.
inline constexpr char kDataFolderRecordName[] = "data-folder";

// The largest file of each kind the game loads (the loaders' own caps): the copy takes no larger.
struct PlayersFileCaps
{
    uint64_t save = 0;
    uint64_t settings = 0;
    uint64_t album = 0;
};

// A file or folder a start made, known by its inode so that only that one is ever taken back.
struct MadeEntry
{
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    bool folder = false;
};

struct OwnedCopyResult
{
    bool made = false;              // PLAYER is there now, made by this copy
    bool raced = false;             // PLAYER was made meanwhile by someone else; this copy is gone
    int error = 0;                  // when neither: errno of the step that failed
    std::vector<std::string> notes; // one line (UTF-8) for each of the player's files left out
    std::vector<MadeEntry> entries; // what this copy made, in the order made (PLAYER first)
};

// Makes the player's folder PLAYER (its parent exists) for the data folder DATA, holding what the
// game would load of DATA's own player's files: the saves of its saves folder, "photo.dat" and
// "Tevrin.ini", each found in any letter case and written in the game's own spelling (a save named
// Save%04d.sav). Of two names that differ only in case the game's own spelling wins, else the
// byte-wise smallest. Only regular files within CAPS are taken; a link is not followed; a file that
// cannot be read is left out with a note and the rest is copied. RECORD is written into the file
// "data-folder". Made under the hidden name .NAME-XXXXXX (locked while it is filled) and renamed
// into place whole, so that a copy cut short never counts as made.
OwnedCopyResult MakeOwnedCopy(const std::string& data, const std::string& player, const std::string& record,
                              const PlayersFileCaps& caps);

// Whether NAME is the hidden name of a copy's staging folder: "." + a player's folder's name (its
// code of 16 or 8 hex digits, maybe a counter) + "-" + six letters or digits.
bool IsStagingName(const std::string& name);

// Removes from FOLDER the staging folders that copies cut short left: only folders of the staging
// name, last changed before SINCE and not locked by a copy in progress. Returns how many.
int RemoveStaleStagings(const std::string& folder, const timespec& since);

} // namespace plat
