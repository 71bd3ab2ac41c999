#pragma once
// The player's screenshot (F12): the frame on the screen as an 800 x 600 PNG in the pictures folder.
#include <string>

namespace plat {

// Writes the last presented frame into PicturesFolder() (made when missing), named by the local
// date and time ("Quorvane 2026-12-16 20-45-03.png", a number added when that name is taken: an
// existing file is never written over). Returns the line that tells the player where it went, or
// why it could not be written.
std::string WriteScreenshot();

} // namespace plat
