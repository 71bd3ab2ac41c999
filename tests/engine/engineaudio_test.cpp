/*
 * Plays music and sounds through C_EngineAudio, which forwards its calls to the C_AudioManager
 * returned by the function given as its second template argument. One test passes the shared
 * manager's GetInstance, the other LiveAudioManager, which yields a manager only once an
 * application object is installed and holds one. Both run PlayEveryVerb, which checks the results
 * on the manager itself, while the fixture's trace sink records what was started.
 */
#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/EngineAudio.h"
#include "engine/Sound.h"
#include "engine/Wave.h"

#include "platform/Audio.h"
#include "platform/Music.h"
#include "platform/Trace.h"

#include "support/SoundFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The application object as far as the audio reaches it.
struct Frame : C_GameFrame
{
};

class EngineAudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plat::SetAudioOutput(plat::AudioOutput::Manual);
        plat::SetTraceSink([this](const char* kind, const std::string& text) {
            // Console lines are left out, so trace holds just the music and sound entries the
            // tests compare.
            if (std::string(kind) != "console") trace.push_back(std::string(kind) + " " + text);
        });
        manager = C_AudioManager::GetInstance();
    }
    void TearDown() override
    {
        // A test's frame was local to its body and has ended by now, so the installed pointer is
        // cleared before the manager goes.
        C_GameFrame::Install(nullptr);
        delete manager;
        C_Wave::ReleaseAll();
        plat::SetTraceSink({});
    }

    C_Console console;
    SoundFolder folder;
    C_AudioManager* manager = nullptr;
    std::vector<std::string> trace;
};

// Every verb reaches the manager's own verb of that name: two of each, so that a verb passed to its
// neighbour (one music stopped for all, one sound for another) shows.
void PlayEveryVerb(C_GameAudio& audio, C_AudioManager& manager)
{
    audio.LoadMusic("a.mp3", true);
    audio.LoadMusic("b.mp3", false);
    audio.PlayMusic("a.mp3");
    audio.PlayMusic("b.mp3");
    EXPECT_TRUE(audio.IsMusicPlaying("a.mp3"));
    audio.StopMusic("a.mp3");
    EXPECT_FALSE(audio.IsMusicPlaying("a.mp3"));
    EXPECT_TRUE(audio.IsMusicPlaying("b.mp3"));
    // Started again so that two tracks are playing when all are stopped; this is also the third
    // music entry in the trace.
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

TEST_F(EngineAudioTest, EachVerbPlaysThroughTheManagerAsTheManagerPlaysIt)
{
    for (const char* name : {"a.mp3", "b.mp3"}) ASSERT_TRUE(folder.Mp3(name, 0.5));
    folder.Wave("8001.wav");
    folder.Wave("8002.wav");
    C_EngineAudio<C_GameAudio, &C_AudioManager::GetInstance> audio;
    PlayEveryVerb(audio, *manager);
    // Five starts in call order: loading, stopping and unloading add no entry.
    EXPECT_EQ(trace, (std::vector<std::string>{"music a.mp3", "music b.mp3", "music a.mp3", "sound 8001.wav",
                                               "sound 8002.wav"}));
}

TEST_F(EngineAudioTest, TheLiveReachPlaysOnlyTheApplicationsManager)
{
    for (const char* name : {"a.mp3", "b.mp3"}) ASSERT_TRUE(folder.Mp3(name, 0.5));
    folder.Wave("8001.wav");
    folder.Wave("8002.wav");
    C_EngineAudio<C_GameAudio, &LiveAudioManager> audio;

    // No application object: nothing is loaded, not even into the shared manager.
    audio.LoadMusic("a.mp3", true);
    audio.LoadSound("8001.wav");
    audio.PlaySound("8001.wav");
    // Asking about music without a manager answers false instead of failing.
    EXPECT_FALSE(audio.IsMusicPlaying("a.mp3"));
    EXPECT_EQ(manager->FindMusic("a.mp3"), nullptr);
    EXPECT_EQ(manager->FindSound("8001.wav"), nullptr);

    // An application object without its manager yet: still nothing.
    Frame frame;
    C_GameFrame::Install(&frame);
    audio.LoadSound("8001.wav");
    EXPECT_EQ(manager->FindSound("8001.wav"), nullptr);
    EXPECT_TRUE(trace.empty());

    // The same audio object now works although it was built before the frame, so the manager is
    // looked up after construction, not fixed then.
    frame.p_AudioManager = manager;
    PlayEveryVerb(audio, *manager);
}
