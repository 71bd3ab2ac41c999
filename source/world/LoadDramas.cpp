#include "packages/CmbLnkPack.h"
#include "packages/LittleEndian.h"
#include "platform/Paths.h"
#include "world/GameWorld.h"

void C_GameWorld::LoadDramas()
{
    C_CmbLnkPack pack;
    // The name is looked for without regard to case only when it is not there as spelled.
    const std::string spelled = folder + "/Flags.dat";
    int32_t loaded = pack.Load(spelled);
    if (!loaded && pack.Missing()) loaded = pack.Load(plat::ResolvePath(spelled));
    // A missing pack, one that cannot be read and one that holds no scripts are each noted.
    if (!loaded && pack.Missing()) {
        AddNote("Flags.dat: missing, no scripts");
        return;
    }
    if (!loaded || !pack.Reason().empty()) {
        AddNote("Flags.dat: " + pack.Reason() + ", no scripts");
        return;
    }
    dramas.reserve(dramas.size() + static_cast<size_t>(pack.Count()));
    // The scripts keep their entries in the pack's bytes, which live as long as one of them does.
    const std::shared_ptr<const uint8_t[]> bytes = pack.SharedData();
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
        AddDrama(std::make_unique<C_Drama>(bytes, entry, static_cast<size_t>(size)));
    }
    pack.Free();
}
