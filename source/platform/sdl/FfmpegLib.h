#pragma once
// The video decoder's media libraries (libavformat, libavcodec, libavutil, libswscale and
// libswresample) are opened when the first video is, not when the program starts: with the tree of
// libraries they pull in (well over a hundred) they made the dynamic loader most of the start-up,
// and a run that shows no video never needs them. The writers of media files, which only the tools
// use, link them as usual.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace plat::ffmpeg {

enum Library
{
    avformat,
    avcodec,
    avutil,
    swscale,
    swresample,
    kLibraries
};

// Every function the video decoder calls, with the library that has it.
#define QV_FFMPEG_FUNCTIONS(F)                                                                               \
    F(avutil, av_log_set_level)                                                                              \
    F(avutil, av_malloc)                                                                                     \
    F(avutil, av_free)                                                                                       \
    F(avutil, av_freep)                                                                                      \
    F(avutil, av_dict_set)                                                                                   \
    F(avutil, av_dict_free)                                                                                  \
    F(avutil, av_frame_alloc)                                                                                \
    F(avutil, av_frame_free)                                                                                 \
    F(avutil, av_frame_unref)                                                                                \
    F(avformat, avio_alloc_context)                                                                          \
    F(avformat, avio_context_free)                                                                           \
    F(avformat, avformat_alloc_context)                                                                      \
    F(avformat, avformat_open_input)                                                                         \
    F(avformat, avformat_find_stream_info)                                                                   \
    F(avformat, avformat_close_input)                                                                        \
    F(avformat, avformat_flush)                                                                              \
    F(avformat, av_find_best_stream)                                                                         \
    F(avformat, av_read_frame)                                                                               \
    F(avformat, av_seek_frame)                                                                               \
    F(avcodec, av_packet_alloc)                                                                              \
    F(avcodec, av_packet_free)                                                                               \
    F(avcodec, av_packet_unref)                                                                              \
    F(avcodec, avcodec_find_decoder)                                                                         \
    F(avcodec, avcodec_alloc_context3)                                                                       \
    F(avcodec, avcodec_free_context)                                                                         \
    F(avcodec, avcodec_parameters_to_context)                                                                \
    F(avcodec, avcodec_open2)                                                                                \
    F(avcodec, avcodec_send_packet)                                                                          \
    F(avcodec, avcodec_receive_frame)                                                                        \
    F(swscale, sws_getCachedContext)                                                                         \
    F(swscale, sws_scale)                                                                                    \
    F(swscale, sws_freeContext)                                                                              \
    F(swresample, swr_alloc_set_opts2)                                                                       \
    F(swresample, swr_init)                                                                                  \
    F(swresample, swr_free)                                                                                  \
    F(swresample, swr_get_out_samples)                                                                       \
    F(swresample, swr_convert)

// The functions, each typed as the headers declare it.
struct Api
{
#define QV_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    QV_FFMPEG_FUNCTIONS(QV_FFMPEG_POINTER)
#undef QV_FFMPEG_POINTER
};

// Opens the libraries on the first call; null, on this and every later call, when one of them or
// one of the functions cannot be had (said once on the standard error).
const Api* Load();

} // namespace plat::ffmpeg
