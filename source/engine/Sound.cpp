/*
 * Plays one music stream per object, with a switch shared by them all. The constructor opens the
 * stream and sets the switch when that fails; the playback methods test it before they touch a
 * stream. The end of a piece is noticed only by polling, so a caller must keep calling Update or
 * IsPlaying.
 */
#include "engine/Sound.h"

#include "engine/DataNote.h"
#include "engine/Error.h"

#include "platform/Music.h"
#include "platform/Paths.h"
#include "platform/ResultName.h"

#include <algorithm>

namespace {
// Set by the first music that cannot be played; stays set for the run.
bool g_musicOff = false;
} // namespace

C_Sound::C_Sound(const std::string& key)
{
    if (g_musicOff) return;
    fileName = "./sounds/" + key;
    std::string why;
    p_Stream = plat::MusicStream::Open(plat::ResolvePath(fileName), &why);
    if (!p_Stream) {
        // What kept it from playing, so that a damaged file is not taken for a missing sound card.
        NoteData("C_Sound(): " + fileName + ": " + why + ", disabling music");
        g_musicOff = true;
    }
}

C_Sound::~C_Sound() = default;

int C_Sound::VolumeToCentibels(int volume)
{
    // 100 gives -100, 50 gives -5100; 0 is raised to 1 and gives -10000.
    return (std::clamp(volume, 1, 100) - 101) * 100;
}

bool C_Sound::IsMusicOff()
{
    return g_musicOff;
}

bool C_Sound::SetVolume(int volume)
{
    if (g_musicOff || !p_Stream) return false;
    return p_Stream->SetVolume(VolumeToCentibels(volume));
}

void C_Sound::SetLoop(bool value)
{
    if (g_musicOff) return;
    loop = value;
}

void C_Sound::Play()
{
    if (g_musicOff) return;
    if (playing) Stop();
    if (p_Stream && !playing) {
        p_Stream->Run();
        playing = true;
    }
}

void C_Sound::Stop()
{
    if (g_musicOff || !p_Stream) return;
    // The result is held until the rewind and the flag are done, so a failed stop still leaves
    // `playing` false when it throws.
    bool stopped = p_Stream->Stop();
    p_Stream->Rewind();
    playing = false;
    if (!stopped) throw Error("C_Sound.stop failed", __FILE__, __LINE__, plat::kResultFail);
}

void C_Sound::Update()
{
    if (g_musicOff || !p_Stream) return;
    int code = 0;
    if (!p_Stream->PollEvent(code)) return;
    if (code == plat::kMusicComplete) {
        if (!loop) {
            p_Stream->Stop();
            playing = false;
        }
        p_Stream->Rewind();
    }
}

bool C_Sound::IsPlaying()
{
    if (g_musicOff) return false;
    // Polled first, so that a music that has just ended is not reported as playing.
    Update();
    return playing;
}
