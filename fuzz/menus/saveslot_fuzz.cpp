// The preview of a save slot read from arbitrary bytes: it must never read past them, and the
// name it keeps always ends within its field.
#include "menus/SaveSlotInfo.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    C_SaveSlotInfo info;
    ParseSaveSlotInfo(data, size, info);
    if (strnlen(info.name, sizeof info.name) >= sizeof info.name) std::abort();
    return 0;
}
