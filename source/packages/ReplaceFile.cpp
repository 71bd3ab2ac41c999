#include "packages/ReplaceFile.h"

#include "packages/AsciiCase.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// When this program started: temporary files older than that belong to no writer still running.
const std::chrono::system_clock::time_point g_started = std::chrono::system_clock::now();

constexpr size_t kSuffixLetters = 6;
constexpr char kSuffixAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string Because(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

// Six letters or digits from the system's random source (never the game's own generator, whose
// sequence the game's replays depend on).
std::string RandomSuffix()
{
    uint8_t raw[kSuffixLetters] = {};
    if (::getrandom(raw, sizeof raw, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof raw)) {
        // Only uniqueness matters here, and O_EXCL guarantees it: any varying bytes will do.
        const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (size_t i = 0; i < sizeof raw; ++i)
            raw[i] = static_cast<uint8_t>((now >> (8 * i)) ^ ::getpid() ^ i);
    }
    std::string out;
    for (const uint8_t b : raw) out += kSuffixAlphabet[b % (sizeof kSuffixAlphabet - 1)];
    return out;
}

// Creates a new temporary file beside TARGET with MODE (less the umask, as the system applies it);
// its descriptor and name, or -1 with errno set.
int CreateTemporary(const std::string& folderPrefix, const std::string& finalName, mode_t mode,
                    std::string& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folderPrefix + "." + finalName + "." + RandomSuffix();
        C_OpenFile file = CreateNewFile(name, mode);
        if (file || errno != EEXIST) return file.Release();
    }
    errno = EEXIST;
    return -1;
}

bool IsSuffixLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsSlotName(std::string_view name)
{
    // "Save0001.sav" in any letter case, as a slot of a copy from a disc may be spelled.
    if (name.size() != 12 || !AsciiEqualNoCase(name.substr(0, 4), "Save") ||
        !AsciiEqualNoCase(name.substr(8), ".sav"))
        return false;
    return std::all_of(name.begin() + 4, name.begin() + 8, [](char c) { return c >= '0' && c <= '9'; });
}

// The files of the player's the game writes whole: the settings, the album and the lines read.
bool IsPlayersFileName(std::string_view name)
{
    for (const char* own : {"Tevrin.ini", "photo.dat", kReadLinesFileName})
        if (AsciiEqualNoCase(name, own)) return true;
    return false;
}

} // namespace

bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why)
{
    return WriteFileReplacing(
        path,
        [&bytes](int fd) {
            const int error = WriteWhole(fd, bytes.data(), bytes.size());
            if (error != 0) errno = error;
            return error == 0;
        },
        why);
}

bool WriteFileReplacing(const std::string& path, const std::function<bool(int fd)>& write, std::string* why)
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
    // The file it replaces gives its permissions; a link standing there is replaced, not followed.
    mode_t mode = 0644;
    bool replaces = false;
    struct stat old
    {
    };
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if ((old.st_mode & S_IWUSR) == 0)
            return fail("cannot write " + path + ": it is read-only (mode 0" +
                        std::to_string((old.st_mode >> 6) & 7) + std::to_string((old.st_mode >> 3) & 7) +
                        std::to_string(old.st_mode & 7) + "), left as it is");
        mode = old.st_mode & 0777;
        replaces = true;
    }
    // O_CREAT | O_EXCL: the name is new, so nothing else can stand there, and each writer has a
    // name of its own.
    std::string temporary;
    const int fd = CreateTemporary(folder.empty() ? std::string() : folder.string() + "/",
                                   target.filename().string(), mode, temporary);
    if (fd < 0) return fail(Because("cannot create a file in " + folderName, errno));
    // Locked while this writer lives (the lock goes with the process, however it ends): a start
    // of another game never takes the file of a writer at work for a leftover.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const int holder = ::dup(fd);
    // The umask may have taken bits the old file had.
    if (replaces) ::fchmod(fd, mode);
    errno = 0;
    bool ok = write(fd);
    int error = ok ? 0 : (errno != 0 ? errno : EIO);
    const auto failed = [&ok, &error](bool step) {
        if (ok && !step) {
            ok = false;
            error = errno;
        }
    };
    failed(!ok || ::fsync(fd) == 0);
    failed(::close(fd) == 0);
    // Only a whole file takes the place of the old one.
    failed(!ok || RenameFile(temporary, path));
    if (!ok) {
        RemoveFile(temporary);
        if (holder >= 0) ::close(holder);
        return fail(Because("cannot write " + path, error));
    }
    if (holder >= 0) ::close(holder);
    // The rename itself reaches the disk with the folder.
    SyncFolder(folderName);
    if (why) why->clear();
    return true;
}

int OpenFileToWrite(const std::string& path, std::string* why)
{
    const auto fail = [&path, why](int error) {
        if (why) *why = Because("cannot write " + path, error);
        errno = error;
        return -1;
    };
    // Not blocking: a named pipe without a reader fails at once (ENXIO) instead of waiting for one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // ENXIO: a named pipe no one reads.
    if (fd < 0 && errno == ENXIO) {
        if (why) *why = "cannot write " + path + ": not a regular file";
        errno = ESPIPE;
        return -1;
    }
    if (fd < 0 && errno == ELOOP) {
        if (why) *why = "cannot write " + path + ": a link stands at its name";
        return -1;
    }
    if (fd < 0) return fail(errno);
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (why) *why = "cannot write " + path + ": not a regular file";
        errno = ESPIPE;
        return -1;
    }
    // Emptied only now that it is known to be a regular file.
    const int flags = ::fcntl(fd, F_GETFL);
    if (::ftruncate(fd, 0) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (why) why->clear();
    return fd;
}

bool IsReplacementOf(std::string_view name, std::string_view final)
{
    if (final.empty() || name.size() != 1 + final.size() + 1 + kSuffixLetters) return false;
    if (name[0] != '.' || name.substr(1, final.size()) != final || name[1 + final.size()] != '.')
        return false;
    for (const char c : name.substr(name.size() - kSuffixLetters))
        if (!IsSuffixLetter(c)) return false;
    return true;
}

std::chrono::system_clock::time_point StartOfThisProgram()
{
    return g_started;
}

int RemoveStaleReplacements(const std::string& folder, const std::function<bool(std::string_view)>& isFinal,
                            std::chrono::system_clock::time_point before)
{
    C_OpenFile opened = OpenFolder(folder.empty() ? "." : folder);
    if (!opened) return 0;
    const int dirFd = opened.Fd();
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) return 0;
    opened.Release(); // the listing owns it now
    const auto cutoff =
        std::chrono::duration_cast<std::chrono::nanoseconds>(before.time_since_epoch()).count();
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= 1 + kSuffixLetters + 1 || name[0] != '.') continue;
        const std::string_view final = name.substr(1, name.size() - 2 - kSuffixLetters);
        if (!IsReplacementOf(name, final) || !isFinal(final)) continue;
        struct stat st
        {
        };
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        const long long changed =
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
        if (changed >= cutoff) continue;
        // A writer still at work holds its file locked.
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

void RemoveLeftoverWrites(const std::string& playerFolder, const std::string& saves,
                          std::chrono::system_clock::time_point before)
{
    RemoveStaleReplacements(playerFolder, IsPlayersFileName, before);
    RemoveStaleReplacements(saves, IsSlotName, before);
}

C_OpenFile CreateNewFile(const std::string& path, unsigned mode)
{
    return C_OpenFile(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
}

int WriteWhole(int fd, const void* bytes, size_t size)
{
    const auto* at = static_cast<const uint8_t*>(bytes);
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, at + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC; // nothing taken: the disk is full
        done += static_cast<size_t>(n);
    }
    return 0;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool MakeFolder(const std::string& path, unsigned mode)
{
    return ::mkdir(path.c_str(), mode) == 0;
}

bool SyncFolder(const std::string& path)
{
    const C_OpenFile folder = OpenFolder(path);
    return folder && ::fsync(folder.Fd()) == 0;
}

C_StdioFile OpenStdioToWrite(const std::string& path, const char* mode)
{
    return C_StdioFile(std::fopen(path.c_str(), mode));
}

C_StdioFile OpenStdioOver(int fd, const char* mode)
{
    const int own = ::dup(fd);
    if (own < 0) return nullptr;
    std::FILE* stream = ::fdopen(own, mode);
    if (!stream) {
        const int error = errno;
        ::close(own);
        errno = error;
    }
    return C_StdioFile(stream);
}
