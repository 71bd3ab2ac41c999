#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Video.h"
#include "platform/sdl/FfmpegLib.h"
#include "platform/sdl/Mixer.h"

#include "packages/OpenFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace plat {

namespace {

// Keeps at most this much of a video's sound waiting; older samples are dropped (a headless run
// decodes faster than the dummy device plays).
constexpr size_t kMaxQueuedFrames = kMixRate * 4;

// A damaged frame rate must not make the wait endless or the video race.
constexpr double kMinFps = 1.0;
constexpr double kMaxFps = 120.0;

// The sound of a video: the game thread pushes what it decodes, the mixing side takes it.
struct SoundQueue : mixer::Source
{
    mixer::SampleRing samples{kMaxQueuedFrames * 2};

    void Mix(int32_t* acc, int frames) override
    {
        samples.AddTo(acc, static_cast<size_t>(frames) * 2, 65536);
    }

    void Push(const int16_t* data, size_t count)
    {
        // Only the newest samples are kept; making room for them drops the oldest, which the
        // mixing side must not be reading meanwhile.
        if (count > samples.Capacity()) {
            data += count - samples.Capacity();
            count = samples.Capacity();
        }
        if (count > samples.Free()) {
            auto guard = mixer::Lock();
            samples.Discard(count - samples.Free());
        }
        samples.Write(data, count);
    }
};

// The containers of the game's videos: AVI, and the video library's own format.
constexpr const char* kVideoFormats = "avi,bink";

// The file is read through our own I/O on a local file, so that no name inside it can reach
// another protocol; every other open the demuxer asks for (a playlist's entries, a nested input)
// is refused.
constexpr int kIoBufferBytes = 32768;

int ReadFile(void* opaque, uint8_t* buf, int size)
{
    const size_t got = std::fread(buf, 1, static_cast<size_t>(size), static_cast<std::FILE*>(opaque));
    return got > 0 ? static_cast<int>(got) : AVERROR_EOF;
}

int64_t SeekFile(void* opaque, int64_t offset, int whence)
{
    auto* file = static_cast<std::FILE*>(opaque);
    if (whence & AVSEEK_SIZE) {
        struct stat st
        {
        };
        return fstat(fileno(file), &st) == 0 ? static_cast<int64_t>(st.st_size) : AVERROR(EIO);
    }
    if (fseeko(file, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE) != 0) return AVERROR(EIO);
    return static_cast<int64_t>(ftello(file));
}

int RefuseNestedInput(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

// Frames of the video stream as the container states them: its frame count, else its duration in
// frames; 0 when it states neither.
int ContainerFrameCount(const AVStream* st)
{
    if (st->nb_frames > 0 && st->nb_frames < INT32_MAX) return static_cast<int>(st->nb_frames);
    const AVRational rate =
        st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0 ? st->avg_frame_rate : st->r_frame_rate;
    if (st->duration > 0 && st->duration != AV_NOPTS_VALUE && rate.num > 0 && rate.den > 0) {
        const double frames = static_cast<double>(st->duration) * av_q2d(st->time_base) * av_q2d(rate);
        if (frames >= 1 && frames < INT32_MAX) return static_cast<int>(std::lround(frames));
    }
    return 0;
}

} // namespace

struct VideoDecoder::Impl
{
    explicit Impl(const ffmpeg::Api& av) : av(&av) {}

    const ffmpeg::Api* av;
    std::FILE* file = nullptr;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* audioFrame = nullptr;
    int videoStream = -1;
    int audioStream = -1;
    int width = 0, height = 0;
    int frameCount = 1;
    int current = 0;
    double fps = 15.0;
    int64_t start = 0; // counter value when the first frame was decoded
    bool demuxDone = false;
    bool videoFlushed = false;
    std::shared_ptr<SoundQueue> sound;
    std::vector<int16_t> resampled;

    ~Impl()
    {
        if (sound) mixer::Remove(sound.get());
        av->sws_freeContext(scaler);
        av->swr_free(&resampler);
        av->av_frame_free(&frame);
        av->av_frame_free(&audioFrame);
        av->av_packet_free(&packet);
        av->avcodec_free_context(&video);
        av->avcodec_free_context(&audio);
        av->avformat_close_input(&format);
        if (io) av->av_freep(&io->buffer);
        av->avio_context_free(&io);
        if (file) std::fclose(file);
    }

    // Opens the file as one of the game's video containers; why not, empty when it opened.
    std::string OpenInput(const std::string& path)
    {
        // The demuxer reads the file the door opened, through the callbacks above.
        errno = 0;
        file = OpenStdioToRead(path).release();
        if (!file)
            return errno == EISDIR || errno == ESPIPE
                       ? "not a regular file"
                       : std::string("cannot be opened: ") + std::strerror(errno);
        auto* buffer = static_cast<uint8_t*>(av->av_malloc(kIoBufferBytes));
        if (!buffer) return "out of memory";
        io = av->avio_alloc_context(buffer, kIoBufferBytes, 0, file, ReadFile, nullptr, SeekFile);
        if (!io) {
            av->av_free(buffer);
            return "out of memory";
        }
        format = av->avformat_alloc_context();
        if (!format) return "out of memory";
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        format->io_open = RefuseNestedInput;
        AVDictionary* options = nullptr;
        av->av_dict_set(&options, "format_whitelist", kVideoFormats, 0);
        av->av_dict_set(&options, "protocol_whitelist", "file", 0);
        const int rc = av->avformat_open_input(&format, path.c_str(), nullptr, &options);
        av->av_dict_free(&options);
        // On failure the library has freed the context and nulled the pointer.
        return rc >= 0 ? std::string() : "not a video of a known kind";
    }

    // Counts the video packets of the file, for a container that does not state its frame count:
    // reads through the open input and goes back to its start. -1 when it cannot go back.
    int CountVideoPackets()
    {
        AVPacket* pkt = av->av_packet_alloc();
        if (!pkt) return -1;
        int count = 0;
        while (av->av_read_frame(format, pkt) >= 0) {
            if (pkt->stream_index == videoStream) ++count;
            av->av_packet_unref(pkt);
        }
        av->av_packet_free(&pkt);
        if (av->av_seek_frame(format, videoStream, 0, AVSEEK_FLAG_BACKWARD) < 0) return -1;
        av->avformat_flush(format);
        return count;
    }

    AVCodecContext* OpenCodec(AVStream* st) const
    {
        const AVCodec* codec = av->avcodec_find_decoder(st->codecpar->codec_id);
        if (!codec) return nullptr;
        AVCodecContext* ctx = av->avcodec_alloc_context3(codec);
        if (!ctx) return nullptr;
        ctx->thread_count = 1;
        if (av->avcodec_parameters_to_context(ctx, st->codecpar) < 0 ||
            av->avcodec_open2(ctx, codec, nullptr) < 0) {
            av->avcodec_free_context(&ctx);
            return nullptr;
        }
        return ctx;
    }

    bool SetUpSound()
    {
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        if (av->swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kMixRate, &audio->ch_layout,
                                    audio->sample_fmt, audio->sample_rate, 0, nullptr) < 0 ||
            av->swr_init(resampler) < 0)
            return false;
        audioFrame = av->av_frame_alloc();
        sound = std::make_shared<SoundQueue>();
        mixer::Add(sound);
        return audioFrame != nullptr;
    }

    void DecodeSound(const AVPacket* pkt)
    {
        if (av->avcodec_send_packet(audio, pkt) < 0) return;
        while (av->avcodec_receive_frame(audio, audioFrame) >= 0) {
            int out = av->swr_get_out_samples(resampler, audioFrame->nb_samples);
            if (out > 0) {
                resampled.resize(static_cast<size_t>(out) * 2);
                uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(resampled.data())};
                int got = av->swr_convert(resampler, dst, out,
                                          const_cast<const uint8_t**>(audioFrame->extended_data),
                                          audioFrame->nb_samples);
                if (got > 0) sound->Push(resampled.data(), static_cast<size_t>(got) * 2);
            }
            av->av_frame_unref(audioFrame);
        }
    }

    // Gets the next decoded picture into `frame`; false at the end or when the rest is unreadable.
    bool NextPicture()
    {
        for (;;) {
            int rc = av->avcodec_receive_frame(video, frame);
            if (rc >= 0) return true;
            if (rc != AVERROR(EAGAIN)) return false; // end of stream or a broken decoder state
            if (demuxDone) {
                if (videoFlushed) return false;
                videoFlushed = true;
                av->avcodec_send_packet(video, nullptr);
                continue;
            }
            if (av->av_read_frame(format, packet) < 0) {
                demuxDone = true;
                continue;
            }
            if (packet->stream_index == videoStream) {
                // A damaged packet is skipped; the decoder goes on with the next one.
                av->avcodec_send_packet(video, packet);
            } else if (packet->stream_index == audioStream && sound) {
                DecodeSound(packet);
            }
            av->av_packet_unref(packet);
        }
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, bool withSound, std::string* why)
{
    const auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return nullptr;
    };
    const ffmpeg::Api* av = ffmpeg::Load();
    if (!av) return fail("the video libraries cannot be loaded");
    av->av_log_set_level(AV_LOG_QUIET);
    auto impl = std::make_unique<Impl>(*av);
    if (const std::string failed = impl->OpenInput(path); !failed.empty()) return fail(failed);
    if (av->avformat_find_stream_info(impl->format, nullptr) < 0) return fail("its streams cannot be read");
    impl->videoStream = av->av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (impl->videoStream < 0) return fail("holds no video stream");
    AVStream* vs = impl->format->streams[impl->videoStream];
    impl->video = impl->OpenCodec(vs);
    if (!impl->video || impl->video->width <= 0 || impl->video->height <= 0)
        return fail("its video cannot be decoded");
    impl->width = impl->video->width;
    impl->height = impl->video->height;

    AVRational rate =
        vs->avg_frame_rate.num > 0 && vs->avg_frame_rate.den > 0 ? vs->avg_frame_rate : vs->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) impl->fps = std::clamp(av_q2d(rate), kMinFps, kMaxFps);

    impl->frameCount = ContainerFrameCount(vs);
    if (impl->frameCount == 0) {
        const int counted = impl->CountVideoPackets();
        if (counted < 0) return fail("cannot go back to its start");
        impl->frameCount = std::max(1, counted);
    }

    if (withSound && AudioIsOpen()) {
        impl->audioStream =
            av->av_find_best_stream(impl->format, AVMEDIA_TYPE_AUDIO, -1, impl->videoStream, nullptr, 0);
        if (impl->audioStream >= 0) {
            impl->audio = impl->OpenCodec(impl->format->streams[impl->audioStream]);
            if (!impl->audio || !impl->SetUpSound()) impl->audioStream = -1;
        }
    }
    impl->packet = av->av_packet_alloc();
    impl->frame = av->av_frame_alloc();
    if (!impl->packet || !impl->frame) return fail("out of memory");
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

int VideoDecoder::Width() const
{
    return impl_->width;
}
int VideoDecoder::Height() const
{
    return impl_->height;
}
int VideoDecoder::FrameCount() const
{
    return impl_->frameCount;
}
int VideoDecoder::CurrentFrame() const
{
    return impl_->current;
}
double VideoDecoder::FramesPerSecond() const
{
    return impl_->fps;
}

bool VideoDecoder::DecodeFrame(uint32_t* dst, int pitchBytes, int maxWidth, int maxHeight)
{
    Impl& d = *impl_;
    if (!d.NextPicture()) return false;
    AVFrame* f = d.frame;
    int w = std::min(f->width, maxWidth);
    int h = std::min(f->height, maxHeight);
    if (w > 0 && h > 0 && dst) {
        // Clipping happens on the source side: the scaler reads only the top-left w x h of the
        // picture and writes exactly w x h pixels.
        d.scaler = d.av->sws_getCachedContext(d.scaler, w, h, static_cast<AVPixelFormat>(f->format), w, h,
                                              AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
        if (d.scaler) {
            uint8_t* out[4] = {reinterpret_cast<uint8_t*>(dst), nullptr, nullptr, nullptr};
            int outPitch[4] = {pitchBytes, 0, 0, 0};
            d.av->sws_scale(d.scaler, f->data, f->linesize, 0, h, out, outPitch);
            // Opaque whatever the source's alpha says: the picture is drawn blended.
            for (int y = 0; y < h; ++y) {
                uint32_t* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) +
                                                            static_cast<ptrdiff_t>(y) * pitchBytes);
                for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
            }
        }
    }
    d.av->av_frame_unref(f);
    if (d.current == 0) d.start = PerformanceCounter();
    ++d.current;
    return true;
}

void VideoDecoder::WaitForNextFrame()
{
    const double due = static_cast<double>(impl_->current) / impl_->fps;
    SleepUntil(impl_->start + static_cast<int64_t>(due * static_cast<double>(PerformanceFrequency())));
}

} // namespace plat
