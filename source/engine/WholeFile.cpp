#include "engine/WholeFile.h"

#include "packages/OpenFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Reads into `out` from its size on until the file ends, at most `cap` bytes and one more (which
// tells a file over the cap); 0 or the error.
int ReadRest(int fd, std::vector<uint8_t>& out, size_t cap)
{
    uint8_t chunk[65536];
    while (out.size() <= cap) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    return 0;
}

// Reads `out.size()` bytes into `out`, cutting it to what there was; 0 or the error.
int ReadSized(int fd, std::vector<uint8_t>& out)
{
    size_t got = 0;
    int error = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    return error;
}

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
    // A file of a known size is read with one read of that size; one that says it is empty (as
    // some system files do) in chunks until it ends.
    int error = 0;
    if (file.Size() > 0) {
        out.resize(static_cast<size_t>(file.Size()));
        error = ReadSized(file.Fd(), out);
    } else {
        error = ReadRest(file.Fd(), out, cap);
    }
    if (error != 0) return fail(std::string("cannot be read: ") + std::strerror(error));
    if (out.size() > cap) return fail(Larger(cap));
    return true;
}
