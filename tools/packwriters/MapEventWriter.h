#pragma once
// The writer of the map events' pack "Events1.dat": one text entry a place, named by the place's
// code, in the "[key] value" lines (CR LF) the game parses.
#include <string>
#include <utility>
#include <vector>

namespace qvtools {

struct MapEventWord
{
    int event = 0;
    bool atStart = false; // written "N:1": the event's flag is raised when the board starts
};

struct MapEventDef
{
    int spot = 1;  // 0 date-menu spot, 5 card spot, any other a place
    int music = 0; // "%04d.mp3"; 0 none
    std::vector<int> cards;
    std::vector<int> store;
    std::vector<MapEventWord> lists[13]; // list 0 arrivals, 1-6 dates for kind 0, 7-12 for kind 1
};

std::string MapEventText(const MapEventDef& def);

// (code, definition) pairs. Returns an empty text, or why the pack was not written.
std::string WriteMapEventPack(const std::string& path,
                              const std::vector<std::pair<std::string, MapEventDef>>& events);

} // namespace qvtools
