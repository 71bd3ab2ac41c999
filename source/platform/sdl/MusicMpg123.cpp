#include "platform/Audio.h"
#include "platform/Music.h"
#include "platform/sdl/Mixer.h"

#include "packages/OpenFile.h"

#include <mpg123.h>
extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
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
// The resampler is drained at the end of the file, so that every decoded sample is played and a
// looping music comes back to its start on time; and where the rate changes inside the file (two
// streams put end to end), so that the part before plays out at its rate before a resampler from
// the new rate takes over.
struct MusicStream::Impl : mixer::Source
{
    // About a third of a second ahead: several device callbacks and feeding rounds.
    static constexpr size_t kRingSamples = 16384 * 2;
    static constexpr int kMaxEmptyReads = 64;
    static constexpr size_t kBlockFrames = 2048; // decoded per step

    // The decoder's state, the feeding side's: Refill and Rewind take `decoding`.
    std::mutex decoding;
    C_OpenFile file; // the decoder reads it; closed after the decoder
    mpg123_handle* handle = nullptr;
    SwrContext* resampler = nullptr; // `rate` to kMixRate, 16-bit stereo both
    long rate = 0;                   // of the part being decoded
    long nextRate = 0;               // not 0: the resampler is drained, then made for this rate
    bool decoderDone = false;        // the decoder gave its last sample to the resampler
    bool drained = false;            // and the resampler its last one
    int emptyReads = 0;
    std::vector<int16_t> decoded = std::vector<int16_t>(kBlockFrames * 2);
    std::vector<int16_t> resampled; // room for what one decoded block gives, sized at open
    size_t pendingAt = 0;           // samples of `resampled` not in the ring yet: [pendingAt, pendingEnd)
    size_t pendingEnd = 0;

    mixer::SampleRing ring{kRingSamples};
    std::atomic<bool> allQueued{false}; // the ring holds the last sample of the file

    // The mixing side's, changed under the mixer lock.
    bool running = false;
    bool completed = false; // the complete event was queued since the last rewind
    int events = 0;         // complete events not taken yet
    mixer::Volume volume;

    ~Impl() override
    {
        swr_free(&resampler);
        if (handle) {
            mpg123_close(handle);
            mpg123_delete(handle);
        }
    }

    // Sets up a new resampler from `from`; false, with the old one kept, when it cannot be made.
    bool OpenResampler(long from)
    {
        SwrContext* made = nullptr;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        if (swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, kMixRate, &stereo, AV_SAMPLE_FMT_S16,
                                static_cast<int>(from), 0, nullptr) < 0 ||
            swr_init(made) < 0) {
            swr_free(&made);
            return false;
        }
        swr_free(&resampler);
        resampler = made;
        rate = from;
        // A block at the lowest rate grows the most; the filter's delay comes on top.
        const auto frames = static_cast<size_t>(
            av_rescale_rnd(static_cast<int64_t>(kBlockFrames), kMixRate, rate, AV_ROUND_UP));
        resampled.resize((frames + 256) * 2);
        return true;
    }

    // After MPG123_NEW_FORMAT: the rate from here on (always 16-bit stereo, as asked at open). A
    // new rate has the resampler drained first; a format that cannot be had ends the music there.
    void TakeNewFormat()
    {
        long next = 0;
        int channels = 0, encoding = 0;
        if (mpg123_getformat(handle, &next, &channels, &encoding) != MPG123_OK || next <= 0 ||
            channels != 2 || encoding != MPG123_ENC_SIGNED_16)
            decoderDone = true;
        else if (next != rate)
            nextRate = next;
    }

    // Resamples into `resampled` what one decoded block gives, or, once the decoder is done or the
    // rate changes, what the resampler still holds. Nothing left: drained, or a resampler from the
    // new rate is made.
    void ResampleBlock()
    {
        const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(decoded.data())};
        int frames = 0;
        if (!decoderDone && nextRate == 0) {
            size_t got = 0;
            const int rc = mpg123_read(handle, reinterpret_cast<unsigned char*>(decoded.data()),
                                       decoded.size() * sizeof(int16_t), &got);
            // What came with MPG123_NEW_FORMAT is still of the old format. MPG123_DONE at the
            // end; any other code is damage. A decoder that keeps giving nothing is taken as
            // finished too, so a refill never spins.
            frames = static_cast<int>(got / (2 * sizeof(int16_t)));
            emptyReads = got == 0 ? emptyReads + 1 : 0;
            if (rc == MPG123_NEW_FORMAT)
                TakeNewFormat();
            else if (rc != MPG123_OK)
                decoderDone = true;
            if (emptyReads > kMaxEmptyReads) decoderDone = true;
            if (frames == 0) return;
        }
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(resampled.data())};
        const int made = swr_convert(resampler, out, static_cast<int>(resampled.size() / 2),
                                     frames > 0 ? in : nullptr, frames);
        pendingAt = 0;
        pendingEnd = made > 0 ? static_cast<size_t>(made) * 2 : 0;
        if (frames > 0 || made > 0) return;
        if (decoderDone) {
            drained = true;
        } else { // the part before the new rate has played out
            if (!OpenResampler(nextRate)) decoderDone = drained = true;
            nextRate = 0;
        }
    }

    // Fills the ring as far as it has room. The caller holds `decoding`.
    void RefillLocked()
    {
        while (!allQueued.load(std::memory_order_relaxed)) {
            if (pendingAt < pendingEnd) {
                pendingAt += ring.Write(resampled.data() + pendingAt, pendingEnd - pendingAt);
                if (pendingAt < pendingEnd) return; // the ring is full
            } else if (drained) {
                allQueued.store(true, std::memory_order_release);
            } else {
                ResampleBlock();
            }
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

std::unique_ptr<MusicStream> MusicStream::Open(const std::string& path, std::string* why)
{
    const auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return nullptr;
    };
    if (!AudioOpen()) return fail("no sound output");
    if (!InitLibrary()) return fail("the MP3 decoder cannot be started");
    auto impl = std::make_shared<Impl>();
    // The decoder reads the file the door opened, never a path of its own.
    errno = 0;
    impl->file = OpenFileToRead(path);
    if (!impl->file) {
        if (errno == EISDIR || errno == ESPIPE) return fail("not a regular file");
        return fail(std::string("cannot be opened: ") + std::strerror(errno));
    }
    int err = 0;
    impl->handle = mpg123_new(nullptr, &err);
    if (!impl->handle) return fail("the MP3 decoder cannot be started");
    mpg123_param(impl->handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Every rate the decoder knows, always as 16-bit stereo (mono files are doubled).
    mpg123_format_none(impl->handle);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(impl->handle, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_fd(impl->handle, impl->file.Fd()) != MPG123_OK) {
        mpg123_delete(impl->handle);
        impl->handle = nullptr;
        return fail("cannot be read as MPEG audio");
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(impl->handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        channels != 2 || encoding != MPG123_ENC_SIGNED_16)
        return fail("holds no MPEG audio that can be decoded");
    if (!impl->OpenResampler(rate))
        return fail("its rate of " + std::to_string(rate) + " Hz cannot be resampled");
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
    swr_init(m.resampler); // forgets what it held of the old position
    m.nextRate = 0;        // a start of another rate comes as a new format
    m.decoderDone = false;
    m.drained = false;
    m.emptyReads = 0;
    m.pendingAt = m.pendingEnd = 0;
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
