/*
 * Checks the mixer sample by sample with the Manual output, where the tests pull the frames
 * themselves and so know exactly how far playback has come. The fixture opens audio before a test
 * and closes it after. Every Mix call moves the playing voices on, so the order of calls matters.
 * The two tests without the fixture pick another output and put Manual back.
 */
#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plat::SetAudioOutput(plat::AudioOutput::Manual);
        ASSERT_TRUE(plat::AudioOpen());
    }
    void TearDown() override { plat::AudioClose(); }

    static std::vector<int16_t> Constant(int frames, int16_t value)
    {
        // Two interleaved samples to a frame, one for each channel.
        return std::vector<int16_t>(frames * 2, value);
    }
    static std::vector<int16_t> Mix(int frames)
    {
        std::vector<int16_t> out(frames * 2);
        plat::MixAudio(out.data(), frames);
        return out;
    }
};

TEST_F(AudioTest, VoicePlaysOnceAtTwiceTheRateThenStops)
{
    auto pcm = Constant(100, 1000);
    // The size is in bytes: 100 frames are 200 samples, 400 bytes.
    auto voice = plat::SoundVoice::Create(pcm.data(), pcm.size() * 2);
    ASSERT_TRUE(voice);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(Mix(10)[0], 0); // not started: silence
    voice->PlayFromStart();
    auto out = Mix(300);
    EXPECT_EQ(out[0], 1000);
    EXPECT_EQ(out[2 * 199 + 1], 1000); // 100 frames at 22050 Hz last 200 at 44100 Hz
    EXPECT_EQ(out[2 * 200], 0);
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(AudioTest, RestartWhilePlayingGoesBackToTheStart)
{
    std::vector<int16_t> pcm;
    for (int i = 0; i < 100; ++i) pcm.insert(pcm.end(), {int16_t(i * 10), int16_t(i * 10)});
    auto voice = plat::SoundVoice::Create(pcm.data(), pcm.size() * 2);
    voice->PlayFromStart();
    // 50 frames out use up 25 of the voice's, so playing on would give 250 next, not 0.
    Mix(50);
    voice->PlayFromStart();
    EXPECT_EQ(Mix(1)[0], 0);
    EXPECT_EQ(Mix(1)[0], 5); // halfway to the second sample
}

TEST_F(AudioTest, VolumeScaleInHundredthsOfADecibel)
{
    struct Case
    {
        int centibels;
        double gain;
    };
    // The gain is 10^(c / 2000): -600 is -6 dB, 10^-0.3 = 0.501.
    for (Case c : {Case{0, 1.0}, Case{-2000, 0.1}, Case{-600, 0.501}, Case{-10000, 0.0}, Case{-20000, 0.0}})
        EXPECT_NEAR(plat::VolumeToGain(c.centibels), c.gain, 0.001) << c.centibels;

    auto pcm = Constant(100, 10000);
    auto voice = plat::SoundVoice::Create(pcm.data(), pcm.size() * 2);
    voice->SetVolume(-2000);
    voice->PlayFromStart();
    EXPECT_NEAR(Mix(1)[0], 1000, 1);
    // Below the floor, so the volume is held at kVolumeSilent; the voice already playing falls
    // silent at the next mix.
    voice->SetVolume(-30000);
    EXPECT_EQ(voice->Volume(), plat::kVolumeSilent);
    EXPECT_EQ(Mix(1)[0], 0);
}

TEST_F(AudioTest, VoicesAddUpAndClipInsteadOfWrapping)
{
    auto pcm = Constant(10, 30000);
    auto a = plat::SoundVoice::Create(pcm.data(), pcm.size() * 2);
    auto b = plat::SoundVoice::Create(pcm.data(), pcm.size() * 2);
    a->PlayFromStart();
    b->PlayFromStart();
    // The sum, 60000, would wrap to -5536 in 16 bits.
    EXPECT_EQ(Mix(1)[0], 32767);
}

TEST(AudioOutputTest, NoSoundHardwareRefusesVoices)
{
    plat::SetAudioOutput(plat::AudioOutput::None);
    EXPECT_FALSE(plat::AudioOpen());
    int16_t s[4] = {0, 0, 0, 0};
    EXPECT_EQ(plat::SoundVoice::Create(s, sizeof s), nullptr);
    plat::SetAudioOutput(plat::AudioOutput::Manual);
}

TEST(AudioOutputTest, TheDummyDeviceOpensHeadless)
{
    plat::SetAudioOutput(plat::AudioOutput::Device);
    EXPECT_TRUE(plat::AudioOpen());
    // No TearDown runs here, so the test closes what it opened.
    plat::AudioClose();
    plat::SetAudioOutput(plat::AudioOutput::Manual);
}

} // namespace
