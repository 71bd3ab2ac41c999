// The settings file as the world loads and applies it: numbers past their parse, and the player
// names, in a world that has the four player characters and a full party. Every name field stays
// a terminated text of its size, and every value handed on is one the receiver can take. The records
// the game keeps of it, written out and read again, are the same records.
#include "FuzzTemp.h"
#include "world/GameWorld.h"
#include "world/SettingsFile.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

// Take as a plain scan over the records held, the rule written out: the keyed file must hold the same.
std::vector<std::string> TakenPlainly(const uint8_t* data, size_t size)
{
    const auto keyOf = [](const std::string& r) {
        const size_t e = r.find('=');
        return e == std::string::npos ? std::string() : r.substr(0, e);
    };
    const auto same = [](const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    std::vector<std::string> held;
    for (size_t at = 0; at < size;) {
        size_t end = at;
        while (end < size && data[end] != 0) ++end;
        std::string record(reinterpret_cast<const char*>(data) + at, end - at);
        at = end + 1;
        const std::string key = keyOf(record);
        bool placed = false;
        for (auto it = held.rbegin(); it != held.rend() && !placed; ++it) {
            const std::string k = keyOf(*it);
            if (key.empty() ? *it == record : !k.empty() && same(k, key)) {
                *it = record;
                placed = true;
            }
        }
        if (!placed) held.push_back(record);
    }
    return held;
}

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
    // The window's keys read from any records: a size is whole and within the window's range.
    const plat::WindowChoice choice = world.kept.WindowChoice(std::nullopt);
    if ((choice.width == 0) != (choice.height == 0) || choice.width < 0 || choice.width > 16384 ||
        choice.height < 0 || choice.height > 16384)
        __builtin_trap();
    C_SettingsFile& kept = world.kept.File();
    if (size <= 4096) {
        std::vector<uint8_t> plain;
        for (const std::string& r : TakenPlainly(data, size)) {
            plain.insert(plain.end(), r.begin(), r.end());
            plain.push_back(0);
        }
        if (kept.Bytes() != plain) __builtin_trap();
    }
    kept.Set("MusicVolume", "73");
    const std::vector<uint8_t> written = kept.Bytes();
    kept.Clear();
    kept.Take(written.data(), written.size());
    if (kept.Bytes() != written || kept.Find("musicvolume") != std::optional<std::string>("73"))
        __builtin_trap();
    kept.Clear();
    return 0;
}
