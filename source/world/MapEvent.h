#pragma once
// A place on the board with what can happen there: the kind of spot, the music of an arrival, the
// cards of the card roulette, the goods of its shop and thirteen lists of events, one of which is
// drawn on arrival. Made from one text entry of "Events1.dat"; the world owns them.
#include <cstdint>
#include <string>
#include <vector>

class C_ByteReader;

class C_MapEvent
{
public:
    static constexpr int kLists = 13;
    static constexpr int kCards = 10;
    // Entries of an event list: the event number in the low 16 bits; this bit when the definition
    // made the event available from the start (":1").
    static constexpr int32_t kStartBit = 1 << 16;
    static constexpr int32_t kEventMask = 0xFFFF;
    // A definition holds at most this many bytes; a longer entry is cut.
    static constexpr size_t kMaxDefinition = 4095;

    enum SpotKind
    {
        kDateMenu = 0,
        kCardSpot = 5,
    };

    // Parses a definition: "[key] value" lines (see MapEvent.cpp). Null gives an empty event.
    explicit C_MapEvent(const char* text = nullptr);
    virtual ~C_MapEvent() = default;

    // Draws an event of list r (r + 6 for a member of kind 1 when r > 0) among those whose flags are
    // set, with the game's generator; 0 when none can be drawn.
    int PickEvent(int r);

    // The state word of a save's event chunk. False when the data ended first.
    bool LoadState(C_ByteReader& file, int version);

    // The index of a definition key (case-insensitive) in the key table, -1 when none.
    static int FindKey(const std::string& key);

    int32_t cell = 0; // row × 60 + column
    int32_t row = 0;
    int32_t column = 0;
    int32_t music = 0; // played as "%04d.mp3" when a human arrives; 0 none
    int32_t spotKind = 0;
    int32_t computerSkip = 0; // 1: computer players ignore the place
    int32_t state = 0;
    std::vector<int32_t> lists[kLists];
    std::vector<int32_t> store;
    int32_t cards[kCards] = {};

private:
    void ParseLine(const std::string& line);
    void AddEvents(std::vector<int32_t>& list, std::string value);
};
