#pragma once
// The one registry of music and sound effects. The game names them by file name ("1011.mp3",
// "6001.wav"): music lies in "./sounds/Music/", sound effects in "./sounds/Sound/", and the keys are
// "Music/" or "Sound/" followed by the name (compared exactly). Each is loaded once, then played,
// stopped and unloaded by the same name; names that are not loaded are ignored.
//
// A shared manager: created on first use by GetInstance and deleted by C_Game at shut-down.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

class C_Sound;
class C_Wave;

class C_AudioManager
{
public:
    static C_AudioManager* GetInstance();

    C_AudioManager();
    ~C_AudioManager();
    C_AudioManager(const C_AudioManager&) = delete;
    C_AudioManager& operator=(const C_AudioManager&) = delete;

    // Volumes 0 to 100; values above 100 are ignored. The music volume applies to every loaded
    // music at once, the sound volume to the next plays.
    void SetMusicVolume(uint32_t volume);
    void SetSoundVolume(uint32_t volume);
    uint32_t GetMusicVolume() const { return musicVolume; }
    uint32_t GetSoundVolume() const { return soundVolume; }

    // A music loaded once keeps the loop flag it was loaded with.
    void LoadMusic(const std::string& name, bool loop);
    void PlayMusic(const std::string& name);
    void StopMusic(const std::string& name);
    bool IsMusicPlaying(const std::string& name);
    void UnloadMusic(const std::string& name);
    void StopAllMusic();
    // Once per frame: every loaded music takes its events, in key order.
    void Update();

    // A sound file that cannot be read is noted once (console and stderr) and plays nothing.
    void LoadSound(const std::string& name);
    void PlaySound(const std::string& name);
    void StopSound(const std::string& name);
    // The sound's buffer stays cached: a later load of the same name does not read the file again.
    void UnloadSound(const std::string& name);

    // The loaded music or sound of a name (null when not loaded, or for a sound that could not be
    // read).
    C_Sound* FindMusic(const std::string& name) const;
    C_Wave* FindSound(const std::string& name) const;

    // The volumes taken (a volume above it is ignored), and those before the settings file sets them.
    static constexpr uint32_t kMaxVolume = 100;
    static constexpr uint32_t kDefaultMusicVolume = 97;
    static constexpr uint32_t kDefaultSoundVolume = 88;

private:
    uint32_t musicVolume = kDefaultMusicVolume;
    uint32_t soundVolume = kDefaultSoundVolume;
    std::map<std::string, std::unique_ptr<C_Sound>> music;
    std::map<std::string, std::unique_ptr<C_Wave>> sounds; // null for a sound that cannot be read
    std::set<std::string> unreadable;                      // the sounds noted as unreadable
};
