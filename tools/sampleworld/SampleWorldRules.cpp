// The sample world's map events: one "Events1.dat" entry for each place of the town's table, with
// the events its arrivals and dates draw (scripts of scripts/rules.qvs), its music, its shop and,
// at the card spots, the ten cards of the roulette. The places' music is written here too.
#include "TemplateWriter.h"
#include "media/WaveWriter.h"
#include "packwriters/MapEventWriter.h"
#include "platform/MediaWriter.h"
#include "sampleworld/SampleTown.h"
#include "sampleworld/SampleWorld.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

using qvtools::MapEventDef;
using qvtools::MapEventWord;

// Script ids (scripts/rules.qvs): each ordinary place's arrival event is kArrival + its index in
// the town table; the places with a mini-game, a duel or a shop have a second arrival event; the
// date events are the same at every date place, one per partner and kind.
constexpr int kArrival = 400;
constexpr int kDateKind0 = 450; // partners 1001-1006
constexpr int kDateKind1 = 460; // partners 1007-1012

struct SecondEvent
{
    const char* code;
    int event;
};
// Quiz, compare, catch, spot the differences, find the items, the duel, and two shops.
constexpr SecondEvent kSecondEvents[] = {
    {"20", 430}, {"13", 431}, {"12", 432}, {"14", 433}, {"19", 434}, {"16", 435}, {"21", 440}, {"28", 441},
};

struct PlaceMusic
{
    const char* code;
    int music;
};
constexpr PlaceMusic kMusic[] = {{"10", 1101}, {"11", 1102}, {"12", 1103}, {"17", 1102}, {"18", 1101}};

const std::vector<int> kStores[] = {
    {2001, 2005, 2008, 2011, 2023},       // the shopping street: gifts
    {1001, 1002, 1027, 1028, 3103, 3208}, // the restaurant: a few cards and outfits
};

const std::vector<int> kCardSpotCards[] = {
    {1001, 1002, 1003, 1004, 1005, 1006, 1008, 1009, 1011, 1026},
    {1017, 1018, 1021, 1023, 1027, 1028, 1030, 1001, 1002, 1026},
};

MapEventDef PlaceDef(const sampletown::Place& place, int index, int& cardSpot)
{
    MapEventDef def;
    def.spot = place.kind;
    if (place.kind == sampletown::kCardSpot) {
        def.cards = kCardSpotCards[cardSpot++ % 2];
        return def;
    }
    if (place.kind == sampletown::kDateMenu) return def;
    def.lists[0].push_back({kArrival + index, true});
    for (const SecondEvent& s : kSecondEvents)
        if (std::strcmp(s.code, place.code) == 0) def.lists[0].push_back({s.event, true});
    for (const PlaceMusic& m : kMusic)
        if (std::strcmp(m.code, place.code) == 0) def.music = m.music;
    if (std::strcmp(place.code, "21") == 0) def.store = kStores[0];
    if (std::strcmp(place.code, "28") == 0) def.store = kStores[1];
    if (place.datePlace >= 0)
        for (int p = 0; p < 6; ++p) {
            def.lists[1 + p].push_back({kDateKind0 + p, true});
            def.lists[7 + p].push_back({kDateKind1 + p, true});
        }
    return def;
}

void WritePlaceMusic(const std::string& dir)
{
    for (int music : {1101, 1102, 1103}) {
        std::vector<int16_t> tune;
        for (int bar = 0; bar < 4; ++bar) {
            const double hz = 262.0 * (1.0 + 0.125 * (music - 1100)) * (bar % 2 ? 1.25 : 1.0);
            auto note = qvtools::SineSamples(44100 / 2, 44100, 2, hz, 5000);
            tune.insert(tune.end(), note.begin(), note.end());
        }
        const std::string path = dir + "/sounds/Music/" + std::to_string(music) + ".mp3";
        std::string error;
        qvtools::WriteBytes(path, {}); // makes the folders
        if (!plat::WriteMp3(path, tune, 44100, 2, 96, &error))
            throw std::runtime_error("sample world: " + path + ": " + error);
    }
}

} // namespace

void WriteSampleWorldRules(const std::string& dir)
{
    std::vector<std::pair<std::string, MapEventDef>> events;
    int cardSpot = 0;
    for (size_t i = 0; i < sampletown::kPlaceCount; ++i) {
        const sampletown::Place& place = sampletown::kPlaces[i];
        events.emplace_back(place.code, PlaceDef(place, static_cast<int>(i), cardSpot));
    }
    const std::string why = qvtools::WriteMapEventPack(dir + "/Events1.dat", events);
    if (!why.empty()) throw std::runtime_error("sample world: Events1.dat: " + why);
    WritePlaceMusic(dir);
}
