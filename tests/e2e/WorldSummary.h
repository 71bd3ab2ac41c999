#pragma once
// A readable summary of a world for comparing runs: the day, each party slot's character, money,
// stats, affections, items and cell, and a digest of every flag.
#include <cstdint>
#include <string>

class C_GameWorld;

// Where the summary took the slots' cells from: the board while one exists, else the board part of
// the last save loaded, else the cell each party slot keeps.
std::string DescribeWorld(C_GameWorld& world);

// FNV-1a (64 bits) of the global flags, the script lock word and every character's id and flags.
uint64_t FlagDigest(const C_GameWorld& world);
