#include "engine/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string* why)
{
    out.clear();
    if (why) why->clear();
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (why && errno != ENOENT && errno != ENOTDIR)
            *why = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    uint8_t chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
    // A folder opens like a file and fails at its first read.
    const int error = std::ferror(f) ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(f);
    if (error == 0) return true;
    out.clear();
    if (why) *why = std::string("cannot be read: ") + std::strerror(error);
    return false;
}
