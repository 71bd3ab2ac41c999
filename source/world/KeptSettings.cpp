/*
 * Carries the player's choices between the running game and the records of the settings file. Keep
 * sets one group's keys over the records, then either writes at once or marks the change pending
 * for Tick or Flush to write. WindowChoice comes before KeepWindowChoice, which compares against
 * the mode and values it left behind.
 */
#include "world/KeptSettings.h"

#include "engine/AudioManager.h"
#include "engine/Utility.h"
#include "packages/AsciiCase.h"
#include "world/RecordText.h"

#include "Ui/FontDrawer.h"

namespace {

// A window's size is one value in two keys: both in their ranges, or any size.
bool IsKeptSize(int width, int height)
{
    // Dereferenced unchecked: both names must stay rows of the key table.
    const S_KeptKey& w = *FindKeptKey("WindowWidth");
    const S_KeptKey& h = *FindKeptKey("WindowHeight");
    return width >= w.low && width <= w.high && height >= h.low && height <= h.high;
}

} // namespace

S_KeptValues C_KeptSettings::StartingValues()
{
    S_KeptValues v;
    v.musicVolume = static_cast<int>(C_AudioManager::kDefaultMusicVolume);
    v.soundVolume = static_cast<int>(C_AudioManager::kDefaultSoundVolume);
    v.textSpeedLevel = C_FontDrawer::kDefaultTextSpeedLevel;
    v.walkSpeedSetting = kDefaultWalkSpeedSetting;
    return v;
}

void C_KeptSettings::Clear()
{
    // Changes still pending are dropped here, so ReadSettingsFiles flushes first; the values
    // themselves stay.
    file.Clear();
    read = S_Read();
    pending = false;
}

bool C_KeptSettings::Keep(E_KeptGroup group, const S_KeptValues& changed, std::string* why)
{
    for (const S_KeptKey& key : KeptKeys()) {
        if (key.group != group) continue;
        const int v = values.*key.value = changed.*key.value;
        if (v < key.low || v > key.high) continue;
        // The range check above also keeps the index within the key's words.
        const int64_t held = key.encode(v);
        file.Set(key.name, key.words ? std::string(key.words[held]) : std::to_string(held));
    }
    lastChange = frame;
    // With a write at frame 100, a change at 110 waits (10 < 30) and Tick writes it at 140, unless
    // another change restarts the wait.
    if (!ticking || frame - lastWrite >= kSettleFrames) return WriteNow(why);
    pending = true;
    if (why) why->clear();
    return true;
}

bool C_KeptSettings::WriteNow(std::string* why)
{
    // Cleared before the outcome is known: a failed write is not tried again until the next
    // change.
    pending = false;
    lastWrite = frame;
    if (!file.IsHeldBack()) ++writes;
    return file.Write(why);
}

void C_KeptSettings::Tick()
{
    ticking = true;
    ++frame;
    if (!pending || frame - lastChange < kSettleFrames) return;
    std::string why;
    if (!WriteNow(&why) && teller) teller(why);
}

bool C_KeptSettings::Flush(std::string* why)
{
    if (!pending) {
        if (why) why->clear();
        return true;
    }
    return WriteNow(why);
}

plat::WindowChoice C_KeptSettings::WindowChoice(std::optional<bool> fullscreen)
{
    S_KeptValues fromFile;
    for (const S_KeptKey& key : KeptKeys()) {
        if (key.group != E_KeptGroup::kWindow) continue;
        const std::optional<std::string> text = file.Find(key.name);
        if (!text) continue;
        int& v = fromFile.*key.value;
        if (key.words) {
            v = 0;
            for (int i = key.low; i <= key.high; ++i)
                if (AsciiEqualNoCase(*text, key.words[i])) v = i;
        } else {
            v = StringToInt(*text);
            // A switch is on for any number but 0.
            if (key.low == 0 && key.high == 1) v = v != 0;
        }
    }
    // One bad side discards both: 800 by 0 becomes 0 by 0.
    if (!IsKeptSize(fromFile.windowWidth, fromFile.windowHeight))
        fromFile.windowWidth = fromFile.windowHeight = 0;
    for (const S_KeptKey& key : KeptKeys())
        if (key.group == E_KeptGroup::kWindow) values.*key.value = fromFile.*key.value;
    plat::WindowChoice choice;
    choice.fullscreen = fromFile.fullscreen != 0;
    choice.width = fromFile.windowWidth;
    choice.height = fromFile.windowHeight;
    choice.smooth = fromFile.scaling == 1;
    choice.wholeSteps = fromFile.wholeSteps != 0;
    // Applied after the values were stored, so the override never becomes the kept mode.
    if (fullscreen) choice.fullscreen = *fullscreen;
    shownFullscreen = choice.fullscreen;
    return choice;
}

bool C_KeptSettings::KeepWindowChoice(const plat::WindowChoice& choice, std::string* why)
{
    S_KeptValues changed;
    // The mode kept is the file's until the player switches the one shown.
    changed.fullscreen =
        choice.fullscreen != shownFullscreen ? (choice.fullscreen ? 1 : 0) : values.fullscreen;
    // Updated only after the comparison above, which needs the mode shown before.
    shownFullscreen = choice.fullscreen;
    const bool sized = IsKeptSize(choice.width, choice.height);
    // 0 lies below both keys' ranges, so Keep leaves the size already in the records.
    changed.windowWidth = sized ? choice.width : 0;
    changed.windowHeight = sized ? choice.height : 0;
    changed.scaling = choice.smooth ? 1 : 0;
    changed.wholeSteps = choice.wholeSteps ? 1 : 0;
    return Keep(E_KeptGroup::kWindow, changed, why);
}
