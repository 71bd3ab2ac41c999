#include "platform/Folders.h"

#include "packages/AsciiCase.h"
#include "packages/OpenFile.h"
#include "packages/ReplaceFile.h"
#include "platform/PathDigest.h"
#include "platform/Words.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <pwd.h>
#include <stdlib.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {
namespace fs = std::filesystem;

std::string g_dataFolder = ".";
std::string g_playerFolder = ".";

std::string Join(const std::string& folder, const std::string& name)
{
    if (name.empty()) return folder;
    return folder == "." ? name : folder + "/" + name;
}

// PATH made absolute against FOLDER, without "." and ".." parts or a trailing slash.
std::string AbsoluteFrom(const std::string& folder, const std::string& path)
{
    fs::path p = fs::path(path).is_absolute() ? fs::path(path) : fs::path(folder) / path;
    std::string text = p.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// The path with every link and "." or ".." resolved, for the parts that exist.
std::string Canonical(const std::string& path)
{
    std::error_code ec;
    const fs::path found = fs::weakly_canonical(path, ec);
    return ec ? path : found.string();
}

bool SystemSaysWritable(const std::string& folder)
{
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// What this start made and found of the player's folder.
struct C_StartOfFolders
{
    std::vector<MadeEntry> made; // in the order made
    std::vector<std::string> notes;
    std::string missing; // why the player's folder could not be made; empty when it is there
    timespec began{};    // when this start began looking at the folders
};
C_StartOfFolders g_start;

constexpr int kMaxNames = 32; // NAME, NAME-2 ... NAME-32: folders made for other paths are passed over

bool Same(const struct stat& st, const MadeEntry& entry)
{
    return entry.inode != 0 && st.st_dev == entry.device && st.st_ino == entry.inode;
}

// Makes FOLDER (absolute) and each folder above it that is missing, noting each one made; 0, or the
// errno of the step that failed (a file in the way is ENOTDIR).
int MakeFolders(const std::string& folder, std::vector<MadeEntry>& made)
{
    size_t at = 0;
    while (at != std::string::npos) {
        at = folder.find('/', at + 1);
        const std::string step = folder.substr(0, at);
        if (MakeFolder(step, 0777)) {
            struct stat st
            {
            };
            if (::lstat(step.c_str(), &st) != 0) st = {};
            made.push_back({step, st.st_dev, st.st_ino, true});
            continue;
        }
        const int error = errno;
        struct stat st
        {
        };
        if (::stat(step.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) continue;
            return ENOTDIR;
        }
        return error;
    }
    return 0;
}

enum class E_Record
{
    kNone,  // no record: a folder of earlier versions, or one whose record was never written
    kSame,  // made for this data folder
    kOther, // made for another, or a record that cannot be read
};

E_Record ReadRecord(const std::string& folder, const std::string& data)
{
    errno = 0;
    const C_OpenFile file = OpenOwnFileToRead(folder + "/" + kDataFolderRecordName);
    if (!file) return errno == ENOENT ? E_Record::kNone : E_Record::kOther;
    struct stat st
    {
    };
    constexpr off_t kCap = 64 << 10; // a path and a newline
    if (::fstat(file.Fd(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kCap) return E_Record::kOther;
    std::string text(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(file.Fd(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return E_Record::kOther;
        got += static_cast<size_t>(n);
    }
    if (text.ends_with('\n')) text.pop_back();
    return text == data ? E_Record::kSame : E_Record::kOther;
}

// Records DATA in FOLDER, whole or not at all (a cut record would bar the folder to its own copy).
void WriteRecord(const std::string& folder, const std::string& data)
{
    std::string temporary = folder + "/." + kDataFolderRecordName + ".XXXXXX";
    const C_OpenFile file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return;
    const std::string line = data + "\n";
    const bool ok = ::fchmod(file.Fd(), 0644) == 0 && WriteWhole(file.Fd(), line.data(), line.size()) == 0 &&
                    ::fsync(file.Fd()) == 0;
    if (!ok || !RenameFile(temporary, folder + "/" + kDataFolderRecordName)) RemoveFile(temporary);
}

bool IsRealFolder(const std::string& path)
{
    struct stat st
    {
    };
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void Missing(const std::string& why)
{
    if (g_start.missing.empty()) g_start.missing = why;
}

// The player's folder below XDG_DATA_HOME for the data folder DATA, INTENDED being its first name:
// the folder made for DATA (NAME, else NAME-2 and on past folders made for other paths), a folder of
// the name earlier versions gave taken over, or a new owned copy. When none can be made, INTENDED
// (or the name it failed at) with g_start.missing saying why.
std::string EnterOwnedFolder(const std::string& data, const std::string& intended,
                             const PlayersFileCaps& caps)
{
    const fs::path path(intended);
    const std::string parent = path.parent_path().string();
    const std::string name = path.filename().string();
    if (const int error = MakeFolders(parent, g_start.made); error != 0) {
        Missing(std::strerror(error));
        return intended;
    }
    RemoveStaleStagings(parent, g_start.began);

    std::string free;
    for (int i = 1; i <= kMaxNames; ++i) {
        const std::string candidate = parent + "/" + name + (i == 1 ? "" : "-" + std::to_string(i));
        struct stat st
        {
        };
        if (::lstat(candidate.c_str(), &st) != 0) {
            if (errno == ENOENT && free.empty()) free = candidate;
            continue;
        }
        if (!S_ISDIR(st.st_mode)) continue;
        switch (ReadRecord(candidate, data)) {
        case E_Record::kSame:
            return candidate;
        case E_Record::kNone:
            // Its name is this path's digest: made for it by a start that could not record it.
            WriteRecord(candidate, data);
            return candidate;
        case E_Record::kOther:
            break;
        }
    }
    if (free.empty()) {
        Missing(std::strerror(EEXIST));
        return intended;
    }
    // The folder an earlier version made for this path (its code names the path, or its record
    // does): taken over once, under the new name.
    const std::string old = parent + "/" + OldPlayerFolderName(data);
    if (IsRealFolder(old) && ReadRecord(old, data) != E_Record::kOther) {
        if (!RenameFile(old, free)) return old;
        WriteRecord(free, data);
        return free;
    }
    OwnedCopyResult copy = MakeOwnedCopy(data, free, data, caps);
    for (std::string& note : copy.notes) g_start.notes.push_back(std::move(note));
    if (copy.made) {
        g_start.made.insert(g_start.made.end(), copy.entries.begin(), copy.entries.end());
        return free;
    }
    if (copy.raced && ReadRecord(free, data) == E_Record::kSame) return free;
    Missing(std::strerror(copy.raced ? EEXIST : copy.error));
    return free;
}
} // namespace

void SetFolders(const std::string& dataFolder, const std::string& playerFolder)
{
    g_dataFolder = dataFolder.empty() ? "." : dataFolder;
    g_playerFolder = playerFolder.empty() ? "." : playerFolder;
}

const std::string& DataFolder()
{
    return g_dataFolder;
}

const std::string& PlayerFolder()
{
    return g_playerFolder;
}

bool PlayerFolderIsDataFolder()
{
    return g_playerFolder == g_dataFolder;
}

std::string PlayerPath(const std::string& name)
{
    return Join(g_playerFolder, name);
}

std::string WhatFolderLacks(const std::string& folder)
{
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) return PlayerWord("there is no such folder");
    if (!fs::is_directory(status)) return PlayerWord("it is not a folder");
    bool hst = false, dat = false;
    fs::directory_iterator it(folder, ec);
    if (ec) return Fill(PlayerWord("it cannot be read: %s"), {ec.message()});
    for (const fs::directory_entry& entry : it) {
        const std::string name = AsciiLowered(entry.path().filename().string());
        // Whatever stands at the name counts: one that is no regular file (a pipe, a folder) is
        // refused when the archive opens it, with a note naming it and what it is.
        if (name == "orv.hst" || name == "orv.dat") (name == "orv.hst" ? hst : dat) = true;
    }
    if (!hst && !dat) return PlayerWord("orv.hst and orv.dat are missing");
    if (!hst) return PlayerWord("orv.hst is missing");
    if (!dat) return PlayerWord("orv.dat is missing");
    return {};
}

namespace {

// The readable part of a player's folder's name: the data folder's base name as one visible path
// component, cut to SIZE bytes (UTF-8 kept whole).
std::string ReadableBase(const std::string& data, size_t size)
{
    std::string base = fs::path(data).filename().string();
    for (char& c : base)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
    if (!base.empty() && base[0] == '.') base[0] = '_';
    if (base.size() > size) {
        size_t cut = size;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
        base.resize(cut);
    }
    return base.empty() ? "data" : base;
}

} // namespace

std::string PlayerFolderName(const std::string& data)
{
    // Short enough for a counter and the staging's marks to fit in any file system's names.
    return ReadableBase(data, 44) + "-" + Sha256Hex(data).substr(0, 16);
}

std::string OldPlayerFolderName(const std::string& data)
{
    // FNV-1a over the whole path, folded to 32 bits.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : data) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char digest[16];
    std::snprintf(digest, sizeof digest, "%08x", static_cast<uint32_t>(hash ^ (hash >> 32)));
    return ReadableBase(data, 48) + "-" + digest;
}

FolderChoice ChooseFolders(const FolderRequest& request)
{
    FolderChoice choice;
    std::string looked;
    const auto holdsData = [&](const std::string& which, const std::string& folder) {
        const std::string lacks = WhatFolderLacks(folder);
        if (lacks.empty()) {
            choice.data = Canonical(folder);
            return true;
        }
        looked +=
            Fill(PlayerWord("%s: the picture archive cannot be opened in %s: %s."), {which, folder, lacks}) +
            "\n";
        return false;
    };
    if (!request.dataOption.empty()) {
        holdsData(PlayerWord("The folder named by --data"),
                  AbsoluteFrom(request.workingFolder, request.dataOption));
    } else if (!holdsData(PlayerWord("The working folder"), request.workingFolder) &&
               !request.installedWorld.empty()) {
        holdsData(PlayerWord("The sample world installed with the game"), request.installedWorld);
    }
    if (choice.data.empty()) {
        choice.failure = PlayerWord("There is no game data to play.") + "\n" + looked +
                         PlayerWord("Name the folder that holds the game's data with --data DIR.");
        return choice;
    }

    const bool installed =
        !request.installedWorld.empty() && Canonical(request.installedWorld) == choice.data;
    const auto mayWrite = request.mayWrite ? request.mayWrite : SystemSaysWritable;
    if (!request.saveOption.empty()) {
        const std::string named = AbsoluteFrom(request.workingFolder, request.saveOption);
        choice.player = Canonical(named) == choice.data ? choice.data : named;
        return choice;
    }
    if (!installed && mayWrite(choice.data)) {
        choice.player = choice.data;
        return choice;
    }
    std::string base;
    if (fs::path(request.xdgDataHome).is_absolute())
        base = AbsoluteFrom("/", request.xdgDataHome);
    else if (fs::path(request.home).is_absolute())
        base = AbsoluteFrom("/", request.home) + "/.local/share";
    if (base.empty()) {
        choice.failure = "The player's files have no folder: the data folder " + choice.data +
                         " may not be written, and neither XDG_DATA_HOME nor HOME names a folder.\n"
                         "Name the folder for the player's files with --save-dir DIR.";
        return choice;
    }
    choice.player = (base == "/" ? "" : base) + "/quorvane/" + PlayerFolderName(choice.data);
    choice.ownedCopy = true;
    return choice;
}

FolderRequest RequestOfThisProcess(const std::string& dataOption, const std::string& saveOption)
{
    FolderRequest request;
    request.dataOption = dataOption;
    request.saveOption = saveOption;
    std::error_code ec;
    request.workingFolder = fs::current_path(ec).string();
    request.installedWorld = InstalledWorldFolder();
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) request.xdgDataHome = xdg;
    if (const char* home = std::getenv("HOME"); home && *home) {
        request.home = home;
    } else {
        // Without HOME, the home the user database gives.
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir)
            request.home = found->pw_dir;
    }
    return request;
}

bool EnterFolders(const FolderChoice& choice, const PlayersFileCaps& caps, std::string* why)
{
    g_start = {};
    ::clock_gettime(CLOCK_REALTIME, &g_start.began);
    const bool separate = choice.player != choice.data;
    std::string player = choice.player;
    if (separate && choice.ownedCopy) {
        player = EnterOwnedFolder(choice.data, choice.player, caps);
    } else if (separate) {
        if (const int error = MakeFolders(player, g_start.made); error != 0) Missing(std::strerror(error));
    }
    std::error_code ec;
    fs::current_path(choice.data, ec);
    if (ec) {
        if (why) *why = "cannot enter the data folder " + choice.data + ": " + ec.message();
        TakeBackFoldersMadeNow();
        return false;
    }
    SetFolders(".", separate ? player : ".");
    return true;
}

bool PlayerFolderIsMissing()
{
    return !g_start.missing.empty();
}

const std::string& WhyPlayerFolderIsMissing()
{
    return g_start.missing;
}

const std::vector<std::string>& FolderNotes()
{
    return g_start.notes;
}

void TakeBackFoldersMadeNow()
{
    // The last made first; only the very file or folder made (its inode), a folder only when empty:
    // whatever another game put there meanwhile stays.
    for (auto it = g_start.made.rbegin(); it != g_start.made.rend(); ++it) {
        struct stat st
        {
        };
        if (::lstat(it->path.c_str(), &st) != 0 || !Same(st, *it)) continue;
        if (it->folder)
            ::rmdir(it->path.c_str());
        else
            RemoveFile(it->path);
    }
    g_start.made.clear();
}

} // namespace plat
