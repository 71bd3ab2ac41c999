#include "platform/Folders.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

// Where the installed sample world stands from the program's own folder (set by the build from the
// install layout); a build without it has no installed world.
#ifndef QV_INSTALLED_WORLD_FROM_PROGRAM
#define QV_INSTALLED_WORLD_FROM_PROGRAM ""
#endif

namespace plat {

std::string InstalledWorldFolder()
{
    namespace fs = std::filesystem;
    const fs::path relative = QV_INSTALLED_WORLD_FROM_PROGRAM;
    if (relative.empty()) return {};
    // The program's own file, wherever the package or the player put it (a prefix is not fixed).
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) return {};
    const fs::path world = (program.parent_path() / relative).lexically_normal();
    if (!fs::is_directory(world, ec)) return {};
    return world.string();
}

} // namespace plat
