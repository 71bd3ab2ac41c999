// The save loader over any bytes: a file it refuses leaves the world exactly as it was, the slots'
// previews judge the file as the loader does, and a file it takes is saved again by the world into a
// file that loads.
#include "FuzzTemp.h"
#include "SaveFixture.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static C_GameWorld world;
    static const bool filled = (FillSaveParty(world), world.folder = FuzzDir(), true);
    (void)filled;
    const std::string path = FuzzDir() + "/input.sav";
    FuzzWrite(path, data, size);
    const std::string before = WorldSnapshot(world);
    const bool sound = world.CheckSaveFile(path).empty();
    const int loaded = world.Load(path);
    if (sound != (loaded == 1)) __builtin_trap();
    if (loaded != 1) {
        if (WorldSnapshot(world) != before) __builtin_trap();
        return 0;
    }
    const std::string again = FuzzDir() + "/again.sav";
    if (!world.SaveGameFile(again) || world.Load(again) != 1) __builtin_trap();
    return 0;
}
