// The script loader: an entry is checked, made into a script (cut to fit when damaged), searched,
// and run once in a world.
#include "FuzzTemp.h"
#include "world/GameWorld.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static C_GameWorld world;
    // A script may record a photo: into the fuzzing folder, never the working folder.
    static const bool placed = (world.folder = FuzzDir(), true);
    (void)placed;
    const std::string damage = C_Drama::CheckEntry(data, size);
    C_Drama drama(data, size);
    for (int i = 0; i <= drama.StringCount(); ++i) {
        const char* s = drama.GetString(i);
        if (s && damage.empty() && i == drama.StringCount()) __builtin_trap();
    }
    if (drama.RecordCount() > 0) drama.GotoRecord(C_Drama::kLabelCommand, drama.RecordAt(0).a1, -1, -1);
    drama.Reset();
    drama.Run(world);
    return 0;
}
