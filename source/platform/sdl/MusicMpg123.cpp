#include "platform/Audio.h"
#include "platform/Music.h"
#include "platform/sdl/Mixer.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <atomic>
#include <mutex>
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

// The decoding runs on the feeding side (Refill, and the game thread when it opens or rewinds),
// which keeps a ring of resampled samples ahead of the mixing side; Mix only takes from the ring.
struct MusicStream::Impl : mixer::Source
{
    // About a third of a second ahead: several device callbacks and feeding rounds.
    static constexpr size_t kRingSamples = 16384 * 2;
    static constexpr int kMaxEmptyReads = 64;

    // The decoder's state, the feeding side's: Refill and Rewind take `decoding`.
    std::mutex decoding;
    mpg123_handle* handle = nullptr;
    SDL_AudioStream* resampler = nullptr;
    bool decoderDone = false; // the decoder gave its last sample to the resampler
    int emptyReads = 0;
    std::vector<int16_t> decoded = std::vector<int16_t>(4096);
    std::vector<int16_t> chunk = std::vector<int16_t>(4096);

    mixer::SampleRing ring{kRingSamples};
    std::atomic<bool> allQueued{false}; // the ring holds the last sample of the file

    // The mixing side's, changed under the mixer lock.
    bool running = false;
    bool completed = false; // the complete event was queued since the last rewind
    int events = 0;         // complete events not taken yet
    mixer::Volume volume;

    ~Impl() override
    {
        if (resampler) SDL_FreeAudioStream(resampler);
        if (handle) {
            mpg123_close(handle);
            mpg123_delete(handle);
        }
    }

    // Decodes one block into the resampler; at the end (or at damage past which nothing can be
    // read) flushes it.
    void DecodeBlock()
    {
        size_t got = 0;
        const int rc = mpg123_read(handle, reinterpret_cast<unsigned char*>(decoded.data()),
                                   decoded.size() * sizeof(int16_t), &got);
        if (got > 0) SDL_AudioStreamPut(resampler, decoded.data(), static_cast<int>(got));
        if (rc == MPG123_NEW_FORMAT) return; // the format is fixed at open; keep reading
        // MPG123_DONE at the end; any other code is damage. A decoder that keeps giving nothing is
        // taken as finished too, so a refill never spins.
        emptyReads = got == 0 ? emptyReads + 1 : 0;
        if (rc != MPG123_OK || emptyReads > kMaxEmptyReads) {
            decoderDone = true;
            SDL_AudioStreamFlush(resampler);
        }
    }

    // Fills the ring as far as it has room. The caller holds `decoding`.
    void RefillLocked()
    {
        while (!allQueued.load(std::memory_order_relaxed)) {
            const size_t room = std::min(ring.Free(), chunk.size()) & ~size_t{1};
            if (room == 0) return;
            const int bytes = static_cast<int>(room * sizeof(int16_t));
            if (!decoderDone && SDL_AudioStreamAvailable(resampler) < bytes) {
                DecodeBlock();
                continue;
            }
            const int got = SDL_AudioStreamGet(resampler, chunk.data(), bytes);
            if (got > 0) ring.Write(chunk.data(), static_cast<size_t>(got) / sizeof(int16_t));
            if (decoderDone && (got <= 0 || SDL_AudioStreamAvailable(resampler) == 0))
                allQueued.store(true, std::memory_order_release);
            else if (got <= 0)
                return; // a resampler that gives nothing now is asked again at the next refill
        }
    }

    void Refill() override
    {
        std::lock_guard<std::mutex> guard(decoding);
        RefillLocked();
    }

    void Mix(int32_t* acc, int frames) override
    {
        if (!running || completed) return;
        const size_t want = static_cast<size_t>(frames) * 2;
        const size_t got = ring.AddTo(acc, want, volume.Gain());
        // Nothing more will come: the stream has played to its end. A ring that merely ran dry
        // (the feeding side is late) only leaves a gap.
        if (got < want && allQueued.load(std::memory_order_acquire) && ring.Size() == 0) {
            completed = true;
            ++events;
        }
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
    impl->Refill(); // the first samples are ready before the stream is first mixed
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
    Impl& m = *impl_;
    std::lock_guard<std::mutex> decoding(m.decoding);
    mpg123_seek(m.handle, 0, SEEK_SET);
    SDL_AudioStreamClear(m.resampler);
    m.decoderDone = false;
    m.emptyReads = 0;
    {
        auto guard = mixer::Lock();
        m.ring.Clear();
        m.allQueued.store(false);
        m.completed = false;
    }
    m.RefillLocked(); // plays from the start at the next mix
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
    if (impl_->events == 0) return false;
    --impl_->events;
    code = kMusicComplete;
    return true;
}

} // namespace plat
