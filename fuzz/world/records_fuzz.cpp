// One fuzz target per record reader of the world, chosen at build time.
#include "engine/Utility.h"
#include "world/RecordFiles.h"

#include <cstddef>
#include <cstdint>

// The first QV_FUZZ_ macro defined picks the reader; with none, the input goes unread. Neither
// records nor notes are checked afterwards, so a run fails by crashing or hanging, not by a wrong
// result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    C_Notes notes;
#if defined(QV_FUZZ_ITEMS)
    std::vector<std::unique_ptr<C_Item>> items;
    ReadItemRecords(data, size, items, notes);
#elif defined(QV_FUZZ_NPC)
    std::vector<std::unique_ptr<C_Character>> characters;
    ReadNpcRecords(data, size, characters, notes);
#elif defined(QV_FUZZ_NAMES)
    C_TextRecords names;
    ReadNameRecords(data, size, names, notes);
#elif defined(QV_FUZZ_TEXTS)
    C_TextTable texts;
    ReadTextRecords(data, size, texts, notes);
    texts.Find(0);
#elif defined(QV_FUZZ_SETTINGS)
    std::vector<std::pair<std::string, std::string>> records;
    ReadSettingsRecords(data, size, records, notes);
    // Values come from the input, so the number conversion meets arbitrary text too.
    for (const auto& [key, value] : records) StringToInt(value);
#endif
    return 0;
}
