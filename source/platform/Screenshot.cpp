#include "platform/Screenshot.h"

#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/PictureWrite.h"
#include "platform/Render.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace plat {

namespace {

// Writes all of `bytes` to a new file `path`; false with errno set when it exists or fails.
bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int saved = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(path.c_str());
            errno = saved;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(path.c_str());
        errno = saved;
        return false;
    }
    return true;
}

} // namespace

std::string WriteScreenshot()
{
    Image frame;
    if (!ReadFrame(frame)) return "screenshot: no frame on the screen to write";
    const std::vector<uint8_t> png = EncodePng(frame);
    if (png.empty()) return "screenshot: the frame could not be encoded";
    std::string note;
    const std::string folder = PicturesFolder(&note);
    // The path is the system's (UTF-8); the line is the game's.
    const auto told = [&note](const std::string& line) {
        return Utf8ToCp950(note.empty() ? line : line + " (" + note + ")");
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    const std::string base = (folder == "." ? std::string() : folder + "/") + "Quorvane " + stamp;
    for (int n = 1; n < 100; ++n) {
        const std::string path = base + (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + ".png";
        if (WriteNewFile(path, png)) return told("screenshot: " + path);
        if (errno != EEXIST) return told("screenshot: " + path + " not written: " + std::strerror(errno));
    }
    return told("screenshot: " + base + ".png not written: every name of this second is taken");
}

} // namespace plat
