#pragma once
// A place on the board with its event lists. The world keeps them in one owned list; the map
// events' own behaviour is added with the board's events.
#include <cstdint>

class C_MapEvent
{
public:
    virtual ~C_MapEvent() = default;

    int32_t cell = 0; // row × 60 + column
    int32_t row = 0;
    int32_t column = 0;
};
