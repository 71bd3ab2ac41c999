#pragma once
// The four input state codes every key and mouse button is read as. Callers compare against these
// names; the values stay fixed all the same, since the tests' fake input gives them as numbers.
#include <cstdint>

inline constexpr int kInputHeld = 0;     // down at the last poll and at this one
inline constexpr int kInputUp = 1;       // up at both
inline constexpr int kInputReleased = 2; // down at the last poll, up now
inline constexpr int kInputPressed = 3;  // up at the last poll, down now

// The code of one key or button from its byte in the previous and in the current state
// (non-zero means down).
inline int InputStateCode(uint8_t previous, uint8_t current)
{
    if (current) return previous ? kInputHeld : kInputPressed;
    return previous ? kInputReleased : kInputUp;
}
