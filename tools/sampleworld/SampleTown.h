#pragma once
// The places of the sample world's town map, shared by the writers that must agree on them: the
// board's event list (data/mapinfo/EventsData.bin: cell and code), the map-event definitions of
// Events1.dat (one entry per code), the map itself (every place on a walkable cell of the road
// network), the mini-map and the stage's pictures of the places.
//
// The destinations (the roulette's 18 spots) and the 13 date places sit on the cells the game's own
// tables fix; card spots and date-menu spots are free to place.
#include <cstddef>

namespace sampletown {

enum SpotKind
{
    kDateMenu = 0, // opens the date choice
    kPlace = 1,    // an ordinary place with its event lists
    kCardSpot = 5, // the card roulette
};

// The places by name, in the order of kPlaces (a place's index there).
enum PlaceName
{
    kCityHall,
    kCafe,
    kFunfair,
    kLibrary,
    kMuseum,
    kCinema,
    kGym,
    kShrine,
    kBeach,
    kPark,
    kSchool,
    kShoppingStreet,
    kHospital,
    kStation,
    kHill,
    kHarbour,
    kGarden,
    kAquarium,
    kRestaurant,
    kCardHouse,
    kLuckyStall,
    kDateSquare,
    kFountain,
};

struct Place
{
    PlaceName place;
    int row;
    int column;
    const char* code; // the Events1.dat entry name, a decimal number
    const char* name; // UTF-8; written as Big5
    SpotKind kind;
    int destination; // 0-17 when it is a roulette destination, else -1
    int datePlace;   // 0-12 when it is a date place, else -1
};

inline constexpr Place kPlaces[] = {
    {kCityHall, 46, 31, "10", "市政廳", kPlace, 0, -1},
    {kCafe, 64, 36, "11", "咖啡廳", kPlace, 1, 9},
    {kFunfair, 74, 43, "12", "遊樂園", kPlace, 2, 11},
    {kLibrary, 72, 12, "13", "圖書館", kPlace, 3, 1},
    {kMuseum, 62, 11, "14", "美術館", kPlace, 4, 8},
    {kCinema, 76, 38, "15", "電影院", kPlace, 5, 10},
    {kGym, 44, 46, "16", "體育館", kPlace, 6, 7},
    {kShrine, 22, 29, "17", "神社", kPlace, 7, 12},
    {kBeach, 30, 37, "18", "海灘", kPlace, 8, 5},
    {kPark, 34, 23, "19", "公園", kPlace, 9, 4},
    {kSchool, 46, 17, "20", "學校", kPlace, 10, 0},
    {kShoppingStreet, 89, 31, "21", "商店街", kPlace, 11, 3},
    {kHospital, 62, 27, "22", "醫院", kPlace, 12, -1},
    {kStation, 46, 9, "23", "車站", kPlace, 13, -1},
    {kHill, 19, 33, "24", "山丘", kPlace, 14, -1},
    {kHarbour, 90, 21, "25", "港口", kPlace, 15, -1},
    {kGarden, 62, 49, "26", "花園", kPlace, 16, -1},
    {kAquarium, 92, 42, "27", "水族館", kPlace, 17, 6},
    {kRestaurant, 77, 29, "28", "餐廳", kPlace, -1, 2},
    {kCardHouse, 56, 30, "50", "卡片屋", kCardSpot, -1, -1},
    {kLuckyStall, 82, 24, "51", "幸運亭", kCardSpot, -1, -1},
    {kDateSquare, 40, 30, "60", "約會廣場", kDateMenu, -1, -1},
    {kFountain, 68, 22, "61", "噴水池", kDateMenu, -1, -1},
};

inline constexpr size_t kPlaceCount = sizeof kPlaces / sizeof kPlaces[0];

constexpr bool InNameOrder()
{
    for (size_t i = 0; i < kPlaceCount; ++i)
        if (kPlaces[i].place != static_cast<PlaceName>(i)) return false;
    return true;
}
static_assert(InNameOrder() && kPlaceCount == kFountain + 1, "kPlaces stands in the order of PlaceName");

// A place's code as a number: its stage background's number and its cell's value on the board.
constexpr int CodeNumber(const Place& place)
{
    int n = 0;
    for (const char* c = place.code; *c; ++c) n = n * 10 + (*c - '0');
    return n;
}
constexpr int CodeOf(PlaceName place)
{
    return CodeNumber(kPlaces[place]);
}

// The place of date place `index` (0-12), as the date choice and its messages number them.
inline constexpr int kDatePlaceCount = 13;
constexpr const Place& DatePlace(int index)
{
    for (const Place& place : kPlaces)
        if (place.datePlace == index) return place;
    return kPlaces[0];
}
constexpr bool EveryDatePlaceOnce()
{
    for (int d = 0; d < kDatePlaceCount; ++d) {
        int found = 0;
        for (const Place& place : kPlaces) found += place.datePlace == d;
        if (found != 1) return false;
    }
    return true;
}
static_assert(EveryDatePlaceOnce(), "each date place is one place of the town");

// The town's streets: every road stop that is neither a place nor a stall carries the street
// event of its district (Events1.dat entry "70" to "75"). A district is one sixth of the town and
// the haunt of one partner (0-5: 1001 + p for a player of kind 0, 1007 + p for kind 1), whom a
// player meets on its streets and whose liking the streets train. Partner 4, whom every player has
// met at the start, haunts both the middle of the town, where the players start, and the south,
// where most of the roulette's destinations lie; partner 1 has no streets of its own.
struct District
{
    const char* code;
    const char* name; // UTF-8
    int partner;
};

inline constexpr District kDistricts[6] = {
    {"70", "北區街道", 3}, {"71", "西區街道", 2}, {"72", "東北街道", 0},
    {"73", "中央街道", 4}, {"74", "東區街道", 5}, {"75", "南區街道", 4},
};

// The district of a cell of the town, 0-5, by its diagonal coordinates (SampleTownMap.cpp).
int DistrictOf(int row, int column);

// Stalls at the crossings of the roads, except those near the start (the first rounds' town stays
// as it was): card stalls, clothes stalls and gift stalls in turn. A stall's code is also its
// cell's value, by which a computer player shops there: 1 a card shop, 2 an outfit shop, 14 a gift
// shop ("014" reads as 14 and is not the art museum's entry "14", which is a gift shop as well).
inline constexpr const char* kStallCodes[3] = {"1", "2", "014"};

} // namespace sampletown
