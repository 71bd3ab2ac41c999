#include "platform/OwnedCopy.h"

#include "packages/AsciiCase.h"
#include "packages/OpenFile.h"
#include "packages/ReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

namespace plat {

namespace {

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAlnum(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Save%04d.sav in any letter case.
bool IsSaveName(const std::string& name)
{
    if (name.size() != 12) return false;
    for (size_t i = 4; i < 8; ++i)
        if (!IsDigit(name[i])) return false;
    return AsciiEqualNoCase(name.substr(0, 4), "save") && AsciiEqualNoCase(name.substr(8), ".sav");
}

// The names of the folder open at FD ("." and ".." left out); the folder's errno when it cannot be
// listed.
int ListNames(int fd, std::vector<std::string>& names)
{
    const int own = ::dup(fd);
    if (own < 0) return errno;
    DIR* folder = ::fdopendir(own);
    if (!folder) {
        const int error = errno;
        ::close(own);
        return error;
    }
    ::rewinddir(folder);
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
        errno = 0;
    }
    const int error = errno;
    ::closedir(folder);
    return error;
}

// Of the names in NAMES equal to SPELLED without regard to case: SPELLED itself when it is there,
// else the byte-wise smallest; empty when there is none.
std::string PickSpelling(const std::vector<std::string>& names, const std::string& spelled)
{
    std::string picked;
    for (const std::string& name : names) {
        if (!AsciiEqualNoCase(name, spelled)) continue;
        if (name == spelled) return name;
        if (picked.empty() || name < picked) picked = name;
    }
    return picked;
}

std::string Larger(uint64_t cap)
{
    return "larger than " + std::to_string(cap) + " bytes";
}

// What the copy does for one file, within the folders open at FROMFD and TOFD.
class C_Copier
{
public:
    explicit C_Copier(OwnedCopyResult& result) : result(result) {}

    // Writes the file TO of the staging folder TOFD ("Saves/..." named by SHOWN for the notes) from
    // FROM of FROMFD. False only when writing fails (the copy as a whole fails: result.error).
    bool CopyFile(int fromFd, const std::string& from, const std::string& shown, int toFd,
                  const std::string& to, const std::string& madeAs, uint64_t cap)
    {
        // A link is not followed; a pipe or a device is not waited on.
        const C_OpenFile in(::openat(fromFd, from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!in)
            return LeftOut(shown, errno == ELOOP ? "a symbolic link, not followed"
                                                 : "cannot be read: " + std::string(std::strerror(errno)));
        struct stat st
        {
        };
        if (::fstat(in.Fd(), &st) != 0)
            return LeftOut(shown, "cannot be read: " + std::string(std::strerror(errno)));
        if (!S_ISREG(st.st_mode)) return LeftOut(shown, "not a regular file");
        if (static_cast<uint64_t>(st.st_size) > cap) return LeftOut(shown, Larger(cap));

        const C_OpenFile out(::openat(toFd, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!out) return Failed(errno);
        Made(out.Fd(), madeAs, false);
        uint64_t total = 0;
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(in.Fd(), chunk, sizeof chunk);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                const int error = errno;
                return Dropped(toFd, to, shown, "cannot be read: " + std::string(std::strerror(error)));
            }
            total += static_cast<uint64_t>(n);
            // A file that grows while it is read is still held to the cap.
            if (total > cap) return Dropped(toFd, to, shown, Larger(cap));
            if (const int error = WriteWhole(out.Fd(), chunk, static_cast<size_t>(n)); error != 0)
                return Failed(error);
        }
        if (::fsync(out.Fd()) != 0) return Failed(errno);
        return true;
    }

    // A folder made at NAME of TOFD, then opened; the open folder or an empty one (result.error).
    C_OpenFile MakeFolder(int toFd, const std::string& name, const std::string& madeAs)
    {
        if (::mkdirat(toFd, name.c_str(), 0777) != 0) {
            Failed(errno);
            return C_OpenFile();
        }
        C_OpenFile folder(::openat(toFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder)
            Failed(errno);
        else
            Made(folder.Fd(), madeAs, true);
        return folder;
    }

    bool Failed(int error)
    {
        if (result.error == 0) result.error = error != 0 ? error : EIO;
        return false;
    }

    bool LeftOut(const std::string& shown, const std::string& why)
    {
        result.notes.push_back(shown + ": not taken into the player's folder: " + why);
        return true;
    }

    void Made(int fd, const std::string& madeAs, bool folder)
    {
        struct stat st
        {
        };
        // Unknown (0, 0) when it cannot be told: such an entry is never taken back.
        if (::fstat(fd, &st) != 0) st = {};
        result.entries.push_back({madeAs, st.st_dev, st.st_ino, folder});
    }

private:
    bool Dropped(int toFd, const std::string& to, const std::string& shown, const std::string& why)
    {
        ::unlinkat(toFd, to.c_str(), 0);
        result.entries.pop_back();
        return LeftOut(shown, why);
    }

    OwnedCopyResult& result;
};

// Copies the saves of the data's saves folder SAVES (open at SAVESFD) into the staging's new
// "Saves" folder, one for each slot.
bool CopySaves(C_Copier& copier, int savesFd, const std::string& shownFolder, int stagingFd,
               const std::string& player, const PlayersFileCaps& caps)
{
    std::vector<std::string> names;
    if (const int error = ListNames(savesFd, names); error != 0) {
        copier.LeftOut(shownFolder, "cannot be read: " + std::string(std::strerror(error)));
        return true;
    }
    // One slot, one file: SAVE0003.SAV and save0003.sav both stand for Save0003.sav.
    std::map<std::string, std::string> slots; // the game's spelling -> the name taken
    for (const std::string& name : names) {
        if (!IsSaveName(name)) continue;
        const std::string spelled = "Save" + name.substr(4, 4) + ".sav";
        if (!slots.count(spelled)) slots[spelled] = PickSpelling(names, spelled);
    }
    const C_OpenFile saves = copier.MakeFolder(stagingFd, "Saves", player + "/Saves");
    if (!saves) return false;
    for (const auto& [spelled, taken] : slots)
        if (!copier.CopyFile(savesFd, taken, shownFolder + "/" + taken, saves.Fd(), spelled,
                             player + "/Saves/" + spelled, caps.save))
            return false;
    return ::fsync(saves.Fd()) == 0 || copier.Failed(errno);
}

bool WriteRecord(C_Copier& copier, int stagingFd, const std::string& record, const std::string& madeAs)
{
    const C_OpenFile out(
        ::openat(stagingFd, kDataFolderRecordName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!out) return copier.Failed(errno);
    copier.Made(out.Fd(), madeAs, false);
    const std::string line = record + "\n";
    if (const int error = WriteWhole(out.Fd(), line.data(), line.size()); error != 0)
        return copier.Failed(error);
    return ::fsync(out.Fd()) == 0 || copier.Failed(errno);
}

// Fills the staging folder open at STAGINGFD; false when writing fails.
bool FillStaging(C_Copier& copier, const std::string& data, int stagingFd, const std::string& player,
                 const std::string& record, const PlayersFileCaps& caps)
{
    const C_OpenFile dataFd = OpenFolder(data);
    std::vector<std::string> names;
    const int listed = dataFd ? ListNames(dataFd.Fd(), names) : errno;
    if (listed != 0) copier.LeftOut(data, "cannot be read: " + std::string(std::strerror(listed)));

    if (const std::string saves = PickSpelling(names, "Saves"); !saves.empty()) {
        const std::string shown = data + "/" + saves;
        const C_OpenFile savesFd(::openat(dataFd.Fd(), saves.c_str(),
                                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!savesFd) {
            const int error = errno;
            // A link to a folder fails O_DIRECTORY | O_NOFOLLOW as "not a folder".
            struct stat st
            {
            };
            const bool link =
                ::fstatat(dataFd.Fd(), saves.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
            copier.LeftOut(shown, link || error == ELOOP ? "a symbolic link, not followed"
                                  : error == ENOTDIR
                                      ? "not a folder"
                                      : "cannot be read: " + std::string(std::strerror(error)));
        } else if (!CopySaves(copier, savesFd.Fd(), shown, stagingFd, player, caps)) {
            return false;
        }
    }
    const struct
    {
        const char* spelled;
        uint64_t cap;
    } files[] = {{"photo.dat", caps.album}, {"Tevrin.ini", caps.settings}};
    for (const auto& file : files) {
        const std::string taken = PickSpelling(names, file.spelled);
        if (!taken.empty() && !copier.CopyFile(dataFd.Fd(), taken, data + "/" + taken, stagingFd,
                                               file.spelled, player + "/" + file.spelled, file.cap))
            return false;
    }
    return WriteRecord(copier, stagingFd, record, player + "/" + kDataFolderRecordName) &&
           (::fsync(stagingFd) == 0 || copier.Failed(errno));
}

} // namespace

OwnedCopyResult MakeOwnedCopy(const std::string& data, const std::string& player, const std::string& record,
                              const PlayersFileCaps& caps)
{
    namespace fs = std::filesystem;
    OwnedCopyResult result;
    const fs::path target(player);
    std::string staging = (target.parent_path() / ("." + target.filename().string() + "-XXXXXX")).string();
    if (!::mkdtemp(staging.data())) {
        result.error = errno;
        return result;
    }
    C_Copier copier(result);
    const C_OpenFile stagingFd = OpenFolder(staging, true);
    // Locked while it is filled: a start beside this one never takes it for a leftover.
    bool filled = stagingFd && ::flock(stagingFd.Fd(), LOCK_EX) == 0;
    if (!filled) copier.Failed(errno);
    if (filled) {
        copier.Made(stagingFd.Fd(), player, true);
        filled = FillStaging(copier, data, stagingFd.Fd(), player, record, caps);
    }
    std::error_code ec;
    if (filled && RenameFile(staging, player)) {
        // The rename itself reaches the disk with the folder that holds it.
        SyncFolder(target.parent_path().string());
        result.made = true;
        return result;
    }
    if (filled) {
        const int error = errno;
        // Another start made it in the meantime: that one is the player's folder.
        result.raced = error == EEXIST || error == ENOTEMPTY;
        if (!result.raced) result.error = error;
    }
    fs::remove_all(staging, ec);
    result.entries.clear();
    return result;
}

bool IsStagingName(const std::string& name)
{
    // "." + the folder's name + "-" + XXXXXX.
    if (name.size() < 1 + 2 + 8 + 7 || name[0] != '.' || name[name.size() - 7] != '-') return false;
    for (size_t i = name.size() - 6; i < name.size(); ++i)
        if (!IsAlnum(name[i])) return false;
    std::string folder = name.substr(1, name.size() - 8);
    // A name ends in its code of 16 hex digits (8 in older ones), the newer ones maybe in "-N" after it.
    const auto endsInCode = [](const std::string& text, bool older) {
        const size_t dash = text.rfind('-');
        if (dash == std::string::npos || dash == 0) return false;
        const size_t size = text.size() - dash - 1;
        if (size != 16 && !(older && size == 8)) return false;
        for (size_t i = dash + 1; i < text.size(); ++i)
            if (!IsHex(text[i])) return false;
        return true;
    };
    if (endsInCode(folder, true)) return true;
    const size_t dash = folder.rfind('-');
    if (dash == std::string::npos || dash + 1 == folder.size()) return false;
    for (size_t i = dash + 1; i < folder.size(); ++i)
        if (!IsDigit(folder[i])) return false;
    return endsInCode(folder.substr(0, dash), false);
}

int RemoveStaleStagings(const std::string& folder, const timespec& since)
{
    const C_OpenFile parent = OpenFolder(folder);
    std::vector<std::string> names;
    if (!parent || ListNames(parent.Fd(), names) != 0) return 0;
    int removed = 0;
    for (const std::string& name : names) {
        if (!IsStagingName(name)) continue;
        struct stat st
        {
        };
        if (::fstatat(parent.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
            continue;
        const bool older = st.st_mtim.tv_sec < since.tv_sec ||
                           (st.st_mtim.tv_sec == since.tv_sec && st.st_mtim.tv_nsec < since.tv_nsec);
        if (!older) continue;
        const C_OpenFile staging(
            ::openat(parent.Fd(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // A copy in progress holds its lock; one that was killed holds none.
        if (!staging || ::flock(staging.Fd(), LOCK_EX | LOCK_NB) != 0) continue;
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(folder) / name, ec);
        if (!ec) ++removed;
    }
    return removed;
}

} // namespace plat
