#pragma once
// The music and sound effects as every part above the engine plays them, named by file name
// ("1101.mp3", "8001.wav"); names that are not loaded are ignored. The toolkit's backend, the
// menu host, the mini-games' backend, the board's services and the world's audio link are this
// interface with more beside; the engine plays it through the audio manager (EngineAudio.h).
//
// Each verb does nothing here, so that a stand-in overrides only those it records.
#include <string>

class C_GameAudio
{
public:
    virtual ~C_GameAudio() = default;

    // A music loaded once keeps the loop flag it was loaded with.
    virtual void LoadMusic(const std::string& /*name*/, bool /*loop*/) {}
    virtual void PlayMusic(const std::string& /*name*/) {}
    virtual bool IsMusicPlaying(const std::string& /*name*/) { return false; }
    virtual void StopMusic(const std::string& /*name*/) {}
    virtual void StopAllMusic() {}
    virtual void UnloadMusic(const std::string& /*name*/) {}
    virtual void LoadSound(const std::string& /*name*/) {}
    virtual void PlaySound(const std::string& /*name*/) {}
    virtual void StopSound(const std::string& /*name*/) {}
    virtual void UnloadSound(const std::string& /*name*/) {}
};
