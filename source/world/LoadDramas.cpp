#include "packages/CmbLnkPack.h"
#include "platform/Paths.h"
#include "world/GameWorld.h"

void C_GameWorld::LoadDramas()
{
    C_CmbLnkPack pack;
    const std::string path = plat::ResolvePath(folder + "/Flags.dat");
    if (!pack.Load(path)) {
        if (pack.Reason() != "cannot be opened") AddNote("Flags.dat: " + pack.Reason() + ", no scripts");
        return;
    }
    for (int32_t i = 0; i < pack.Count(); ++i) {
        const uint8_t* entry = pack.GetEntryData(i);
        const int32_t size = pack.GetEntrySize(i);
        if (!entry || size < 1) continue;
        const std::string damage = C_Drama::CheckEntry(entry, static_cast<size_t>(size));
        if (!damage.empty()) {
            AddNote("Flags.dat: entry " + std::to_string(i) + ": " + damage + ", left out");
            continue;
        }
        AddDrama(std::make_unique<C_Drama>(entry, static_cast<size_t>(size)));
    }
    pack.Free();
}
