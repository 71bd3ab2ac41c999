// The settings file as the world loads and applies it: numbers past their parse, and the player
// names, in a world that has the four player characters and a full party. Every name field stays
// a terminated text of its size, and every value handed on is one the receiver can take. The records
// the game keeps of it, written out and read again, are the same records.
#include "FuzzTemp.h"
#include "world/GameWorld.h"
#include "world/SettingsFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

struct Settings : C_SettingsLink
{
    void SetMusicVolume(int) override {}
    void SetSoundVolume(int) override {}
    void SetTextSpeed(float s) override
    {
        if (!std::isfinite(s)) __builtin_trap();
    }
    void SetWalkSpeedFactor(float f) override
    {
        if (!std::isfinite(f)) __builtin_trap();
    }
    void SetTextSpeedLevel(int) override {}
    void SetWalkSpeedSetting(int) override {}
};

bool Terminated(const char* field, size_t size)
{
    return std::memchr(field, 0, size) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Settings settings;
    C_GameWorld world;
    world.p_SettingsLink = &settings;
    for (int n = 1; n <= 4; ++n) {
        world.AddCharacter(std::make_unique<C_Character>(("200" + std::to_string(n) + " name").c_str()));
        C_PartySlot slot;
        slot.character = 2000 + n;
        world.party.push_back(slot);
    }
    FuzzWrite(FuzzDir() + "/Tevrin.ini", data, size);
    world.folder = FuzzDir();
    if (world.LoadSettings() != 1) __builtin_trap(); // the file is there
    for (int n = 1; n <= 4; ++n) {
        const C_Character* c = world.FindCharacter(2000 + n);
        if (!c || !Terminated(c->familyName, sizeof c->familyName) ||
            !Terminated(c->givenName, sizeof c->givenName) ||
            !Terminated(c->thirdName, sizeof c->thirdName) || !Terminated(c->fullName, sizeof c->fullName))
            __builtin_trap();
    }
    for (const C_PartySlot& slot : world.party)
        if (slot.controller < 0 || slot.controller > 4) __builtin_trap();
    C_SettingsFile& kept = C_SettingsFile::Get();
    kept.Set("MusicVolume", "73");
    const std::vector<uint8_t> written = kept.Bytes();
    kept.Clear();
    kept.Take(written.data(), written.size());
    if (kept.Bytes() != written || kept.Find("musicvolume") != std::optional<std::string>("73"))
        __builtin_trap();
    kept.Clear();
    return 0;
}
