#pragma once
// Small helpers shared by many parts of the game.
#include <cstddef>
#include <string>

// The one-byte mask of the scrambled texts of the record files. No byte of ASCII or Big5 text equals
// it, so no scrambled text byte becomes NUL. The writers in tools/ include this header for it.
inline constexpr unsigned char kScrambleMask = 0xFF;

// A random integer from min(a, b) to max(a, b), both included, from the game's generator.
int RandomInt(int a, int b);

// The integer value of the text with the C library's atoi rules (leading blanks, an optional sign,
// digits; 0 when there are none); values beyond the int range are clamped.
int StringToInt(const std::string& text);
// The wide text of a CP950 text.
std::wstring StringToWide(const std::string& text);
std::string CopyString(const std::string& text);
// Decimal text, "-" before negative numbers.
std::string IntToString(const int& value);
// Text as the C format "%f" gives it (six decimals).
std::string DoubleToString(const double& value);

// Scrambles or unscrambles a NUL-terminated text in place (the same call does both); stops at the
// first NUL, which stays.
void ScrambleText(char* text);
// The same for the `length` bytes at `text`, which hold no NUL.
void ScrambleText(char* text, size_t length);
// Writes the `length` bytes at `from`, which hold no NUL, scrambled or unscrambled to `to`.
void ScrambleText(char* to, const char* from, size_t length);

// Takes one line off a NUL-terminated text in memory: `text` is the buffer's start plus `offset`.
// Returns the line (its newline replaced by NUL; a carriage return before it stays) and moves
// `offset` past it, or returns null when no text is left.
char* ReadLineFromBuffer(char* text, int& offset);
