/*
 * Keeps music and sound effects in two maps, keyed by folder and name, and plays them by name.
 * Loading must come first: playing or stopping a name that is not loaded does nothing. Music
 * tracks carry their own volume and need Update to be called, while a sound effect is given the
 * volume at the moment it is played. Both maps own their entries, so unloading destroys them.
 */
#include "engine/AudioManager.h"

#include "engine/DataNote.h"
#include "engine/Error.h"
#include "engine/Sound.h"
#include "engine/Wave.h"

#include "platform/Trace.h"

namespace {
C_AudioManager* g_audioManager = nullptr;

std::string MusicKey(const std::string& name)
{
    return "Music/" + name;
}
std::string SoundKey(const std::string& name)
{
    return "Sound/" + name;
}
} // namespace

C_AudioManager* C_AudioManager::GetInstance()
{
    // Allocated with new and held by no owner here; the destructor clears the pointer, so a call
    // after deletion makes a fresh manager.
    if (!g_audioManager) g_audioManager = new C_AudioManager();
    return g_audioManager;
}

C_AudioManager::C_AudioManager() = default;

C_AudioManager::~C_AudioManager()
{
    music.clear();
    sounds.clear();
    if (g_audioManager == this) g_audioManager = nullptr;
}

void C_AudioManager::SetMusicVolume(uint32_t volume)
{
    // A volume above the maximum is ignored, not lowered to it, so the old one stays.
    if (volume > kMaxVolume) return;
    musicVolume = volume;
    for (auto& [key, sound] : music) sound->SetVolume(static_cast<int>(volume));
}

void C_AudioManager::SetSoundVolume(uint32_t volume)
{
    if (volume > kMaxVolume) return;
    // Takes effect from the next PlaySound; waves already playing are not touched.
    soundVolume = volume;
}

void C_AudioManager::LoadMusic(const std::string& name, bool loop)
{
    const std::string key = MusicKey(name);
    // A second load changes nothing, so the loop setting of the first one stays until the track is
    // unloaded.
    if (music.count(key)) return;
    auto sound = std::make_unique<C_Sound>(key);
    sound->SetVolume(static_cast<int>(musicVolume));
    sound->SetLoop(loop);
    music.emplace(key, std::move(sound));
}

C_Sound* C_AudioManager::FindMusic(const std::string& name) const
{
    auto it = music.find(MusicKey(name));
    return it == music.end() ? nullptr : it->second.get();
}

C_Wave* C_AudioManager::FindSound(const std::string& name) const
{
    auto it = sounds.find(SoundKey(name));
    // Null means either a name not loaded or one loaded without a readable wave; callers treat
    // both as silence.
    return it == sounds.end() ? nullptr : it->second.get();
}

void C_AudioManager::PlayMusic(const std::string& name)
{
    if (C_Sound* sound = FindMusic(name)) {
        plat::Trace("music", name);
        sound->Play();
    }
}

void C_AudioManager::StopMusic(const std::string& name)
{
    if (C_Sound* sound = FindMusic(name)) sound->Stop();
}

bool C_AudioManager::IsMusicPlaying(const std::string& name)
{
    C_Sound* sound = FindMusic(name);
    return sound && sound->IsPlaying();
}

void C_AudioManager::UnloadMusic(const std::string& name)
{
    music.erase(MusicKey(name));
}

void C_AudioManager::StopAllMusic()
{
    for (auto& [key, sound] : music) sound->Stop();
}

void C_AudioManager::Update()
{
    for (auto& [key, sound] : music) sound->Update();
}

void C_AudioManager::LoadSound(const std::string& name)
{
    const std::string key = SoundKey(name);
    if (sounds.count(key)) return;
    std::unique_ptr<C_Wave> wave;
    try {
        wave = std::make_unique<C_Wave>(key, true);
    } catch (const Error& e) {
        // A sound that cannot be read plays nothing: it stays loaded without a wave, and is noted
        // once however often it is loaded again.
        if (unreadable.insert(key).second) NoteData(e.GetMessage() + "; it plays nothing");
    }
    // Stored even when the wave is null, so that the check above stops further attempts to read
    // the file until UnloadSound removes the entry.
    sounds.emplace(key, std::move(wave));
}

void C_AudioManager::PlaySound(const std::string& name)
{
    if (C_Wave* wave = FindSound(name)) {
        plat::Trace("sound", name);
        wave->Play(static_cast<int>(soundVolume));
    }
}

void C_AudioManager::StopSound(const std::string& name)
{
    if (C_Wave* wave = FindSound(name)) wave->Stop();
}

void C_AudioManager::UnloadSound(const std::string& name)
{
    sounds.erase(SoundKey(name));
}
