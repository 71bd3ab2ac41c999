#pragma once
// The folders the game reads and writes, named in this one place.
//
// The data folder holds the game's data and is only ever read. The player's folder holds what the
// game writes for the player: the saves folder, the photo album, the settings the player changes,
// the console's log and what later screens keep for the player. Nothing else in the game builds a
// path of the player's folder: it asks for PlayerPath().
//
// At start the game enters its data folder (it becomes the working folder), so every data file is
// named relative to it, as the game has always named them, and the data folder is "."; the player's
// folder is "." as well when it is the data folder, else an absolute path.
#include "platform/OwnedCopy.h"

#include <functional>
#include <string>
#include <vector>

namespace plat {

// Names both folders (no trailing slash). Until it is called, both are "." (the working folder), as
// a game started in its own writable folder has them.
void SetFolders(const std::string& dataFolder, const std::string& playerFolder);

const std::string& DataFolder();
const std::string& PlayerFolder();
// True when the player's files lie in the data folder (the game started in its own writable folder).
bool PlayerFolderIsDataFolder();

// NAME ("Saves/Save0001.sav", "photo.dat"...) inside the player's folder.
std::string PlayerPath(const std::string& name);

// The sample world installed with the game (its share/quorvane/sampleworld beside the program's
// own bin folder), or empty when the program runs from a build tree.
std::string InstalledWorldFolder();

// Where a screenshot of the player's goes: "$XDG_PICTURES_DIR/Quorvane" when the player has a
// pictures folder, else the player's folder.
std::string PicturesFolder();

// ---- working out both folders at start ----

// What FOLDER lacks of the files the game cannot start without, the picture archive's "orv.hst"
// and "orv.dat" (names in any letter case): empty when it holds both, else a reason such as
// "orv.hst is missing" or "there is no such folder".
std::string WhatFolderLacks(const std::string& folder);

// What the choice of the folders looks at (paths UTF-8, as the system gives them).
struct FolderRequest
{
    std::string dataOption;     // --data DIR (empty: not given); relative to the working folder
    std::string saveOption;     // --save-dir DIR (empty: not given)
    std::string workingFolder;  // absolute
    std::string installedWorld; // InstalledWorldFolder() (empty: none)
    std::string xdgDataHome;    // $XDG_DATA_HOME (ignored unless absolute, as the XDG rules say)
    std::string home;           // the player's home folder
    // Whether the player may write into a folder; unset: the system's own answer (access(2)).
    std::function<bool(const std::string&)> mayWrite;
};

// The folders chosen.
struct FolderChoice
{
    std::string data;   // the data folder, canonical; empty when no folder looked in holds the data
    std::string player; // the player's folder, absolute; equal to `data` when it is the data folder
    // The player's folder is $XDG_DATA_HOME/quorvane/NAME: when it is new, the data folder's saves,
    // album and settings file are copied into it. It may end up NAME-2 and on (EnterFolders).
    bool ownedCopy = false;
    std::string failure; // why there is no data folder (UTF-8, several lines): each folder looked in
};

// The rules: the data folder is --data's, else the working folder when it holds the game's data,
// else the installed sample world. The player's folder is --save-dir's, else the data folder when
// the player may write there (never the installed sample world), else
// $XDG_DATA_HOME/quorvane/NAME (XDG_DATA_HOME by default ~/.local/share), NAME told apart per data
// folder (PlayerFolderName).
FolderChoice ChooseFolders(const FolderRequest& request);

// The request as this process sees it: its working folder, the installed world, the environment.
FolderRequest RequestOfThisProcess(const std::string& dataOption, const std::string& saveOption);

// NAME below $XDG_DATA_HOME/quorvane for the data folder DATA (canonical): its readable base name
// and the first 16 hex digits of the SHA-256 of its whole path, so that two copies of the game never
// mix their saves.
std::string PlayerFolderName(const std::string& data);

// The NAME earlier versions gave (a 32-bit code of the path): such a folder is taken over once.
std::string OldPlayerFolderName(const std::string& data);

// Makes the player's folder when it is missing, enters the data folder and names both folders.
// For an owned copy (below $XDG_DATA_HOME/quorvane) the folder taken is the one whose record names
// DATA (NAME, or NAME-2 and on past folders made for other paths), else the one earlier versions
// named for it (renamed to the new name), else a new one holding what the game would load of the
// data folder's saves folder, "photo.dat" and "Tevrin.ini" (CAPS: the loaders' caps); leftovers of
// copies cut short are removed first. A player's folder that cannot be made does not stop the start:
// PlayerFolderIsMissing() then tells, and nothing of the player's can be written. False with *why
// (UTF-8) only when the data folder cannot be entered.
bool EnterFolders(const FolderChoice& choice, const PlayersFileCaps& caps, std::string* why);

// Whether this start found no player's folder and could make none; why (the system's reason of the
// step that failed, "Permission denied"). PlayerFolder() still names the folder it would have been.
bool PlayerFolderIsMissing();
const std::string& WhyPlayerFolderIsMissing();

// What the once-only copy of this start left out (UTF-8 lines: the file and why), for the console.
const std::vector<std::string>& FolderNotes();

// For a start that fails: removes the folders and files EnterFolders made (the new player's folder
// and the folders above it), each only as long as it is the one made and, for a folder, empty.
void TakeBackFoldersMadeNow();

} // namespace plat
