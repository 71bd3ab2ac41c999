#pragma once
// The definition of one item: a card, a gift or an outfit.
#include <cstdint>
#include <string>

class C_ByteReader;
class C_GameWorld;

class C_Item
{
public:
    // The inventory page of the outfits.
    static constexpr int kOutfitPage = 3;

    // With a line: its blank-separated words fill id, name, page, price, text, value, the six
    // bonuses and the three bag fields in that order; a missing word leaves the field at 0.
    explicit C_Item(const char* line = nullptr);

    // Reads one item.dat record and unscrambles its texts. Returns an empty text on success, else
    // why the record was refused (the record is then incomplete and must not be used). A text
    // longer than its field is cut to fit and reported in `note`.
    std::string Read(C_ByteReader& file, std::string* note = nullptr);

    // Applies the item's effect on the party slot `target` of `world`, its current member being the
    // user (the game rules). Returns 1.
    int Apply(C_GameWorld& world, int target);

    int32_t id = 0;
    char name[16] = {};
    char text[128] = {};
    int32_t page = 0; // 1-3: the inventory page (1 cards, 2 gifts, kOutfitPage outfits)
    int32_t price = 0;
    int32_t value = 0;
    int32_t bonuses[6] = {};
    int32_t targetKind = 0; // 2: needs a target player
    int32_t bagKind = 0;    // 5: the bag does not let the player use it
    int32_t unused = 0;
};
