#pragma once
// The player's screenshot (F12): the frame on the screen as an 800 x 600 PNG in the pictures folder.
#include <string>

namespace plat {

// PicturesFolder() (platform/Folders.h), and in *NOTE what stopped the user's folders file from
// being read (empty when nothing did).
std::string PicturesFolder(std::string* note);

// Writes the last presented frame into PicturesFolder() (made when missing), named by the local
// date and time ("Quorvane 2026-12-16 20-45-03.png", a number added when that name is taken: an
// existing file is never written over). Returns the line that tells the player where it went, or
// why it could not be written, in the game's own text (CP950).
std::string WriteScreenshot();

} // namespace plat
