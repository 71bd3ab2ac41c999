#include "packages/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

OpenFileNoteSink noteSink = nullptr;

void Note(const std::string& line)
{
    if (noteSink) {
        noteSink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a file";
}

} // namespace

void SetOpenFileNoteSink(OpenFileNoteSink sink)
{
    noteSink = sink;
}

C_OpenFile::~C_OpenFile()
{
    if (fd >= 0) ::close(fd);
}

C_OpenFile& C_OpenFile::operator=(C_OpenFile&& other) noexcept
{
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        size = other.size;
        fd = other.Release();
    }
    return *this;
}

int C_OpenFile::Release()
{
    const int out = fd;
    fd = -1;
    size = 0;
    return out;
}

C_OpenFile OpenFileToRead(const std::string& path, bool forUpdate)
{
    C_OpenFile out;
    // Not blocking: a named pipe with no writer opens at once instead of waiting for one.
    const int fd = ::open(path.c_str(), (forUpdate ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return out;
    C_OpenFile opened(fd);
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) return out; // errno is fstat's
    if (!S_ISREG(st.st_mode)) {
        Note(path + ": not a regular file (" + KindOf(st.st_mode) + "), not read");
        errno = S_ISDIR(st.st_mode) ? EISDIR : ESPIPE;
        return out;
    }
    // A regular file never blocks anyway; the reader gets an ordinary descriptor.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return out;
    opened.size = static_cast<int64_t>(st.st_size);
    return opened;
}

C_StdioFile OpenStdioToRead(const std::string& path, bool forUpdate)
{
    C_OpenFile opened = OpenFileToRead(path, forUpdate);
    if (!opened) return nullptr;
    std::FILE* file = ::fdopen(opened.Fd(), forUpdate ? "r+b" : "rb");
    if (!file) return nullptr; // errno is fdopen's; the descriptor closes with `opened`
    opened.Release();
    return C_StdioFile(file);
}
