#include "engine/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Reads into `out` from its size on until the file ends; 0 or the error.
int ReadRest(int fd, std::vector<uint8_t>& out)
{
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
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

} // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string* why)
{
    out.clear();
    if (why) why->clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (why && errno != ENOENT && errno != ENOTDIR)
            *why = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    // A file of a known size is read with one read of that size; anything else (a file that says
    // it is empty, a pipe) in chunks until it ends. A folder opens like a file and fails at its
    // first read.
    struct stat st
    {
    };
    int error = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        out.resize(static_cast<size_t>(st.st_size));
        error = ReadSized(fd, out);
    } else {
        error = ReadRest(fd, out);
    }
    ::close(fd);
    if (error == 0) return true;
    out.clear();
    if (why) *why = std::string("cannot be read: ") + std::strerror(error);
    return false;
}
