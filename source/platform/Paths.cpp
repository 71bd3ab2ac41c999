#include "platform/Paths.h"

#include "packages/OpenFile.h"

namespace plat {

std::string ResolvePath(const std::string& path)
{
    // The door through which every file is read holds the one lookup, so that what a reader opens
    // and what the game finds here are always the same file.
    return ResolveAnyCase(path);
}

} // namespace plat
