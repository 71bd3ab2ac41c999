#pragma once
// The keys the game reads, by DirectInput scan code (PC set-1 codes, 0x80 added for the extended
// keys): the index into the key state that every key read takes.

inline constexpr int kKeyEscape = 1;
inline constexpr int kKey1 = 2; // the digit row's 1; the digits 2 to 9 follow it
inline constexpr int kKeyQ = 16;
inline constexpr int kKeyW = 17;
inline constexpr int kKeyU = 22;
inline constexpr int kKeyO = 24;
inline constexpr int kKeyP = 25;
inline constexpr int kKeyEnter = 28;
inline constexpr int kKeyLeftControl = 29;
inline constexpr int kKeyA = 30;
inline constexpr int kKeyS = 31;
inline constexpr int kKeyD = 32;
inline constexpr int kKeyF = 33;
inline constexpr int kKeyG = 34;
inline constexpr int kKeyLeftShift = 42;
inline constexpr int kKeyZ = 44;
inline constexpr int kKeyX = 45;
inline constexpr int kKeyC = 46;
inline constexpr int kKeyComma = 51;
inline constexpr int kKeyPeriod = 52;
inline constexpr int kKeySlash = 53;
inline constexpr int kKeyRightShift = 54;
inline constexpr int kKeyLeftAlt = 56;
inline constexpr int kKeySpace = 57;
inline constexpr int kKeyF1 = 59;
inline constexpr int kKeyF2 = 60;
inline constexpr int kKeyF3 = 61;
inline constexpr int kKeypad7 = 71;
inline constexpr int kKeypad9 = 73;
inline constexpr int kKeypad1 = 79;
inline constexpr int kKeypad3 = 81;
inline constexpr int kKeyRightControl = 157;
inline constexpr int kKeyHome = 199;
inline constexpr int kKeyUp = 200;
inline constexpr int kKeyPageUp = 201;
inline constexpr int kKeyLeft = 203;
inline constexpr int kKeyRight = 205;
inline constexpr int kKeyEnd = 207;
inline constexpr int kKeyDown = 208;
inline constexpr int kKeyPageDown = 209;
inline constexpr int kKeyDelete = 211;

// Codes no keyboard sends: what a controller's buttons hold for the screens that answer a
// controller apart from the keys (C_PadLayout::Standard()).
inline constexpr int kKeyPadYes = 0xF0;      // A: a box's yes or OK
inline constexpr int kKeyPadNo = 0xF1;       // B: a box's no or cancel
inline constexpr int kKeyPadBack = 0xF2;     // B on a walk: the step back (the walk's own layout)
inline constexpr int kKeyPadPrevPage = 0xF3; // the left shoulder on a screen of pages (Menus())
inline constexpr int kKeyPadNextPage = 0xF4; // the right shoulder there
