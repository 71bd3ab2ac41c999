#include "platform/Audio.h"
#include "platform/MediaWriter.h"
#include "platform/Music.h"

#include "TempDir.h"
#include "media/WaveWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

class MusicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plat::SetAudioOutput(plat::AudioOutput::Manual);
        ASSERT_TRUE(plat::AudioOpen());
        std::string error;
        // 0.2 s of a loud tone.
        ASSERT_TRUE(
            plat::WriteMp3(mp3, qvtools::SineSamples(8820, 44100, 2, 440, 12000), 44100, 2, 128, &error))
            << error;
    }
    void TearDown() override { plat::AudioClose(); }

    // Mixes in blocks until the stream reports its end; returns the frames mixed and counts the
    // blocks that held sound.
    static int MixUntilComplete(plat::MusicStream& m, int& loudFrames, int limit = 44100 * 2)
    {
        std::vector<int16_t> block(2 * 441);
        loudFrames = 0;
        for (int done = 0; done < limit; done += 441) {
            plat::MixAudio(block.data(), 441);
            for (int i = 0; i < 441; ++i) loudFrames += std::abs(block[2 * i]) > 1000;
            int code = 0;
            if (m.PollEvent(code)) {
                EXPECT_EQ(code, plat::kMusicComplete);
                return done + 441;
            }
        }
        return -1;
    }

    TempDir dir;
    std::string mp3 = dir / "tone.mp3";
};

TEST_F(MusicTest, PlaysToTheEndThenSignalsCompletionOnceAndStaysSilent)
{
    auto m = plat::MusicStream::Open(mp3);
    ASSERT_TRUE(m);
    m->Run();
    int loud = 0;
    int frames = MixUntilComplete(*m, loud);
    ASSERT_GT(frames, 0) << "no completion event";
    EXPECT_GT(loud, 6000);    // most of the 8820 frames are well above the threshold
    EXPECT_LT(frames, 44100); // about 0.2 s plus the encoder's padding
    EXPECT_TRUE(m->IsRunning());
    int code = 0;
    std::vector<int16_t> block(2 * 4410);
    plat::MixAudio(block.data(), 4410);
    EXPECT_FALSE(m->PollEvent(code));
    for (int16_t s : block) ASSERT_EQ(s, 0);
}

TEST_F(MusicTest, RewindAfterTheEndPlaysItAgain)
{
    auto m = plat::MusicStream::Open(mp3);
    m->Run();
    int loud = 0;
    ASSERT_GT(MixUntilComplete(*m, loud), 0);
    m->Rewind();
    ASSERT_GT(MixUntilComplete(*m, loud), 0);
    EXPECT_GT(loud, 6000);
}

TEST_F(MusicTest, StoppedStreamIsSilentAndVolumeScales)
{
    auto m = plat::MusicStream::Open(mp3);
    std::vector<int16_t> block(2 * 2000);
    plat::MixAudio(block.data(), 2000);
    for (int16_t s : block) ASSERT_EQ(s, 0);
    m->SetVolume(plat::kVolumeSilent);
    m->Run();
    plat::MixAudio(block.data(), 2000);
    for (int16_t s : block) ASSERT_EQ(s, 0);
    EXPECT_EQ(m->Volume(), plat::kVolumeSilent);
}

TEST_F(MusicTest, TruncatedFileCompletesAndGarbageIsRefused)
{
    std::ifstream in(mp3, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    bytes.resize(bytes.size() / 2);
    qvtools::WriteBytes(dir / "half.mp3", bytes);
    auto half = plat::MusicStream::Open(dir / "half.mp3");
    ASSERT_TRUE(half);
    half->Run();
    int loud = 0;
    EXPECT_GT(MixUntilComplete(*half, loud), 0);

    qvtools::WriteBytes(dir / "text.mp3", std::vector<uint8_t>(3000, 'x'));
    EXPECT_EQ(plat::MusicStream::Open(dir / "text.mp3"), nullptr);
    EXPECT_EQ(plat::MusicStream::Open(dir / "missing.mp3"), nullptr);
}

// Music of any rate is resampled to the mixer's rate whole: every decoded frame is played, up to the
// last, so that a looping music comes back to its start on time. The files hold a whole number of
// the encoder's frames of a loud tone, so that the decoder gives exactly the frames written (the
// encoder's delay and padding are taken off) and the last ones are not silent.
TEST_F(MusicTest, EveryDecodedFrameIsPlayedAtAnyRate)
{
    for (int rate : {22050, 32000, 44100, 48000}) {
        SCOPED_TRACE(rate);
        const int frames = 1152 * static_cast<int>(std::lround(4.0 * rate / 1152)); // about 4 s
        std::string error;
        const std::string path = dir / ("tone" + std::to_string(rate) + ".mp3");
        ASSERT_TRUE(
            plat::WriteMp3(path, qvtools::SineSamples(frames, rate, 2, 997, 12000), rate, 2, 192, &error))
            << error;
        auto m = plat::MusicStream::Open(path);
        ASSERT_TRUE(m);
        m->Run();
        // Mixed in small blocks until the completion event; the music's last frame is the last
        // one that is not silent. Then once more from the start, as a looping music runs on.
        for (const char* pass : {"first pass", "after the rewind"}) {
            SCOPED_TRACE(pass);
            constexpr int kBlock = 64;
            std::vector<int16_t> mixed;
            int code = 0;
            while (!m->PollEvent(code) && mixed.size() < 16u * plat::kMixRate) {
                mixed.resize(mixed.size() + 2 * kBlock);
                plat::MixAudio(mixed.data() + mixed.size() - 2 * kBlock, kBlock);
            }
            long played = 0, loudAtEnd = 0;
            for (size_t i = 0; i < mixed.size(); ++i)
                if (mixed[i] != 0) played = static_cast<long>(i / 2 + 1);
            for (long i = std::max(0L, played - 32); i < played; ++i)
                loudAtEnd += std::abs(mixed[2 * i]) > 1000;
            EXPECT_EQ(played, std::lround(double(frames) * plat::kMixRate / rate))
                << "of " << frames << " frames";
            EXPECT_GT(loudAtEnd, 0) << "the last frames are the tone's";
            m->Rewind();
        }
    }
}

// A music whose format changes inside the file (two streams of different rates one after the
// other, as two files put end to end make) plays each part at its own rate: each part's tone keeps
// its pitch, and the parts last as long as they were written; after a rewind too.
TEST_F(MusicTest, APartOfAnotherRatePlaysAtItsOwnRate)
{
    struct Part
    {
        int rate;
        double hz;
    };
    const Part parts[] = {{48000, 400}, {22050, 600}};
    std::vector<uint8_t> bytes;
    double seconds = 0;
    for (const Part& p : parts) {
        const int frames = 1152 * static_cast<int>(std::lround(1.0 * p.rate / 1152)); // about 1 s
        std::string error;
        const std::string path = dir / "part.mp3";
        ASSERT_TRUE(plat::WriteMp3(path, qvtools::SineSamples(frames, p.rate, 2, p.hz, 12000), p.rate, 2, 128,
                                   &error))
            << error;
        std::ifstream in(path, std::ios::binary);
        bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), {});
        seconds += double(frames) / p.rate;
    }
    ASSERT_TRUE(qvtools::WriteBytes(dir / "two.mp3", bytes));
    auto m = plat::MusicStream::Open(dir / "two.mp3");
    ASSERT_TRUE(m);
    m->Run();
    for (const char* pass : {"first pass", "after the rewind"}) {
        SCOPED_TRACE(pass);
        std::vector<int16_t> mixed;
        int code = 0;
        while (!m->PollEvent(code) && mixed.size() < 8u * plat::kMixRate) {
            mixed.resize(mixed.size() + 2 * 441);
            plat::MixAudio(mixed.data() + mixed.size() - 2 * 441, 441);
        }
        long played = 0;
        for (size_t i = 0; i < mixed.size(); ++i)
            if (mixed[i] != 0) played = static_cast<long>(i / 2 + 1);
        // Nothing is lost; the second part's own tag frame, encoder delay and padding stay in,
        // within three of its encoder frames.
        const double playedSeconds = double(played) / plat::kMixRate;
        EXPECT_GT(playedSeconds, seconds - 0.01);
        EXPECT_LT(playedSeconds, seconds + 3 * 1152.0 / parts[1].rate);
        // The tone's rises through zero in half a second in the middle of each part.
        auto pitch = [&](long from) {
            int rises = 0;
            for (long i = std::max(0L, from); i < from + plat::kMixRate / 2 && 2 * i + 2 < long(mixed.size());
                 ++i)
                rises += mixed[2 * i] < 0 && mixed[2 * i + 2] >= 0;
            return 2.0 * rises;
        };
        EXPECT_NEAR(pitch(plat::kMixRate / 4), parts[0].hz, 4) << "first part";
        EXPECT_NEAR(pitch(played - plat::kMixRate * 3 / 4), parts[1].hz, 4) << "second part";
        m->Rewind();
    }
}

TEST(MusicOutputTest, NoSoundHardwareMeansNoStream)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(
        plat::WriteMp3(dir / "a.mp3", qvtools::SineSamples(2000, 22050, 1, 300, 5000), 22050, 1, 64, &error));
    plat::SetAudioOutput(plat::AudioOutput::None);
    EXPECT_EQ(plat::MusicStream::Open(dir / "a.mp3"), nullptr);
    plat::SetAudioOutput(plat::AudioOutput::Manual);
    EXPECT_NE(plat::MusicStream::Open(dir / "a.mp3"), nullptr) << "mono files at other rates play too";
    plat::AudioClose();
}

} // namespace
