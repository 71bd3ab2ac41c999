#include "platform/Audio.h"
#include "platform/Music.h"
#include "platform/sdl/Mixer.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace plat {

namespace {

bool InitLibrary()
{
    static const bool ok = [] {
#if MPG123_API_VERSION < 46
        return mpg123_init() == MPG123_OK;
#else
        return true;
#endif
    }();
    return ok;
}

} // namespace

struct MusicStream::Impl : mixer::Source
{
    mpg123_handle* handle = nullptr;
    SDL_AudioStream* resampler = nullptr;
    bool running = false;
    bool decoderDone = false;
    bool completed = false; // the complete event was queued since the last rewind
    int emptyReads = 0;
    static constexpr int kMaxEmptyReads = 64;
    mixer::Volume volume;
    std::deque<int> events;
    std::vector<int16_t> decoded;
    std::vector<int16_t> chunk;

    ~Impl() override
    {
        if (resampler) SDL_FreeAudioStream(resampler);
        if (handle) {
            mpg123_close(handle);
            mpg123_delete(handle);
        }
    }

    // Feeds the resampler until it holds `bytes` or the decoder has nothing more.
    void Fill(int bytes)
    {
        decoded.resize(4096);
        while (!decoderDone && SDL_AudioStreamAvailable(resampler) < bytes) {
            size_t got = 0;
            int rc = mpg123_read(handle, reinterpret_cast<unsigned char*>(decoded.data()),
                                 decoded.size() * sizeof(int16_t), &got);
            if (got > 0) SDL_AudioStreamPut(resampler, decoded.data(), static_cast<int>(got));
            if (rc == MPG123_NEW_FORMAT) continue; // the format is fixed at open; keep reading
            // MPG123_DONE at the end; any other code is damage past which nothing can be read. A
            // decoder that keeps giving nothing is taken as finished too, so a mix never spins.
            emptyReads = got == 0 ? emptyReads + 1 : 0;
            if (rc != MPG123_OK || emptyReads > kMaxEmptyReads) {
                decoderDone = true;
                SDL_AudioStreamFlush(resampler);
            }
        }
    }

    void Mix(int32_t* acc, int frames) override
    {
        if (!running || completed) return;
        int bytes = frames * 4;
        Fill(bytes);
        chunk.assign(static_cast<size_t>(frames) * 2, 0);
        int got = SDL_AudioStreamGet(resampler, chunk.data(), bytes);
        if (got < 0) got = 0;
        int n = got / 2;
        for (int i = 0; i < n; ++i) acc[i] += volume.Apply(chunk[i]);
        if (got < bytes && decoderDone && SDL_AudioStreamAvailable(resampler) == 0) {
            completed = true;
            events.push_back(kMusicComplete);
        }
    }

    void RewindLocked()
    {
        mpg123_seek(handle, 0, SEEK_SET);
        SDL_AudioStreamClear(resampler);
        decoderDone = false;
        completed = false;
        emptyReads = 0;
    }
};

MusicStream::MusicStream(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<MusicStream> MusicStream::Open(const std::string& path)
{
    if (!AudioOpen() || !InitLibrary()) return nullptr;
    auto impl = std::make_shared<Impl>();
    int err = 0;
    impl->handle = mpg123_new(nullptr, &err);
    if (!impl->handle) return nullptr;
    mpg123_param(impl->handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Every rate the decoder knows, always as 16-bit stereo (mono files are doubled).
    mpg123_format_none(impl->handle);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(impl->handle, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(impl->handle, path.c_str()) != MPG123_OK) {
        mpg123_delete(impl->handle);
        impl->handle = nullptr;
        return nullptr;
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(impl->handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        channels != 2 || encoding != MPG123_ENC_SIGNED_16)
        return nullptr;
    impl->resampler = SDL_NewAudioStream(AUDIO_S16SYS, 2, static_cast<int>(rate), AUDIO_S16SYS, 2, kMixRate);
    if (!impl->resampler) return nullptr;
    mixer::Add(impl);
    return std::unique_ptr<MusicStream>(new MusicStream(std::move(impl)));
}

MusicStream::~MusicStream()
{
    mixer::Remove(impl_.get());
}

bool MusicStream::Run()
{
    auto guard = mixer::Lock();
    impl_->running = true;
    return true;
}

bool MusicStream::Stop()
{
    auto guard = mixer::Lock();
    impl_->running = false;
    return true;
}

void MusicStream::Rewind()
{
    auto guard = mixer::Lock();
    impl_->RewindLocked();
}

bool MusicStream::IsRunning() const
{
    auto guard = mixer::Lock();
    return impl_->running;
}

bool MusicStream::SetVolume(int centibels)
{
    impl_->volume.Set(centibels);
    return true;
}

int MusicStream::Volume() const
{
    return impl_->volume.Get();
}

bool MusicStream::PollEvent(int& code)
{
    auto guard = mixer::Lock();
    if (impl_->events.empty()) return false;
    code = impl_->events.front();
    impl_->events.pop_front();
    return true;
}

} // namespace plat
