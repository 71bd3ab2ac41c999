#include "engine/WholeFile.h"

#include "packages/OpenFile.h"

#include <cerrno>
#include <cstring>

namespace {

std::string Larger(size_t cap)
{
    return "larger than " + std::to_string(cap) + " bytes";
}

} // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string* why, E_FileKind kind)
{
    out.clear();
    if (why) why->clear();
    const auto fail = [&](const std::string& reason) {
        out.clear();
        if (why) *why = reason;
        return false;
    };
    // The door refuses a pipe, a device or a folder without waiting on it.
    errno = 0;
    const C_OpenFile file = OpenFileToRead(path);
    if (!file) {
        // A name longer than the system looks up names no file the game could have written.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return false;
        if (errno == EISDIR || errno == ESPIPE) return fail("not a regular file");
        return fail(std::string("cannot be read: ") + std::strerror(errno));
    }
    const size_t cap = MaxFileBytes(kind);
    if (file.Size() < 0 || static_cast<uint64_t>(file.Size()) > cap) return fail(Larger(cap));
    const int error = ReadAllOf(file, out, cap);
    if (error != 0) return fail(std::string("cannot be read: ") + std::strerror(error));
    if (out.size() > cap) return fail(Larger(cap));
    return true;
}
