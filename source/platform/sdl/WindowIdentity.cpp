#include "platform/sdl/WindowIdentity.h"
#include "platform/WindowIcon.h"

#include "packages/OpenFile.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// The menu entry's id and where the installed icon stands from the program's folder (both set by the
// build from the install layout); the build tree's copy of the icon stands beside the program.
#ifndef QV_APP_ID
#define QV_APP_ID "quorvane"
#endif
#ifndef QV_ICON_FROM_PROGRAM
#define QV_ICON_FROM_PROGRAM ""
#endif
#ifndef QV_ICON_IN_BUILD
#define QV_ICON_IN_BUILD ""
#endif

namespace plat {

namespace {
// An icon file larger than this is not the game's.
constexpr std::uintmax_t kLargestIcon = 1 << 20;
} // namespace

DecodeResult ReadIconFile(const std::string& file)
{
    DecodeResult result;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size == 0 || size > kLargestIcon) {
        result.reason = ec ? "cannot be read" : size == 0 ? "is empty" : "is larger than an icon";
        return result;
    }
    std::vector<uint8_t> bytes;
    const C_OpenFile in = OpenFileToRead(file);
    if (!in || ReadAllOf(in, bytes, kLargestIcon) != 0 || bytes.size() != size) {
        result.reason = "cannot be read";
        return result;
    }
    return DecodePicture(bytes.data(), bytes.size());
}

} // namespace plat

namespace plat::sdl {

void NameTheWindows()
{
    // X11 names the window's class after the first, Wayland its app id after the second; a name the
    // player's environment already gives is kept.
    setenv("SDL_VIDEO_X11_WMCLASS", QV_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", QV_APP_ID, 0);
}

void GiveTheWindowItsIcon(SDL_Window* window)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) return;
    // A missing or damaged icon leaves the window with the desktop's own: the game plays the same.
    for (const char* relative : {QV_ICON_FROM_PROGRAM, QV_ICON_IN_BUILD}) {
        if (!*relative) continue;
        DecodeResult icon = ReadIconFile((program.parent_path() / relative).string());
        if (!icon.ok) continue;
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(icon.image.pixels.data(), icon.image.width, icon.image.height,
                                               32, icon.image.width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return;
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
        return;
    }
}

} // namespace plat::sdl
