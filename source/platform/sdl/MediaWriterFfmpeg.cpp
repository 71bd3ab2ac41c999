/*
 * Encodes raw pictures and samples into finished media files through FFmpeg: FFV1 video with
 * optional PCM sound in an AVI, or an MP3. Both writers follow one order that the muxer needs:
 * OpenOutput, AddEncoder for each stream, StartOutput to write the header, Encode for each frame,
 * Encode with null to flush, then the trailer. Output and Encoder own the FFmpeg objects, so an
 * early return releases them. Errors come back as false with a text in the caller's string.
 */
#include "platform/Audio.h"
#include "platform/MediaWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

// Owns the codec context only; the stream belongs to the Output's format context and is freed with
// it.
struct Encoder
{
    AVCodecContext* ctx = nullptr;
    AVStream* stream = nullptr;
    ~Encoder() { avcodec_free_context(&ctx); }
};

struct Output
{
    AVFormatContext* fmt = nullptr;
    // Allocated with the struct, where a failure can't be reported, so OpenOutput checks it for
    // null.
    AVPacket* pkt = av_packet_alloc();
    bool headerWritten = false;
    ~Output()
    {
        if (fmt) {
            // avformat_free_context does not close the file, so it is closed first, while the
            // context still holds the handle.
            if (fmt->pb) avio_closep(&fmt->pb);
            avformat_free_context(fmt);
        }
        av_packet_free(&pkt);
    }
};

// Returns false so that a caller can report and leave in one statement; a null `error` drops the
// text.
bool Fail(std::string* error, const std::string& text)
{
    if (error) *error = text;
    return false;
}

// Sends one frame (or null to flush) and writes every packet the encoder gives back.
bool Encode(Output& out, Encoder& enc, AVFrame* frame)
{
    // Each call drains the encoder until it asks for more input, so the next send is not turned
    // away for a full output queue.
    if (avcodec_send_frame(enc.ctx, frame) < 0) return false;
    for (;;) {
        int rc = avcodec_receive_packet(enc.ctx, out.pkt);
        // EAGAIN means the encoder wants another frame, which may come before any packet has been
        // given out; EOF ends a flush. Both are success.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) return false;
        // The encoder counts in its own time base, but the muxer may have picked another for the
        // stream when the header was written.
        av_packet_rescale_ts(out.pkt, enc.ctx->time_base, enc.stream->time_base);
        out.pkt->stream_index = enc.stream->index;
        // Takes over the packet's data and leaves the packet blank, so the same one serves the
        // next round.
        if (av_interleaved_write_frame(out.fmt, out.pkt) < 0) return false;
    }
}

bool OpenOutput(Output& out, const std::string& path, const char* format, std::string* error)
{
    if (!out.pkt) return Fail(error, "out of memory");
    if (avformat_alloc_output_context2(&out.fmt, nullptr, format, path.c_str()) < 0 || !out.fmt)
        return Fail(error, std::string("no ") + format + " muxer");
    return true;
}

// Call it after every AddEncoder, because the header describes all the streams.
bool StartOutput(Output& out, const std::string& path, std::string* error)
{
    if (avio_open(&out.fmt->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
        return Fail(error, "cannot write " + path);
    if (avformat_write_header(out.fmt, nullptr) < 0) return Fail(error, "cannot write the header of " + path);
    out.headerWritten = true;
    return true;
}

// `setUp` runs between allocating the context and opening it, the only time when size, rate and
// format can be chosen.
bool AddEncoder(Output& out, Encoder& enc, const char* name,
                const std::function<void(AVCodecContext*)>& setUp, std::string* error)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) return Fail(error, std::string("no ") + name + " encoder");
    enc.ctx = avcodec_alloc_context3(codec);
    enc.stream = avformat_new_stream(out.fmt, nullptr);
    if (!enc.ctx || !enc.stream) return Fail(error, "out of memory");
    setUp(enc.ctx);
    // Such containers keep the codec's setup data in the file header rather than in the packets;
    // the encoder must know this before it is opened.
    if (out.fmt->oformat->flags & AVFMT_GLOBALHEADER) enc.ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(enc.ctx, codec, nullptr) < 0)
        return Fail(error, std::string("cannot open the ") + name + " encoder");
    // Copied after opening, so that the setup data the encoder produced goes along.
    if (avcodec_parameters_from_context(enc.stream->codecpar, enc.ctx) < 0)
        return Fail(error, "bad parameters");
    // Only a wish: writing the header may change it, which is why Encode rescales.
    enc.stream->time_base = enc.ctx->time_base;
    return true;
}

// False also when the encoder is missing or gives no list; WriteVideo then takes its other format,
// and AddEncoder reports a missing encoder.
bool PixelFormatSupported(const char* codecName, AVPixelFormat want)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(codecName);
    if (!codec || !codec->pix_fmts) return false;
    for (const AVPixelFormat* p = codec->pix_fmts; *p != AV_PIX_FMT_NONE; ++p)
        if (*p == want) return true;
    return false;
}

} // namespace

bool WriteVideo(const std::string& path, const VideoDef& movie, const VideoFrameSource& frames,
                std::string* error)
{
    if (movie.width <= 0 || movie.height <= 0 || movie.fps <= 0 || movie.frames <= 0)
        return Fail(error, "bad video size");
    Output out;
    if (!OpenOutput(out, path, "avi", error)) return false;
    // Our pixels are 0xAARRGGBB words, which is BGRA in memory; FFV1 keeps them losslessly as BGR0.
    AVPixelFormat pixFmt =
        PixelFormatSupported("ffv1", AV_PIX_FMT_BGR0) ? AV_PIX_FMT_BGR0 : AV_PIX_FMT_YUV444P;
    Encoder video;
    if (!AddEncoder(
            out, video, "ffv1",
            [&](AVCodecContext* c) {
                c->width = movie.width;
                c->height = movie.height;
                // One tick is one picture, so the picture's index serves as its pts.
                c->time_base = AVRational{1, movie.fps};
                c->framerate = AVRational{movie.fps, 1};
                c->pix_fmt = pixFmt;
                c->thread_count = 1;
            },
            error))
        return false;
    Encoder sound;
    bool withSound = !movie.sound.empty();
    if (withSound && !AddEncoder(
                         out, sound, "pcm_s16le",
                         [&](AVCodecContext* c) {
                             c->sample_rate = kMixRate;
                             c->sample_fmt = AV_SAMPLE_FMT_S16;
                             c->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
                             c->time_base = AVRational{1, kMixRate};
                         },
                         error))
        return false;
    if (!StartOutput(out, path, error)) return false;

    // From here on failures only clear `ok` instead of returning, so that the frees at the end are
    // reached.
    AVFrame* frame = av_frame_alloc();
    AVFrame* pcm = av_frame_alloc();
    // Source and target have the same size, so this converts the pixel format and scales nothing.
    SwsContext* sws = sws_getContext(movie.width, movie.height, AV_PIX_FMT_BGRA, movie.width, movie.height,
                                     pixFmt, SWS_POINT, nullptr, nullptr, nullptr);
    bool ok = frame && pcm && sws;
    if (ok) {
        frame->format = pixFmt;
        frame->width = movie.width;
        frame->height = movie.height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    std::vector<uint32_t> argb;
    size_t soundFrames = movie.sound.size() / 2;
    size_t soundDone = 0;
    for (int i = 0; ok && i < movie.frames; ++i) {
        // Each picture starts as opaque black, not as the one before it.
        argb.assign(static_cast<size_t>(movie.width) * movie.height, 0xFF000000u);
        frames(i, argb);
        // The encoder may still hold a reference to the last picture's buffer; this gives the
        // frame a fresh one in that case, so sws_scale does not draw over it.
        ok = av_frame_make_writable(frame) >= 0;
        if (!ok) break;
        const uint8_t* src[4] = {reinterpret_cast<const uint8_t*>(argb.data()), nullptr, nullptr, nullptr};
        int srcPitch[4] = {movie.width * 4, 0, 0, 0};
        sws_scale(sws, src, srcPitch, 0, movie.height, frame->data, frame->linesize);
        frame->pts = i;
        ok = Encode(out, video, frame);
        // The sound belonging to this frame's time span.
        size_t until = std::min(soundFrames, static_cast<size_t>((int64_t(i) + 1) * kMixRate / movie.fps));
        // The last picture takes all the sound that is left, so a track longer than the pictures
        // is not cut. A shorter one simply ends early, as `until` never passes soundFrames.
        if (ok && withSound && i + 1 == movie.frames) until = soundFrames;
        while (ok && withSound && soundDone < until) {
            int n = static_cast<int>(std::min<size_t>(until - soundDone, 4096));
            // Unref drops the old buffer and resets the fields too, so format, rate and layout are
            // set again for every block.
            av_frame_unref(pcm);
            pcm->format = AV_SAMPLE_FMT_S16;
            pcm->sample_rate = kMixRate;
            pcm->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
            pcm->nb_samples = n;
            ok = av_frame_get_buffer(pcm, 0) >= 0;
            if (!ok) break;
            // soundDone counts stereo frames: two samples each for the index, four bytes each for
            // the size.
            std::memcpy(pcm->data[0], movie.sound.data() + soundDone * 2, static_cast<size_t>(n) * 4);
            pcm->pts = static_cast<int64_t>(soundDone);
            ok = Encode(out, sound, pcm);
            soundDone += static_cast<size_t>(n);
        }
    }
    // Both encoders are flushed before the trailer, since no packet may follow it.
    if (ok) ok = Encode(out, video, nullptr);
    if (ok && withSound) ok = Encode(out, sound, nullptr);
    if (ok) ok = av_write_trailer(out.fmt) >= 0;
    sws_freeContext(sws);
    av_frame_free(&frame);
    av_frame_free(&pcm);
    return ok ? true : Fail(error, "cannot encode " + path);
}

bool WriteMp3(const std::string& path, const std::vector<int16_t>& pcm, int rate, int channels, int kbps,
              std::string* error)
{
    // The channel count is checked before it divides the sample count further down.
    if (channels < 1 || channels > 2 || rate <= 0) return Fail(error, "bad sound format");
    Output out;
    if (!OpenOutput(out, path, "mp3", error)) return false;
    Encoder enc;
    if (!AddEncoder(
            out, enc, "libmp3lame",
            [&](AVCodecContext* c) {
                c->sample_rate = rate;
                // Planar: each channel has its own plane, while `pcm` comes interleaved.
                c->sample_fmt = AV_SAMPLE_FMT_S16P;
                av_channel_layout_default(&c->ch_layout, channels);
                c->bit_rate = int64_t(kbps) * 1000;
                c->time_base = AVRational{1, rate};
            },
            error))
        return false;
    if (!StartOutput(out, path, error)) return false;
    AVFrame* frame = av_frame_alloc();
    bool ok = frame != nullptr;
    // Counted per channel; a last incomplete group is dropped, so 5 samples in stereo make 2.
    size_t total = pcm.size() / static_cast<size_t>(channels);
    // The encoder sets frame_size when it is opened; 1152 stands in if it leaves it at zero.
    int frameSize = enc.ctx->frame_size > 0 ? enc.ctx->frame_size : 1152;
    for (size_t done = 0; ok && done < total;) {
        // The real samples in this block. With 3000 per channel and a frame size of 1152, the
        // blocks hold 1152, 1152 and 696, and the last is filled up with 456 zeros.
        int n = static_cast<int>(std::min<size_t>(total - done, static_cast<size_t>(frameSize)));
        av_frame_unref(frame);
        frame->format = AV_SAMPLE_FMT_S16P;
        frame->sample_rate = rate;
        av_channel_layout_default(&frame->ch_layout, channels);
        frame->nb_samples = frameSize; // the encoder takes whole frames; the tail is silence
        ok = av_frame_get_buffer(frame, 0) >= 0;
        if (!ok) break;
        // Splits the channels: in stereo, sample i of channel 1 is read from pcm[(done + i) * 2 +
        // 1].
        for (int c = 0; c < channels; ++c) {
            auto* plane = reinterpret_cast<int16_t*>(frame->data[c]);
            for (int i = 0; i < frameSize; ++i)
                plane[i] = i < n ? pcm[(done + static_cast<size_t>(i)) * static_cast<size_t>(channels) +
                                       static_cast<size_t>(c)]
                                 : 0;
        }
        frame->pts = static_cast<int64_t>(done);
        ok = Encode(out, enc, frame);
        done += static_cast<size_t>(n);
    }
    if (ok) ok = Encode(out, enc, nullptr);
    if (ok) ok = av_write_trailer(out.fmt) >= 0;
    av_frame_free(&frame);
    return ok ? true : Fail(error, "cannot encode " + path);
}

} // namespace plat
