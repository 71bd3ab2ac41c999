/*
 * Encodes the last presented frame in memory before choosing a folder and name, so a failed read
 * or encoding leaves no file behind. WriteNewFile reports failure through errno, which the naming
 * loop reads to try the next number or give up. Each outcome comes back as one line of text.
 */
#include "platform/Screenshot.h"

#include "packages/ReplaceFile.h"

#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/PictureWrite.h"
#include "platform/Render.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace plat {

namespace {

// Writes all of `bytes` to a new file `path`; false with errno set when it exists or fails.
bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    C_OpenFile file = CreateNewFile(path, 0644);
    if (!file) return false;
    int error = WriteWhole(file.Fd(), bytes.data(), bytes.size());
    // Some file systems report a failed write only at close, so its result counts too.
    if (error == 0 && ::close(file.Release()) != 0) error = errno;
    if (error == 0) return true;
    RemoveFile(path);
    // Set after the removal, which may change errno itself.
    errno = error;
    return false;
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
    // An error here is not reported: creating the file then fails and tells the reason.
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
        // Only a taken name leads on to " (2)", up to " (99)"; another error ends the search.
        if (errno != EEXIST) return told("screenshot: " + path + " not written: " + std::strerror(errno));
    }
    return told("screenshot: " + base + ".png not written: every name of this second is taken");
}

} // namespace plat
