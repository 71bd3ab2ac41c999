#pragma once
// Music streams: an MP3 file decoded while it plays, mixed with the other sound (Audio.h).
//
// A stream is created stopped at its start. Run() starts or resumes output, Stop() pauses it where
// it is, Rewind() moves back to the first sample. When the decoder reaches the end of the file the
// stream queues one kMusicComplete event and goes on "running" in silence until it is rewound (then
// it plays from the start again) or stopped. Events are taken without waiting, normally once per
// frame. Several streams may play at once.
//
// A truncated or partly damaged file plays what can be decoded and then completes.
// Headless: as Audio.h (dummy driver, or the Manual output in tests).

#include <memory>
#include <string>

namespace plat {

inline constexpr int kMusicComplete = 1;

class MusicStream
{
public:
    // Opens the output if needed and the file. Returns null when there is no sound output or the
    // file cannot be read or decoded as MPEG audio; then *WHY says which ("no sound output", "not a
    // regular file", "holds no MPEG audio that can be decoded", ...).
    static std::unique_ptr<MusicStream> Open(const std::string& path, std::string* why = nullptr);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    bool Run();
    bool Stop();
    void Rewind();
    bool IsRunning() const;

    // Hundredths of a decibel, clamped to kVolumeSilent .. kVolumeFull (Audio.h).
    bool SetVolume(int centibels);
    int Volume() const;

    // Takes the oldest waiting event without waiting; false when there is none.
    bool PollEvent(int& code);

    struct Impl;

private:
    explicit MusicStream(std::shared_ptr<Impl> impl);
    std::shared_ptr<Impl> impl_;
};

} // namespace plat
