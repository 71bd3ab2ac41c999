#include "world/KeptKeys.h"

#include "engine/AudioManager.h"
#include "packages/AsciiCase.h"
#include "world/GameWorld.h"
#include "world/RecordText.h"

#include <climits>

namespace {

// In 64 bits: a value read from the file may be anywhere in the 32-bit range.
int64_t TenthsOfVolume(int64_t volume)
{
    return (volume + 5) / 10;
}
int64_t TextSpeedOfLevel(int64_t level)
{
    return 10 - level;
}
int64_t Same(int64_t v)
{
    return v;
}

int TimesTen(int32_t x)
{
    const long long y = static_cast<long long>(x) * 10;
    return static_cast<int>(y > INT32_MAX ? INT32_MAX : y < INT32_MIN ? INT32_MIN : y);
}

// What the file's own keys do: the volumes in tenths, the text speed in hundredths of a second per
// character over 0.05, the walk speed in tenths of a factor over 0.5.
void ApplyLastSavePos(C_GameWorld& w, int32_t v)
{
    w.lastSavePos = v;
}
// The value held is what the part took: the audio manager ignores a volume outside 0-100, the
// walk setting is taken only in 1-10, the font drawer takes any level.
void HoldVolume(C_GameWorld& w, int S_KeptValues::*value, int volume)
{
    if (volume >= 0 && volume <= static_cast<int>(C_AudioManager::kMaxVolume)) w.kept.Hold(value, volume);
}
void ApplyMusicTenths(C_GameWorld& w, int32_t v)
{
    if (!w.p_SettingsLink) return;
    w.p_SettingsLink->SetMusicVolume(TimesTen(v));
    HoldVolume(w, &S_KeptValues::musicVolume, TimesTen(v));
}
void ApplySoundTenths(C_GameWorld& w, int32_t v)
{
    if (!w.p_SettingsLink) return;
    w.p_SettingsLink->SetSoundVolume(TimesTen(v));
    HoldVolume(w, &S_KeptValues::soundVolume, TimesTen(v));
}
void ApplyTextSpeed(C_GameWorld& w, int32_t v)
{
    if (w.p_SettingsLink) w.p_SettingsLink->SetTextSpeed(static_cast<float>(v) * 0.01f + 0.05f);
}
void ApplyWalkSpeed(C_GameWorld& w, int32_t v)
{
    if (w.p_SettingsLink) w.p_SettingsLink->SetWalkSpeedFactor(static_cast<float>(v) * 0.1f + 0.5f);
}
void ApplyAutoAdvance(C_GameWorld& w, int32_t v)
{
    w.autoAdvance = v != 0;
}
void ApplyWaitForReader(C_GameWorld& w, int32_t v)
{
    w.waitForReader = v != 0;
}
// The keys this program adds hold what the file's own cannot: the live volumes, the adjust page's
// levels.
void ApplyMusicVolume(C_GameWorld& w, int32_t v)
{
    if (!w.p_SettingsLink) return;
    w.p_SettingsLink->SetMusicVolume(v);
    HoldVolume(w, &S_KeptValues::musicVolume, v);
}
void ApplySoundVolume(C_GameWorld& w, int32_t v)
{
    if (!w.p_SettingsLink) return;
    w.p_SettingsLink->SetSoundVolume(v);
    HoldVolume(w, &S_KeptValues::soundVolume, v);
}
void ApplyTextSpeedLevel(C_GameWorld& w, int32_t v)
{
    if (!w.p_SettingsLink) return;
    w.p_SettingsLink->SetTextSpeedLevel(v);
    w.kept.Hold(&S_KeptValues::textSpeedLevel, v);
}
void ApplyWalkSpeedLevel(C_GameWorld& w, int32_t v)
{
    if (!w.p_SettingsLink) return;
    w.p_SettingsLink->SetWalkSpeedSetting(v);
    if (v >= 1 && v <= 10) w.kept.Hold(&S_KeptValues::walkSpeedSetting, v);
}

constexpr const char* kScalingWords[] = {"sharp", "smooth"};

using G = E_KeptGroup;
using V = S_KeptValues;

// clang-format off
constexpr S_KeptKey kKeys[] = {
    // name             group        value                  range               encode          partner        partner's value   apply
    {"LastSavePos",    G::kSettings, &V::lastSavePos,      INT32_MIN, INT32_MAX, Same,           nullptr,       nullptr,          ApplyLastSavePos},
    {"MusicVolumn",    G::kSettings, &V::musicVolume,      0, 100,              TenthsOfVolume, nullptr,       nullptr,          ApplyMusicTenths},
    {"MusicVolume",    G::kSettings, &V::musicVolume,      0, 100,              Same,           "MusicVolumn", TenthsOfVolume,   ApplyMusicVolume},
    {"SoundVolumn",    G::kSettings, &V::soundVolume,      0, 100,              TenthsOfVolume, nullptr,       nullptr,          ApplySoundTenths},
    {"SoundVolume",    G::kSettings, &V::soundVolume,      0, 100,              Same,           "SoundVolumn", TenthsOfVolume,   ApplySoundVolume},
    {"TextSpeed",      G::kSettings, &V::textSpeedLevel,   1, 10,               TextSpeedOfLevel, nullptr,     nullptr,          ApplyTextSpeed},
    {"TextSpeedLevel", G::kSettings, &V::textSpeedLevel,   1, 10,               Same,           "TextSpeed",   TextSpeedOfLevel, ApplyTextSpeedLevel},
    {"WalkSpeed",      G::kSettings, &V::walkSpeedSetting, 1, 10,               Same,           nullptr,       nullptr,          ApplyWalkSpeed},
    {"WalkSpeedLevel", G::kSettings, &V::walkSpeedSetting, 1, 10,               Same,           "WalkSpeed",   Same,             ApplyWalkSpeedLevel},
    {"AutoAdvance",    G::kPace,     &V::autoAdvance,      0, 1,                Same,           nullptr,       nullptr,          ApplyAutoAdvance},
    {"WaitForReader",  G::kPace,     &V::waitForReader,    0, 1,                Same,           nullptr,       nullptr,          ApplyWaitForReader},
    {"Fullscreen",     G::kWindow,   &V::fullscreen,       0, 1,                Same,           nullptr,       nullptr,          nullptr},
    {"WindowWidth",    G::kWindow,   &V::windowWidth,      1, 16384,            Same},
    {"WindowHeight",   G::kWindow,   &V::windowHeight,     1, 16384,            Same},
    {"Scaling",        G::kWindow,   &V::scaling,          0, 1,                Same,           nullptr,       nullptr,          nullptr, kScalingWords},
    {"WholeSteps",     G::kWindow,   &V::wholeSteps,       0, 1,                Same},
};
// clang-format on

} // namespace

std::span<const S_KeptKey> KeptKeys()
{
    return kKeys;
}

const S_KeptKey* FindKeptKey(std::string_view name)
{
    for (const S_KeptKey& key : kKeys)
        if (AsciiEqualNoCase(name, key.name)) return &key;
    return nullptr;
}
