#include "packages/OpenFile.h"

#include "packages/AsciiCase.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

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

bool Exists(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0;
}

// The names of folders listed, so that a copy in capitals lists its sounds folder once and not for
// every sound it loads. A folder is known by its device and inode (the working folder changes) and
// its listing is taken again as soon as the folder's modification time moves, that is when an
// entry was made, renamed or removed in it. For each name in small letters, the entry that
// answers to it: the byte-wise smallest of several. Files are opened from more than one thread,
// hence the lock.
class C_Listings
{
public:
    // The entry of FOLDER ("" for the working folder) that matches NAME without regard to case;
    // empty when none does or the folder cannot be listed.
    std::string Find(const std::string& folder, const std::string& name)
    {
        const char* path = folder.empty() ? "." : folder.c_str();
        struct stat st
        {
        };
        if (::stat(path, &st) != 0) return {};
        const std::lock_guard<std::mutex> hold(lock);
        const std::pair<dev_t, ino_t> key{st.st_dev, st.st_ino};
        if (listings.size() >= kMostFolders && listings.count(key) == 0) listings.clear();
        Listing& listing = listings[key];
        if (!listing.listed || listing.changed.tv_sec != st.st_mtim.tv_sec ||
            listing.changed.tv_nsec != st.st_mtim.tv_nsec) {
            // Taken before the listing: a change made while listing shows at the next lookup.
            listing.changed = st.st_mtim;
            listing.listed = List(path, listing.names) && !Recent(st.st_mtim);
        }
        const auto it = listing.names.find(AsciiLowered(name));
        return it == listing.names.end() ? std::string() : it->second;
    }

private:
    struct Listing
    {
        bool listed = false;
        timespec changed{};
        std::unordered_map<std::string, std::string> names; // small letters -> the entry's name
    };
    static constexpr size_t kMostFolders = 256;

    // Whether a folder changed too lately for its time to tell a later change: the file system
    // stamps with a coarse clock, so that two changes a few milliseconds apart may bear the same
    // time. Such a folder is listed again at every look-up until its time is a second old.
    static bool Recent(const timespec& changed)
    {
        timespec now{};
        if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return true;
        return now.tv_sec - changed.tv_sec < 2;
    }

    static bool List(const char* path, std::unordered_map<std::string, std::string>& names)
    {
        names.clear();
        DIR* dir = ::opendir(path);
        if (!dir) return false;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            std::string& kept = names[AsciiLowered(name)];
            if (kept.empty() || name < kept) kept = name;
        }
        ::closedir(dir);
        return true;
    }

    std::mutex lock;
    std::map<std::pair<dev_t, ino_t>, Listing> listings;
};

std::string FindIgnoringCase(const std::string& folder, const std::string& name)
{
    static C_Listings listings;
    return listings.Find(folder, name);
}

} // namespace

std::string ResolveAnyCase(const std::string& path)
{
    std::string spelled = path;
    std::replace(spelled.begin(), spelled.end(), '\\', '/');
    if (spelled.empty() || Exists(spelled)) return spelled;

    // Component by component: RESULT is the part found so far, ending in "/" unless empty.
    std::string result;
    size_t start = 0;
    bool matching = true;
    while (start <= spelled.size()) {
        size_t slash = spelled.find('/', start);
        if (slash == std::string::npos) slash = spelled.size();
        const std::string part = spelled.substr(start, slash - start);
        std::string next = part;
        if (matching && !part.empty() && part != "." && part != ".." && !Exists(result + part)) {
            next = FindIgnoringCase(result, part);
            if (next.empty()) {
                matching = false;
                next = part;
            }
        }
        result += next;
        if (slash < spelled.size()) result += '/';
        start = slash + 1;
    }
    return result;
}

bool ExistsAnyCase(const std::string& path)
{
    return !path.empty() && Exists(ResolveAnyCase(path));
}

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

C_OpenFile OpenFileToRead(const std::string& asked, bool forUpdate)
{
    C_OpenFile out;
    // Not blocking: a named pipe with no writer opens at once instead of waiting for one.
    const int flags = (forUpdate ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    std::string path = asked;
    int fd = ::open(path.c_str(), flags);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        // Not there as spelled: perhaps in another letter case.
        const int why = errno;
        std::string found = ResolveAnyCase(asked);
        if (found != path) {
            path = std::move(found);
            fd = ::open(path.c_str(), flags);
        } else {
            errno = why;
        }
    }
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
    const int now = ::fcntl(fd, F_GETFL);
    if (now < 0 || ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK) != 0) return out;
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

C_OpenFile OpenFolder(const std::string& path, bool noFollow)
{
    return C_OpenFile(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0)));
}

C_OpenFile OpenOwnFileToRead(const std::string& path)
{
    return C_OpenFile(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

int ReadAllOf(const C_OpenFile& file, std::vector<uint8_t>& out, size_t cap)
{
    out.clear();
    if (file.size > 0) {
        out.resize(static_cast<size_t>(file.size));
        size_t got = 0;
        int error = 0;
        while (got < out.size()) {
            const ssize_t n = ::read(file.fd, out.data() + got, out.size() - got);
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
    uint8_t chunk[65536];
    while (out.size() <= cap) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    return 0;
}
