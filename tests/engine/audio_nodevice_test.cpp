// Each case runs in a process of its own (CTest runs every case alone): switching sound off is for
// the rest of the run.
#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/Sound.h"
#include "engine/Wave.h"

#include "platform/Audio.h"

#include "support/SoundFolder.h"

#include <gtest/gtest.h>

namespace {

int CountLines(const C_Console& console, const std::string& start)
{
    int n = 0;
    for (const auto& line : console.GetLines()) n += line.rfind(start, 0) == 0;
    return n;
}

TEST(AudioNoDeviceTest, SoundEffectsSwitchOffWithOneConsoleLine)
{
    C_Console console;
    SoundFolder folder;
    plat::SetAudioOutput(plat::AudioOutput::None);
    C_AudioManager manager;
    testing::internal::CaptureStderr();
    manager.LoadSound("missing.wav"); // no error: nothing is read without sound hardware
    manager.LoadSound("other.wav");
    manager.PlaySound("missing.wav");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(C_Wave::IsSoundOff());
    EXPECT_EQ(CountLines(console, "C_Wave(): failed, possibly no sound card, disabling sound"), 1);
    // The player is told once, in plain words, what is missing and what to do.
    EXPECT_EQ(said.rfind("quorvane: No sound device could be opened: the game plays without sound", 0), 0u)
        << said;
    EXPECT_EQ(said.find("quorvane:", 1), std::string::npos) << said;
    EXPECT_NE(said.find("PipeWire or PulseAudio"), std::string::npos) << said;
}

TEST(AudioNoDeviceTest, MusicSwitchesOffWithOneConsoleLine)
{
    C_Console console;
    SoundFolder folder;
    plat::SetAudioOutput(plat::AudioOutput::None);
    ASSERT_TRUE(folder.Mp3("a.mp3"));
    C_AudioManager manager;
    manager.LoadMusic("a.mp3", true);
    manager.LoadMusic("b.mp3", true);
    manager.PlayMusic("a.mp3");
    EXPECT_FALSE(manager.IsMusicPlaying("a.mp3"));
    EXPECT_EQ(CountLines(console, "C_Sound(): "), 1);
    EXPECT_EQ(console.GetLines().front(),
              "C_Sound(): ./sounds/Music/a.mp3: no sound output, disabling music");
}

TEST(AudioNoDeviceTest, AnUnplayableMusicSwitchesAllMusicOff)
{
    C_Console console;
    SoundFolder folder;
    plat::SetAudioOutput(plat::AudioOutput::Manual);
    ASSERT_TRUE(folder.Mp3("good.mp3"));
    qvtools::WriteBytes(folder / "sounds/Music/bad.mp3", std::vector<uint8_t>(2000, 'x'));
    C_AudioManager manager;
    testing::internal::CaptureStderr();
    manager.LoadMusic("bad.mp3", false);
    manager.LoadMusic("good.mp3", false); // built inert: music is off for the run
    // Named once, with what kept it from playing, on stderr as on the console.
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "C_Sound(): ./sounds/Music/bad.mp3: holds no MPEG audio that can be decoded, disabling music\n");
    EXPECT_EQ(CountLines(console, "C_Sound(): "), 1);
    manager.PlayMusic("good.mp3");
    EXPECT_TRUE(C_Sound::IsMusicOff());
    EXPECT_FALSE(manager.IsMusicPlaying("good.mp3"));
    EXPECT_FALSE(manager.FindMusic("good.mp3")->SetVolume(50));
    EXPECT_EQ(manager.FindMusic("good.mp3")->GetStream(), nullptr);
    plat::AudioClose();
}

} // namespace
