#include "platform/sdl/FfmpegLib.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace plat::ffmpeg {

namespace {

// The names the libraries are installed under: the major versions of the headers built against.
const char* const kSonames[kLibraries] = {
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
};

// Fills `api`; the reason when something is missing.
std::string Open(Api& api)
{
    void* handles[kLibraries] = {};
    for (int i = 0; i < kLibraries; ++i) {
        handles[i] = dlopen(kSonames[i], RTLD_NOW | RTLD_LOCAL);
        if (!handles[i]) {
            const char* why = dlerror();
            return why ? why : kSonames[i];
        }
    }
    std::string missing;
#define QV_FFMPEG_BIND(library, name)                                                                        \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(handles[library], #name));                         \
    if (!api.name && missing.empty()) missing = std::string(kSonames[library]) + " has no " #name;
    QV_FFMPEG_FUNCTIONS(QV_FFMPEG_BIND)
#undef QV_FFMPEG_BIND
    // The libraries stay open for the rest of the run, whatever the outcome.
    return missing;
}

} // namespace

const Api* Load()
{
    static const Api* const api = []() -> const Api* {
        static Api loaded;
        const std::string why = Open(loaded);
        if (why.empty()) return &loaded;
        std::fprintf(stderr, "videos cannot be played: %s\n", why.c_str());
        return nullptr;
    }();
    return api;
}

} // namespace plat::ffmpeg
