#include "engine/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

std::string Because(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes, int& error)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why)
{
    const auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.parent_path();
    const std::string folderName = folder.empty() ? "." : folder.string();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec); // an existing folder is fine
    // mkstemp opens with O_CREAT | O_EXCL: the name is new, so nothing else can stand there, and
    // each writer has a name of its own.
    std::string temporary = (folder.empty() ? std::string() : folder.string() + "/") + "." +
                            target.filename().string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return fail(Because("cannot create a file in " + folderName, errno));
    // mkstemp makes the file private; a file of the player's is as readable as one written plainly.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    int error = 0;
    bool ok = WriteAll(fd, bytes, error);
    const auto failed = [&ok, &error](bool step) {
        if (ok && !step) {
            ok = false;
            error = errno;
        }
    };
    failed(::fsync(fd) == 0);
    failed(::close(fd) == 0);
    // Only a file written whole may take the old one's place.
    if (ok) failed(std::rename(temporary.c_str(), path.c_str()) == 0);
    if (!ok) {
        ::unlink(temporary.c_str());
        return fail(Because("cannot write " + path, error));
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (why) why->clear();
    return true;
}
