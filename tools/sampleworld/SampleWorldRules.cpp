// The sample world's map events: one "Events1.dat" entry for each place of the town's table, with
// the events its arrivals and dates draw (scripts of scripts/rules.qvs), its music, its shop and,
// at the card spots, the ten cards of the roulette; one for each district's streets and one for
// each kind of stall (scripts/streets.qvs). The places' music is written here too.
#include "TemplateWriter.h"
#include "media/WaveWriter.h"
#include "packwriters/MapEventWriter.h"
#include "platform/MediaWriter.h"
#include "sampleworld/SampleTown.h"
#include "sampleworld/SampleWorld.h"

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

using namespace sampletown;

struct SecondEvent
{
    PlaceName place;
    int event;
};
// Quiz, compare, catch, spot the differences, find the items, the duel, and two shops; then the
// stage events of scripts/year.qvs (hair salon, fortune teller, exam, gift counter, photo, game
// hall, meeting, hospital, market) and of scripts/subscreens.qvs (the roulette, the bonus points).
constexpr SecondEvent kSecondEvents[] = {
    {kSchool, 430},   {kLibrary, 431},        {kFunfair, 432},    {kMuseum, 433},         {kPark, 434},
    {kGym, 435},      {kShoppingStreet, 440}, {kRestaurant, 441}, {kShoppingStreet, 852}, {kShrine, 853},
    {kSchool, 854},   {kGarden, 855},         {kHill, 856},       {kFunfair, 857},        {kPark, 858},
    {kHospital, 859}, {kHarbour, 860},        {kStation, 350},    {kLibrary, 351},
};

struct PlaceMusic
{
    PlaceName place;
    int music;
};
constexpr PlaceMusic kMusic[] = {
    {kCityHall, 1101}, {kCafe, 1102}, {kFunfair, 1103}, {kShrine, 1102}, {kBeach, 1101},
};

struct PlaceStore
{
    PlaceName place;
    std::vector<int> items;
};
const PlaceStore kStores[] = {
    {kShoppingStreet, {2001, 2005, 2008, 2011, 2023}},   // gifts
    {kRestaurant, {1001, 1002, 1027, 1028, 3103, 3208}}, // a few cards and outfits
};

// The streets' events (scripts/streets.qvs) are the game's flags 8501-8599, raised for everybody
// by the market week (script 862, booked for the second day), so the first two rounds' streets
// are quiet. Each district has a meeting with its partner and a lesson in what that partner likes,
// drawn four and two times as often as each of the others, which happen in every district.
constexpr int kDistrictEvents = 8500; // + 10 x district + 1 (meeting) or 2 (lesson)
constexpr int kStreetEvents[] = {8571, 8572, 8573, 8574, 8575, 8576, 8577};
// The stalls' shops (sampletown::kStallCodes): the cards, the clothes and the gifts.
constexpr int kStallShops[3] = {8590, 8591, 8592};
const std::vector<int> kStallStores[3] = {
    {1001, 1002, 1003, 1004, 1005, 1006, 1008, 1009, 1010, 1024, 1026, 1027},
    {3103, 3104, 3110, 3208, 3209, 3210},
    {2001, 2005, 2008, 2011, 2013, 2019, 2023},
};
// The art museum's gift counter, the town's gift shop (its code is the gift shop's cell value).
const std::vector<int>& kMuseumStore = kStallStores[2];
constexpr int kMuseumShop = 442;

const std::vector<int> kCardSpotCards[] = {
    {1001, 1002, 1003, 1004, 1005, 1006, 1008, 1009, 1011, 1026},
    {1017, 1018, 1021, 1023, 1027, 1028, 1030, 1001, 1002, 1026},
};

MapEventDef PlaceDef(const Place& place, int& cardSpot)
{
    MapEventDef def;
    def.spot = place.kind;
    if (place.kind == kCardSpot) {
        def.cards = kCardSpotCards[cardSpot++ % 2];
        return def;
    }
    if (place.kind == kDateMenu) return def;
    def.lists[0].push_back({kArrival + place.place, true});
    for (const SecondEvent& s : kSecondEvents)
        if (s.place == place.place) def.lists[0].push_back({s.event, true});
    for (const PlaceMusic& m : kMusic)
        if (m.place == place.place) def.music = m.music;
    for (const PlaceStore& s : kStores)
        if (s.place == place.place) def.store = s.items;
    if (place.place == kMuseum) {
        def.store = kMuseumStore;
        def.lists[0].push_back({kMuseumShop, true});
    }
    if (place.datePlace >= 0)
        for (int p = 0; p < 6; ++p) {
            def.lists[1 + p].push_back({kDateKind0 + p, true});
            def.lists[7 + p].push_back({kDateKind1 + p, true});
        }
    return def;
}

MapEventDef DistrictDef(int district)
{
    MapEventDef def;
    const int own = kDistrictEvents + 10 * district;
    def.lists[0] = {{own + 1}, {own + 1}, {own + 1}, {own + 1}, {own + 2}, {own + 2}};
    for (int e : kStreetEvents) def.lists[0].push_back({e});
    return def;
}

MapEventDef StallDef(int kind)
{
    MapEventDef def;
    def.store = kStallStores[kind];
    def.lists[0].push_back({kStallShops[kind]});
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
    for (const Place& place : kPlaces) events.emplace_back(place.code, PlaceDef(place, cardSpot));
    for (int d = 0; d < 6; ++d) events.emplace_back(kDistricts[d].code, DistrictDef(d));
    for (int k = 0; k < 3; ++k) events.emplace_back(kStallCodes[k], StallDef(k));
    const std::string why = qvtools::WriteMapEventPack(dir + "/Events1.dat", events);
    if (!why.empty()) throw std::runtime_error("sample world: Events1.dat: " + why);
    WritePlaceMusic(dir);
}
