// The user's folders file (user-dirs.dirs) as the screenshot key reads it: the input is the whole
// file. The pictures folder found is an absolute path, or the player's folder when none is named;
// a file over the cap is refused with a note.
#include "FuzzTemp.h"
#include "platform/Folders.h"
#include "platform/Screenshot.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool set = [] {
        setenv("HOME", FuzzDir().c_str(), 1);
        setenv("XDG_CONFIG_HOME", FuzzDir().c_str(), 1);
        unsetenv("XDG_PICTURES_DIR");
        return true;
    }();
    (void)set;
    FuzzWrite(FuzzDir() + "/user-dirs.dirs", data, size);
    std::string note;
    const std::string folder = plat::PicturesFolder(&note);
    if (folder != plat::PlayerFolder() && (folder.empty() || folder[0] != '/')) __builtin_trap();
    if ((size > (64u << 10)) != !note.empty()) __builtin_trap();
    return 0;
}
