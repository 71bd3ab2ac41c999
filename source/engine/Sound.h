#pragma once
// One music: an MP3 file below "./sounds/" played as a stream, with a loop flag and a volume of 1 to
// 100. Only the audio manager creates and drives these.
//
// The first music that cannot be played (no sound hardware, or a file that cannot be decoded)
// switches all music off for the rest of the run with one console line; from then on every C_Sound
// is inert and all its operations do nothing.
#include <memory>
#include <string>

namespace plat {
class MusicStream;
}

class C_Sound
{
public:
    // `key` is the name below "./sounds/" ("Music/3001.mp3").
    explicit C_Sound(const std::string& key);
    ~C_Sound();
    C_Sound(const C_Sound&) = delete;
    C_Sound& operator=(const C_Sound&) = delete;

    // Clamps to 1 .. 100 and plays at (v - 101) * 100 hundredths of a decibel; false while music
    // is off.
    bool SetVolume(int volume);
    void SetLoop(bool loop);
    // From the start (a playing music is stopped and rewound first).
    void Play();
    // Stops and rewinds.
    void Stop();
    // Once per frame: takes at most one event; at the end a looping music runs on from its start,
    // another one stops.
    void Update();
    bool IsPlaying();

    // The volume in hundredths of a decibel for a volume of 1 to 100 (clamped).
    static int VolumeToCentibels(int volume);
    static bool IsMusicOff();

    const std::string& GetFileName() const { return fileName; }
    // The stream behind this music (null when inert).
    const plat::MusicStream* GetStream() const { return p_Stream.get(); }

private:
    std::string fileName;
    bool loop = false;
    bool playing = false;
    std::unique_ptr<plat::MusicStream> p_Stream;
};
