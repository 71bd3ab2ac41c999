// The mixing side (what the sound device's callback runs) with every kind of source playing: it
// must not touch the allocator, since a heap call can wait on a lock the game thread holds.
#include "platform/Audio.h"
#include "platform/MediaWriter.h"
#include "platform/Music.h"
#include "platform/Video.h"
#include "platform/sdl/Mixer.h"

#include "TempDir.h"
#include "media/VideoFrames.h"
#include "media/WaveWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; g++ ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {

thread_local bool t_counting = false;
std::atomic<long> g_allocatorCalls{0};

void Count()
{
    if (t_counting) ++g_allocatorCalls;
}

#if defined(__SANITIZE_ADDRESS__)
// Every malloc and free of the process, the media libraries' included.
void OnMalloc(const volatile void*, size_t)
{
    Count();
}
void OnFree(const volatile void*)
{
    Count();
}
[[maybe_unused]] const bool kHooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
#endif

} // namespace

#if !defined(__SANITIZE_ADDRESS__)
// Without the sanitizer's hooks, the C++ allocations are counted.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    Count();
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Count();
    std::free(p);
}
#endif

namespace {

class MixerTest : public ::testing::Test
{
protected:
    void TearDown() override { plat::AudioClose(); }

    void WriteMusic()
    {
        std::string error;
        ASSERT_TRUE(
            plat::WriteMp3(mp3, qvtools::SineSamples(8820, 44100, 2, 440, 12000), 44100, 2, 128, &error))
            << error;
    }

    TempDir dir;
    std::string mp3 = dir / "tone.mp3";
};

TEST_F(MixerTest, TheMixingSideTouchesNoAllocator)
{
    plat::SetAudioOutput(plat::AudioOutput::Manual);
    ASSERT_TRUE(plat::AudioOpen());
    WriteMusic();
    std::string error;
    ASSERT_TRUE(qvtools::WriteNumberedVideo(dir / "v.avi", 64, 48, 15, 8, 0xFF808080u, true, &error))
        << error;

    const std::vector<int16_t> pcm(22050 * 2, 3000);
    auto voice = plat::SoundVoice::Create(pcm.data(), pcm.size() * 2);
    auto music = plat::MusicStream::Open(mp3);
    auto video = plat::VideoDecoder::Open(dir / "v.avi", true);
    ASSERT_TRUE(voice && music && video);
    voice->PlayFromStart();
    music->Run();
    std::vector<uint32_t> frame(64 * 48);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(video->DecodeFrame(frame.data(), 64 * 4, 64, 48)); // queues its sound

    std::vector<int16_t> out(2 * 2048);
    long loud = 0;
    for (int round = 0; round < 4; ++round) {
        plat::mixer::RefillAll(); // the feeding side, free to allocate
        t_counting = true;
        plat::mixer::MixInto(out.data(), 2048);
        t_counting = false;
        for (int16_t s : out) loud += std::abs(s) > 3500; // more than the voice alone
    }
    EXPECT_EQ(g_allocatorCalls.load(), 0);
    EXPECT_GT(loud, 1000) << "the sources were mixed";
}

// With the sound device, the mixer's own feeding thread decodes the music while the device's
// callback plays it; the stream still plays to its end and says so.
TEST_F(MixerTest, MusicPlaysToItsEndThroughTheDevice)
{
    plat::SetAudioOutput(plat::AudioOutput::Device);
    ASSERT_TRUE(plat::AudioOpen()) << "the dummy device opens headless";
    WriteMusic();
    auto music = plat::MusicStream::Open(mp3);
    ASSERT_TRUE(music);
    music->Run();
    int code = 0;
    bool ended = false;
    // 0.2 s of sound, played by the dummy device in real time.
    for (int i = 0; i < 500 && !ended; ++i) {
        ended = music->PollEvent(code);
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(code, plat::kMusicComplete);
}

// The game thread adds and removes sources while the device's callback mixes and the feeding
// thread refills them: neither side may see the list change under it or a source go away while it
// uses it (the sanitizer reports it when one does).
TEST_F(MixerTest, SourcesComeAndGoWhileTheDevicePlays)
{
    plat::SetAudioOutput(plat::AudioOutput::Device);
    ASSERT_TRUE(plat::AudioOpen());
    WriteMusic();
    const std::vector<int16_t> pcm(2 * 2205, 2000);
    for (int round = 0; round < 20; ++round) {
        auto music = plat::MusicStream::Open(mp3);
        ASSERT_TRUE(music);
        music->Run();
        std::vector<std::unique_ptr<plat::SoundVoice>> voices;
        for (int i = 0; i < 64; ++i) {
            voices.push_back(plat::SoundVoice::Create(pcm.data(), pcm.size() * 2));
            voices.back()->PlayFromStart();
            if (i % 2) voices.erase(voices.begin());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A fatal report ends the process with exit code 1 while the device plays: the output is closed
// and the feeding thread joined on the way out, so the exit code is the program's own.
TEST_F(MixerTest, EndingTheProcessWhileTheDevicePlaysKeepsItsExitCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteMusic();
    EXPECT_EXIT(
        {
            plat::SetAudioOutput(plat::AudioOutput::Device);
            plat::AudioOpen();
            auto music = plat::MusicStream::Open(mp3);
            if (music) music->Run();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            // The exit skips the fixture's teardown in this process: its folder goes first.
            std::error_code ignored;
            std::filesystem::remove_all(dir.Path(), ignored);
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "");
}

} // namespace
