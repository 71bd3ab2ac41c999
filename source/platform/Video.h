#pragma once
// Video files in the game's containers (AVI, and the video library's own format of the ".bik"
// files), any codec libavcodec reads, decoded frame by frame into 32-bit ARGB pixels, with the sound
// track played through the mixer (Audio.h) at full volume. A video is one local file: names inside
// it (a playlist, a reference to another file or a URL) are never opened.
//
// Frames are numbered from 1; CurrentFrame() is the number of the frame decoded last (0 before the
// first). Pacing is on the platform clock: frame n is due n / FramesPerSecond() seconds after the
// first frame was decoded. Headless, the clock is virtual and the wait moves it on instead of
// sleeping, so a headless run never waits in real time.
//
// A damaged file ends early: DecodeFrame() returns false once nothing more can be decoded.

#include <cstdint>
#include <memory>
#include <string>

namespace plat {

class VideoDecoder
{
public:
    // Opens the file; null when it cannot be opened or holds no decodable video stream, and then
    // *WHY says which ("not a regular file", "holds no video stream", ...). The sound track (if
    // any) is played only when the audio output is open and `withSound` is set.
    static std::unique_ptr<VideoDecoder> Open(const std::string& path, bool withSound = true,
                                              std::string* why = nullptr);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int Width() const;
    int Height() const;
    // The number of frames of the video stream: as the container states it (its frame count, else
    // its duration), counted at open only when it states neither; at least 1.
    int FrameCount() const;
    int CurrentFrame() const;
    double FramesPerSecond() const;

    // Decodes the next frame and writes it as opaque ARGB (0xFFRRGGBB) with its top-left corner at
    // `dst`, rows `pitchBytes` apart, clipped to maxWidth x maxHeight: nothing is written outside that
    // rectangle, and the parts of it that the frame does not cover are left as they were. false when
    // no further frame could be decoded.
    bool DecodeFrame(uint32_t* dst, int pitchBytes, int maxWidth, int maxHeight);

    // Waits until the frame after the current one is due.
    void WaitForNextFrame();

    struct Impl;

private:
    explicit VideoDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
