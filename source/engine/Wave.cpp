/*
 * Reads PCM sounds from the sounds folder and plays each through a platform voice. The constructor
 * opens the sound output when it is not yet open, then takes a shared sound from the cache or lets
 * Load build the voice that Play and Stop use. Shared voices belong to the cache and the others to
 * their C_Wave. Once the output has failed to open, constructors, Play and Stop return at once.
 * Shared objects keep plain pointers into the cache, so they must not be played or stopped after
 * ReleaseAll.
 */
#include "engine/Wave.h"

#include "engine/Console.h"
#include "engine/Error.h"

#include "engine/RiffReader.h"
#include "packages/OpenFile.h"
#include "platform/Audio.h"
#include "platform/Paths.h"
#include "platform/ResultName.h"
#include "platform/Words.h"

#include <cstdio>
#include <map>

namespace {

bool g_deviceReady = false; // the sound output was opened by a C_Wave
bool g_soundOff = false;    // no sound hardware: set for the rest of the run
std::map<std::string, std::unique_ptr<plat::SoundVoice>> g_cache;

// The format record is read as 18 bytes even when the chunk holds only the 16 of plain PCM.
constexpr size_t kFormatRecordBytes = 18;
constexpr uint16_t kFormatPcm = 1;
// The smallest buffer the sound output accepts: one frame of the fixed format.
constexpr size_t kMinBufferBytes = plat::kVoiceBytesPerFrame;

} // namespace

// Problems come back as text in `failure` instead of being thrown, so that Load can put the
// sound's name in front.
WaveData ReadWaveFile(std::FILE* file)
{
    WaveData out;
    RiffReader reader;
    if (!reader.Adopt(file)) {
        out.failure = ": mmioOpen failure";
        return out;
    }
    RiffChunk riff, fmt, data;
    if (reader.DescendRiff(FourCC('W', 'A', 'V', 'E'), riff) != RiffFind::Found) {
        out.failure = ": mmioDescend WAVE failure";
        return out;
    }
    if (reader.Descend(FourCC('f', 'm', 't', ' '), riff, fmt) != RiffFind::Found) {
        out.failure = ": mmioDescend fmt failure";
        return out;
    }
    uint8_t record[kFormatRecordBytes];
    if (reader.Read(record, sizeof record) != sizeof record) {
        out.failure = ": mmioRead failure";
        return out;
    }
    // The tag is stored low byte first: the bytes 01 00 give 1.
    if (uint16_t(record[0] | record[1] << 8) != kFormatPcm) {
        out.failure = ": not WAVE_FORMAT_PCM";
        return out;
    }
    // Leaves the format chunk before looking for the data, since the fixed 18-byte read need not
    // stop where the chunk ends.
    if (!reader.Ascend(fmt)) {
        out.failure = ": mmioAscend failure";
        return out;
    }
    switch (reader.Descend(FourCC('d', 'a', 't', 'a'), riff, data)) {
    case RiffFind::Found:
        break;
    case RiffFind::NotFound:
        out.failure = ": mmioDescend data failure";
        return out;
    // A count larger than the file: the sound cannot be read whole, and playing the missing part
    // would play whatever memory held.
    case RiffFind::Truncated:
        out.failure = ": mmioRead failure";
        return out;
    }
    out.pcm.resize(data.size);
    if (reader.Read(out.pcm.data(), out.pcm.size()) != out.pcm.size()) {
        // A short read drops the partial samples, so a failed result carries no sound.
        out.pcm.clear();
        out.failure = ": mmioRead failure";
    }
    return out;
}

C_Wave::C_Wave(const std::string& waveName, bool isShared)
{
    if (g_soundOff) return;
    name = waveName;
    shared = isShared;
    if (!g_deviceReady) {
        if (!plat::AudioOpen()) {
            if (C_Console* console = C_Console::GetInstance())
                *console << "C_Wave(): failed, possibly no sound card, disabling sound" << C_Console::endl;
            // The player hears nothing: said once, in plain words, where a start from a terminal shows it.
            std::fprintf(
                stderr, "quorvane: %s\n",
                plat::PlayerWord("No sound device could be opened: the game plays without sound this "
                                 "time.\nCheck that the sound server (PipeWire or PulseAudio) is "
                                 "running and that an output is connected, then start the game again.")
                    .c_str());
            g_soundOff = true;
            return;
        }
        g_deviceReady = true;
    }
    if (shared) {
        // A hit skips Load, so objects sharing a name use one voice and the file is read once.
        auto it = g_cache.find(name);
        if (it != g_cache.end()) {
            p_Buffer = it->second.get();
            return;
        }
    }
    Load();
}

C_Wave::~C_Wave()
{
    // A shared voice is neither stopped nor freed here: it may still be playing, and other objects
    // may point to it.
    if (g_soundOff || shared || !p_Owned) return;
    p_Owned->Stop();
    p_Owned.reset();
}

void C_Wave::Load()
{
    const std::string prefix = "C_Wave::Load(): " + name;
    const std::string path = "./sounds/" + name;
    std::FILE* file = OpenStdioToRead(plat::ResolvePath(path)).release();
    if (!file) throw Error(prefix + ": mmioOpen failure", __FILE__, __LINE__);
    WaveData wave = ReadWaveFile(file);
    if (!wave.ok()) throw Error(prefix + wave.failure, __FILE__, __LINE__);
    std::unique_ptr<plat::SoundVoice> voice;
    // Data shorter than one frame leaves `voice` null and so ends in the same error as a failed
    // creation.
    if (wave.pcm.size() >= kMinBufferBytes)
        voice = plat::SoundVoice::Create(wave.pcm.data(), wave.pcm.size());
    if (!voice)
        throw Error(prefix + ": CreateSoundBuffer failed", __FILE__, __LINE__, plat::kResultInvalidArgument);
    // Taken before the move, which empties `voice`; the voice itself stays at the same address in
    // its new owner.
    p_Buffer = voice.get();
    if (shared)
        g_cache[name] = std::move(voice);
    else
        p_Owned = std::move(voice);
}

void C_Wave::Play(int volume)
{
    if (g_soundOff) return;
    // Checked after the sound-off test, because objects made without a sound device have no buffer
    // and must stay silent rather than throw.
    if (!p_Buffer) throw Error("C_Wave::Play(): Wave not loaded!", __FILE__, __LINE__);
    if (!g_deviceReady || !plat::AudioIsOpen())
        throw Error("C_Wave::Play(): DirectSound not initialized!", __FILE__, __LINE__);
    p_Buffer->SetVolume(VolumeToCentibels(volume));
    p_Buffer->PlayFromStart();
}

void C_Wave::Stop()
{
    if (g_soundOff || !p_Buffer) return;
    p_Buffer->Stop();
}

void C_Wave::ReleaseAll()
{
    // The cached voices go before the output they were created on is closed. Clearing
    // g_deviceReady makes the next constructor open it again, while g_soundOff keeps its value.
    g_cache.clear();
    plat::AudioClose();
    g_deviceReady = false;
}

bool C_Wave::IsSoundOff()
{
    return g_soundOff;
}
