/*
 * Loads small wave files that each test writes and checks the error texts, the mixed samples, the
 * volumes and the sharing of sound buffers. SoundFolder puts the files where C_Wave looks for
 * them, and with the manual output a test pulls the samples itself through MixAudio. The output
 * and the shared buffers belong to no single wave, so ReleaseAll runs after every test, while the
 * folder still exists.
 */
#include "engine/Console.h"
#include "engine/Error.h"
#include "engine/Wave.h"

#include "platform/Audio.h"

#include "support/SoundFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class WaveTest : public ::testing::Test
{
protected:
    void SetUp() override { plat::SetAudioOutput(plat::AudioOutput::Manual); }
    void TearDown() override { C_Wave::ReleaseAll(); }

    // The message of the Error that loading `name` throws (empty when it loads).
    static std::string LoadFailure(const std::string& name, int* kind = nullptr)
    {
        try {
            C_Wave wave("Sound/" + name, false);
        } catch (const Error& e) {
            if (kind) *kind = e.GetKind();
            return e.GetMessage();
        }
        return "";
    }

    C_Console console;
    SoundFolder folder;
};

TEST_F(WaveTest, EveryLoadFailureHasItsOwnText)
{
    struct Case
    {
        const char* file;
        const char* suffix;
        int kind;
    };
    // Each definition breaks one thing, so that the load gets past the earlier steps and fails at
    // the intended one.
    qvtools::WaveDef notWave;
    notWave.formType = "AVI ";
    qvtools::WaveDef noFmt;
    noFmt.withFmt = false;
    noFmt.data.assign(8, 0);
    qvtools::WaveDef adpcm;
    adpcm.formatTag = 2;
    adpcm.data.assign(8, 0);
    qvtools::WaveDef noData;
    noData.withData = false;
    // The 18-byte format record satisfies the loader's 18-byte read, so the missing data chunk is
    // what fails.
    noData.fmtSize = 18;
    qvtools::WaveDef longData;
    longData.data.assign(100, 1);
    // The header promises 100000 bytes but 100 follow, so the read comes up short.
    longData.dataSizeField = 100000;
    qvtools::WaveDef emptyData;
    folder.Wave("notwave.wav", notWave);
    folder.Wave("nofmt.wav", noFmt);
    folder.Wave("adpcm.wav", adpcm);
    folder.Wave("nodata.wav", noData);
    folder.Wave("longdata.wav", longData);
    folder.Wave("empty.wav", emptyData);
    // A plain 16-byte format record that ends the file: the 18-byte read cannot be satisfied.
    qvtools::WaveDef shortFmt;
    shortFmt.withData = false;
    folder.Wave("shortfmt.wav", shortFmt);

    const Case cases[] = {
        {"missing.wav", ": mmioOpen failure", 1},      {"notwave.wav", ": mmioDescend WAVE failure", 1},
        {"nofmt.wav", ": mmioDescend fmt failure", 1}, {"shortfmt.wav", ": mmioRead failure", 1},
        {"adpcm.wav", ": not WAVE_FORMAT_PCM", 1},     {"nodata.wav", ": mmioDescend data failure", 1},
        {"longdata.wav", ": mmioRead failure", 1},     {"empty.wav", ": CreateSoundBuffer failed", 2},
    };
    for (const Case& c : cases) {
        // LoadFailure writes the kind only when an Error is thrown, so a -1 left here means that
        // the load went through.
        int kind = -1;
        EXPECT_EQ(LoadFailure(c.file, &kind), std::string("C_Wave::Load(): Sound/") + c.file + c.suffix);
        EXPECT_EQ(kind, c.kind) << c.file;
    }
}

TEST_F(WaveTest, AnyPcmRecordLoadsAndPlaysInTheFixedFormat)
{
    qvtools::WaveDef mono44k;
    mono44k.channels = 1;
    mono44k.rate = 44100;
    mono44k.fmtSize = 18;
    // A chunk of 5 bytes stands before the data. RIFF pads odd sizes to even, so the search for
    // the data has to step over 6.
    mono44k.chunksBeforeData = {{"LIST", {'I', 'N', 'F', 'O', 0}}};
    mono44k.data = {0x10, 0x27, 0x10, 0x27, 0xF0, 0xD8, 0xF0, 0xD8}; // 10000, 10000, -10000, -10000
    folder.Wave("mono.wav", mono44k);
    C_Wave wave("Sound/mono.wav", false);
    wave.Play(100);
    int16_t out[8];
    plat::MixAudio(out, 4);
    // Read as two stereo frames at 22050 Hz: (10000, 10000), then (-10000, -10000).
    EXPECT_EQ(out[0], 10000);
    EXPECT_EQ(out[1], 10000);
    // By the third output frame, playback has reached the second source frame.
    EXPECT_EQ(out[4], -10000);
}

TEST_F(WaveTest, VolumeScale)
{
    folder.Wave("a.wav");
    C_Wave wave("Sound/a.wav", false);
    // Each step of volume below 100 takes off 30 centibels: 88 is 12 steps down, so -360. Volume 0
    // still plays, at -3000.
    for (auto [volume, centibels] : {std::pair{100, 0}, {0, -3000}, {50, -1500}, {88, -360}}) {
        wave.Play(volume);
        EXPECT_EQ(wave.GetVoice()->Volume(), centibels) << volume;
        EXPECT_TRUE(wave.GetVoice()->IsPlaying());
    }
    wave.Stop();
    EXPECT_FALSE(wave.GetVoice()->IsPlaying());
}

TEST_F(WaveTest, SharedBuffersComeFromTheCacheAndOutliveTheirWaves)
{
    folder.Wave("a.wav");
    auto first = std::make_unique<C_Wave>("Sound/a.wav", true);
    plat::SoundVoice* voice = first->GetVoice();
    std::filesystem::remove(folder / "sounds/Sound/a.wav");
    C_Wave second("Sound/a.wav", true); // not read again: the file is gone
    EXPECT_EQ(second.GetVoice(), voice);
    // The voice has to survive its first owner, so the pointer taken above stays usable through
    // the second wave.
    first.reset();
    second.Play(100);
    EXPECT_TRUE(voice->IsPlaying());
    // An unshared wave of the same name reads the file itself.
    EXPECT_EQ(LoadFailure("a.wav"), "C_Wave::Load(): Sound/a.wav: mmioOpen failure");
}

TEST_F(WaveTest, PlayAfterTheOutputIsReleasedIsAnError)
{
    folder.Wave("a.wav");
    C_Wave wave("Sound/a.wav", false);
    // The wave outlives this release, and TearDown releases once more, so a late destructor and a
    // repeated release both have to be harmless.
    C_Wave::ReleaseAll();
    try {
        wave.Play(50);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.GetMessage(), "C_Wave::Play(): DirectSound not initialized!");
    }
}

} // namespace
