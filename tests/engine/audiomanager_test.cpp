/*
 * Drives the audio manager against generated mp3 and wav files, with the sound mixed by hand
 * instead of by a device, so playback moves on as a test mixes blocks. The fixture holds the
 * shared manager for one test and collects trace lines; comparing that list shows which play calls
 * had an effect. The volumes of streams and voices show what a volume setting came to. The last
 * two tests send one set of calls through the game's audio interface, first bound straight to the
 * shared manager, then to the manager found through the installed application object.
 */
#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/EngineAudio.h"
#include "engine/Error.h"
#include "engine/Sound.h"
#include "engine/Wave.h"

#include "platform/Audio.h"
#include "platform/Music.h"
#include "platform/Trace.h"

#include "support/SoundFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class AudioManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plat::SetAudioOutput(plat::AudioOutput::Manual);
        // Console lines are left out because the tests compare the whole list of music and sound
        // lines. The sink holds `this`, so TearDown has to remove it before the fixture goes.
        plat::SetTraceSink([this](const char* kind, const std::string& text) {
            if (std::string(kind) != "console") trace.push_back(std::string(kind) + " " + text);
        });
        manager = C_AudioManager::GetInstance();
    }
    void TearDown() override
    {
        // The manager is deleted before the wave cache is emptied. The console and the sound
        // folder are members, so both still exist at this point.
        delete manager;
        C_Wave::ReleaseAll();
        plat::SetTraceSink({});
    }

    // Mixes until every loaded music had the chance to reach its end, one frame's update per block.
    void PlayFor(double seconds)
    {
        // 735 is 44100 / 60, and each of these steps has a left and a right sample.
        std::vector<int16_t> block(2 * 735); // one frame at 60 frames a second
        // 0.3 seconds make 18 blocks. Update follows each block, so the manager gets its turn as
        // it would once a frame.
        for (int i = 0; i < seconds * 60; ++i) {
            plat::MixAudio(block.data(), 735);
            manager->Update();
        }
    }

    C_Console console;
    SoundFolder folder;
    C_AudioManager* manager = nullptr;
    std::vector<std::string> trace;
};

TEST_F(AudioManagerTest, VolumesStartAt97And88AndIgnoreValuesAbove100)
{
    ASSERT_TRUE(folder.Mp3("1.mp3"));
    EXPECT_EQ(manager->GetMusicVolume(), 97u);
    EXPECT_EQ(manager->GetSoundVolume(), 88u);
    manager->LoadMusic("1.mp3", false);
    // 97 gives (97 - 101) * 100 = -400 on the scale that MusicVolumeScale checks.
    EXPECT_EQ(manager->FindMusic("1.mp3")->GetStream()->Volume(), -400);
    // The setters drop a value above 100 and keep the old one, while VolumeToCentibels itself
    // takes 150 as 100.
    manager->SetMusicVolume(101);
    manager->SetSoundVolume(250);
    EXPECT_EQ(manager->GetMusicVolume(), 97u);
    EXPECT_EQ(manager->GetSoundVolume(), 88u);
    manager->SetMusicVolume(0); // stored as 0, played at the lowest volume
    EXPECT_EQ(manager->GetMusicVolume(), 0u);
    EXPECT_EQ(manager->FindMusic("1.mp3")->GetStream()->Volume(), -10000);
    manager->SetMusicVolume(100);
    EXPECT_EQ(manager->FindMusic("1.mp3")->GetStream()->Volume(), -100);
}

TEST_F(AudioManagerTest, MusicVolumeScale)
{
    // The points lie on (volume - 101) * 100: 50 gives -5100 and 1 gives -10000. 0 would give
    // -10100 and is held at -10000.
    for (auto [volume, centibels] :
         {std::pair{0, -10000}, {1, -10000}, {50, -5100}, {100, -100}, {150, -100}})
        EXPECT_EQ(C_Sound::VolumeToCentibels(volume), centibels) << volume;
}

TEST_F(AudioManagerTest, MusicEndsWithItsEndEventOrLoops)
{
    ASSERT_TRUE(folder.Mp3("once.mp3"));
    ASSERT_TRUE(folder.Mp3("loop.mp3"));
    manager->LoadMusic("once.mp3", false);
    manager->LoadMusic("loop.mp3", true);
    manager->LoadMusic("loop.mp3", false); // already loaded: it keeps looping
    manager->PlayMusic("once.mp3");
    manager->PlayMusic("loop.mp3");
    EXPECT_TRUE(manager->IsMusicPlaying("once.mp3"));
    // 60 blocks, which is longer than the generated file lasts, so the music that does not loop
    // has ended by itself.
    PlayFor(1.0);
    EXPECT_FALSE(manager->IsMusicPlaying("once.mp3"));
    EXPECT_TRUE(manager->IsMusicPlaying("loop.mp3"));
    // The looping one runs on from its start: there is sound again after its end.
    std::vector<int16_t> block(2 * 4410);
    // A tenth of a second, 8820 samples. Only loop.mp3 still plays, so whatever is loud here comes
    // from it.
    plat::MixAudio(block.data(), 4410);
    int loud = 0;
    for (int16_t s : block) loud += std::abs(s) > 500;
    EXPECT_GT(loud, 1000);
    // Running round is not a new play: loop.mp3 is traced once.
    EXPECT_EQ(trace, (std::vector<std::string>{"music once.mp3", "music loop.mp3"}));
}

TEST_F(AudioManagerTest, PlayingAgainRestartsAndStopRewinds)
{
    ASSERT_TRUE(folder.Mp3("m.mp3", 0.5));
    manager->LoadMusic("m.mp3", false);
    manager->PlayMusic("m.mp3");
    PlayFor(0.3);
    manager->PlayMusic("m.mp3"); // from the start again: it lasts another 0.5 s
    PlayFor(0.3);
    // 0.6 s have been mixed, more than the file's 0.5 s, so the music can still play only because
    // the second PlayMusic rewound it. About 0.2 s are left.
    EXPECT_TRUE(manager->IsMusicPlaying("m.mp3"));
    manager->StopAllMusic();
    EXPECT_FALSE(manager->IsMusicPlaying("m.mp3"));
    manager->UnloadMusic("m.mp3");
    EXPECT_EQ(manager->FindMusic("m.mp3"), nullptr);
}

TEST_F(AudioManagerTest, SoundsPlayByNameFromTheCache)
{
    folder.Wave("8001.wav");
    manager->PlaySound("8001.wav"); // not loaded: nothing happens
    manager->LoadSound("8001.wav");
    manager->PlaySound("8001.wav");
    // The default sound volume of 88 gives -360, where the music scale would give -1300: sounds
    // and music do not share a scale.
    EXPECT_EQ(manager->FindSound("8001.wav")->GetVoice()->Volume(), -360);
    manager->UnloadSound("8001.wav");
    // With the file gone, the second load can only succeed from the wave cache, which keeps the
    // samples after UnloadSound.
    std::filesystem::remove(folder / "sounds/Sound/8001.wav");
    manager->LoadSound("8001.wav");
    manager->PlaySound("8001.wav");
    EXPECT_TRUE(manager->FindSound("8001.wav")->GetVoice()->IsPlaying());
    // Three play calls, two lines: the one before the load left no trace.
    EXPECT_EQ(trace, (std::vector<std::string>{"sound 8001.wav", "sound 8001.wav"}));
}

TEST_F(AudioManagerTest, AnUnreadableSoundIsNotedOnceAndPlaysNothing)
{
    folder.Wave("8001.wav");
    std::filesystem::create_directories(folder / "sounds/Sound");
    // Creating the stream makes a file of no bytes. It opens but holds no WAVE data, while
    // none.wav already fails on opening, so the two give different messages.
    std::ofstream(folder / "sounds/Sound/8009.wav", std::ios::binary).flush(); // empty
    testing::internal::CaptureStderr();
    // 8001.wav comes last to show that loading goes on after two failures.
    for (const char* name : {"8009.wav", "none.wav", "8001.wav"}) EXPECT_NO_THROW(manager->LoadSound(name));
    manager->UnloadSound("8009.wav");
    EXPECT_NO_THROW(manager->LoadSound("8009.wav")); // loaded again: read again, not noted again
    EXPECT_NO_THROW(manager->PlaySound("8009.wav"));
    EXPECT_NO_THROW(manager->StopSound("none.wav"));
    manager->PlaySound("8001.wav");
    const std::string said = testing::internal::GetCapturedStderr();
    // The capture also spans the second load of 8009.wav and the calls after it, so a repeated
    // note would show here.
    EXPECT_EQ(said, "C_Wave::Load(): Sound/8009.wav: mmioDescend WAVE failure; it plays nothing\n"
                    "C_Wave::Load(): Sound/none.wav: mmioOpen failure; it plays nothing\n");
    EXPECT_EQ(manager->FindSound("8009.wav"), nullptr);
    EXPECT_EQ(manager->FindSound("none.wav"), nullptr);
    // The unreadable ones play nothing, the others as before.
    EXPECT_EQ(trace, (std::vector<std::string>{"sound 8001.wav"}));
    EXPECT_TRUE(manager->FindSound("8001.wav")->GetVoice()->IsPlaying());
}

// The application object as far as the audio reaches it, installed for one test.
struct Frame : C_GameFrame
{
};
// Declare it after its frame: it is then destroyed first, and the installed pointer is cleared
// before the frame goes.
struct FrameInstalled
{
    explicit FrameInstalled(C_GameFrame& frame) { C_GameFrame::Install(&frame); }
    ~FrameInstalled() { C_GameFrame::Install(nullptr); }
};

// Every verb reaches the manager's own verb of that name: two of each, so that a verb passed to its
// neighbour (one music stopped for all, one sound for another) shows.
void PlayEveryVerb(C_GameAudio& audio, C_AudioManager& manager)
{
    // Needs both mp3 files and both wav files in the sound folder, and `manager` must be the one
    // that `audio` reaches. No block is mixed in here, so a music falls silent through a stop call
    // and not by running out.
    audio.LoadMusic("a.mp3", true);
    audio.LoadMusic("b.mp3", false);
    audio.PlayMusic("a.mp3");
    audio.PlayMusic("b.mp3");
    EXPECT_TRUE(audio.IsMusicPlaying("a.mp3"));
    audio.StopMusic("a.mp3");
    EXPECT_FALSE(audio.IsMusicPlaying("a.mp3"));
    EXPECT_TRUE(audio.IsMusicPlaying("b.mp3"));
    // Started again so that StopAllMusic has two playing musics to stop.
    audio.PlayMusic("a.mp3");
    audio.StopAllMusic();
    EXPECT_FALSE(audio.IsMusicPlaying("a.mp3"));
    EXPECT_FALSE(audio.IsMusicPlaying("b.mp3"));
    audio.UnloadMusic("a.mp3");
    EXPECT_EQ(manager.FindMusic("a.mp3"), nullptr);
    EXPECT_NE(manager.FindMusic("b.mp3"), nullptr);

    audio.LoadSound("8001.wav");
    audio.LoadSound("8002.wav");
    audio.PlaySound("8001.wav");
    audio.PlaySound("8002.wav");
    audio.StopSound("8001.wav");
    ASSERT_NE(manager.FindSound("8001.wav"), nullptr);
    EXPECT_FALSE(manager.FindSound("8001.wav")->GetVoice()->IsPlaying());
    EXPECT_TRUE(manager.FindSound("8002.wav")->GetVoice()->IsPlaying());
    audio.UnloadSound("8002.wav");
    EXPECT_EQ(manager.FindSound("8002.wav"), nullptr);
    EXPECT_NE(manager.FindSound("8001.wav"), nullptr);
}

} // namespace

TEST_F(AudioManagerTest, TheEngineAudioPlaysEachVerbAsTheManagerPlaysIt)
{
    for (const char* name : {"a.mp3", "b.mp3"}) ASSERT_TRUE(folder.Mp3(name, 0.5));
    folder.Wave("8001.wav");
    folder.Wave("8002.wav");
    C_EngineAudio<C_GameAudio, &C_AudioManager::GetInstance> audio;
    PlayEveryVerb(audio, *manager);
    // a.mp3 stands here twice because PlayEveryVerb starts it again before stopping all. Loads and
    // stops leave no line.
    EXPECT_EQ(trace, (std::vector<std::string>{"music a.mp3", "music b.mp3", "music a.mp3", "sound 8001.wav",
                                               "sound 8002.wav"}));
}

TEST_F(AudioManagerTest, TheEngineAudioOfTheLiveReachPlaysOnlyTheApplicationsManager)
{
    for (const char* name : {"a.mp3", "b.mp3"}) ASSERT_TRUE(folder.Mp3(name, 0.5));
    folder.Wave("8001.wav");
    folder.Wave("8002.wav");
    // The second template argument is the function that finds the manager. It is not asked once
    // for good: this object is made before a frame is installed, yet it plays as soon as the frame
    // has a manager.
    C_EngineAudio<C_GameAudio, &LiveAudioManager> audio;

    // No application object: nothing is loaded, not even into the shared manager.
    audio.LoadMusic("a.mp3", true);
    audio.LoadSound("8001.wav");
    audio.PlaySound("8001.wav");
    EXPECT_FALSE(audio.IsMusicPlaying("a.mp3"));
    EXPECT_EQ(manager->FindMusic("a.mp3"), nullptr);
    EXPECT_EQ(manager->FindSound("8001.wav"), nullptr);

    // An application object without its manager yet: still nothing.
    Frame frame;
    const FrameInstalled installed(frame);
    audio.LoadSound("8001.wav");
    EXPECT_EQ(manager->FindSound("8001.wav"), nullptr);
    EXPECT_TRUE(trace.empty());

    // The frame only borrows the manager; TearDown deletes it.
    frame.p_AudioManager = manager;
    PlayEveryVerb(audio, *manager);
}
