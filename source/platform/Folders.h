#pragma once
// The folders the game reads and writes, named in this one place.
//
// The data folder holds the game's data and is only ever read. The player's folder holds what the
// game writes for the player: the saves folder, the photo album, the settings the player changes,
// the console's log and what later screens keep for the player. Nothing else in the game builds a
// path of either folder: it asks for DataPath() or PlayerPath().
#include <string>

namespace plat {

// Names both folders (absolute paths, no trailing slash). Until it is called, both are "." (the
// working folder), as a game started in its own writable folder has them.
void SetFolders(const std::string& dataFolder, const std::string& playerFolder);

const std::string& DataFolder();
const std::string& PlayerFolder();

// NAME ("Saves/Save0001.sav", "photo.dat"...) inside the data folder or the player's folder.
std::string DataPath(const std::string& name);
std::string PlayerPath(const std::string& name);

// The sample world installed with the game (its share/quorvane/sampleworld beside the program's
// own bin folder), or empty when the program runs from a build tree.
std::string InstalledWorldFolder();

// Where a screenshot of the player's goes: "$XDG_PICTURES_DIR/Quorvane" when the player has a
// pictures folder, else the player's folder.
std::string PicturesFolder();

} // namespace plat
