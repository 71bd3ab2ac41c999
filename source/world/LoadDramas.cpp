#include "packages/CmbLnkPack.h"
#include "packages/LittleEndian.h"
#include "platform/Paths.h"
#include "world/GameWorld.h"

#include <filesystem>

void C_GameWorld::LoadDramas()
{
    C_CmbLnkPack pack;
    const std::string path = plat::ResolvePath(folder + "/Flags.dat");
    // A missing pack is silent like every missing record file; one that is there but cannot be
    // read, or holds no scripts, is noted.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    if (!pack.Load(path) || !pack.Reason().empty()) {
        AddNote("Flags.dat: " + pack.Reason() + ", no scripts");
        return;
    }
    for (int32_t i = 0; i < pack.Count(); ++i) {
        const uint8_t* entry = pack.GetEntryData(i);
        const int32_t size = pack.GetEntrySize(i);
        if (!entry || size < 1) continue;
        const std::string damage = C_Drama::CheckEntry(entry, static_cast<size_t>(size));
        if (!damage.empty()) {
            // The script's id as the entry stores it, when the entry is long enough to hold one.
            const std::string id =
                size >= 4 ? " (script " + std::to_string(static_cast<int32_t>(GetU32(entry))) + ")"
                          : std::string();
            AddNote("Flags.dat: entry " + std::to_string(i) + id + ": " + damage + ", left out");
            continue;
        }
        AddDrama(std::make_unique<C_Drama>(entry, static_cast<size_t>(size)));
    }
    pack.Free();
}
