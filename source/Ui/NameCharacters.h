#pragma once
// The characters the on-screen keyboard offers for Chinese names (CP950, one double-byte
// character a string, each in the game's two faces): the common family names, and the characters
// given names are most often written with (none of the family names repeated).
#include <span>

std::span<const char* const> NameFamilyCharacters();
std::span<const char* const> NameGivenCharacters();
