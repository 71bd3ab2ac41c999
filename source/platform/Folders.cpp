#include "platform/Folders.h"

#include "platform/Words.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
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

bool IsDirectory(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// A copy of a file of the data folder that the player may write over.
void CopyPlayersFile(const fs::path& from, const fs::path& to)
{
    fs::copy_file(from, to);
    fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}

// The player's folder PLAYER made for the data folder DATA, holding copies of the saves folder,
// the album and the settings file where DATA has them. Made under a temporary name and renamed into
// place whole, so that a copy cut short is made again next time instead of counting as done.
bool MakeOwnedCopy(const std::string& data, const std::string& player, std::string* why)
{
    const fs::path target(player);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        if (why)
            *why = "cannot make the player's folder in " + target.parent_path().string() + ": " +
                   std::generic_category().message(errno);
        return false;
    }
    const fs::path staging(pattern);
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            const std::string lower = Lower(name);
            if (lower == "saves" && entry.is_directory()) {
                fs::create_directory(staging / name);
                for (const fs::directory_entry& save : fs::directory_iterator(entry.path()))
                    if (save.is_regular_file())
                        CopyPlayersFile(save.path(), staging / name / save.path().filename());
            } else if ((lower == "photo.dat" || lower == "tevrin.ini") && entry.is_regular_file()) {
                CopyPlayersFile(entry.path(), staging / name);
            }
        }
    } catch (const fs::filesystem_error& e) {
        fs::remove_all(staging, ec);
        if (why) *why = "cannot copy the player's files of " + data + " into " + player + ": " + e.what();
        return false;
    }
    if (::rename(staging.c_str(), target.c_str()) != 0) {
        const int error = errno;
        fs::remove_all(staging, ec);
        // Another start of the game made it in the meantime: that one is the player's folder.
        if (IsDirectory(target)) return true;
        if (why)
            *why =
                "cannot make the player's folder " + player + ": " + std::generic_category().message(error);
        return false;
    }
    return true;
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
        const std::string name = Lower(entry.path().filename().string());
        // Whatever stands at the name counts: one that is no regular file (a pipe, a folder) is
        // refused when the archive opens it, with a note naming it and what it is.
        if (name == "orv.hst" || name == "orv.dat") (name == "orv.hst" ? hst : dat) = true;
    }
    if (!hst && !dat) return PlayerWord("orv.hst and orv.dat are missing");
    if (!hst) return PlayerWord("orv.hst is missing");
    if (!dat) return PlayerWord("orv.dat is missing");
    return {};
}

std::string PlayerFolderName(const std::string& data)
{
    // FNV-1a over the whole path: the same folder gives the same name on every start.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : data) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    std::string base = fs::path(data).filename().string();
    // Readable, one path component, never hidden; long names are cut (UTF-8 kept whole).
    for (char& c : base)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
    if (!base.empty() && base[0] == '.') base[0] = '_';
    if (base.size() > 48) {
        size_t cut = 48;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
        base.resize(cut);
    }
    if (base.empty()) base = "data";
    char digest[16];
    std::snprintf(digest, sizeof digest, "%08x", static_cast<uint32_t>(hash ^ (hash >> 32)));
    return base + "-" + digest;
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

bool EnterFolders(const FolderChoice& choice, std::string* why)
{
    const bool separate = choice.player != choice.data;
    if (separate) {
        std::error_code ec;
        if (!fs::exists(choice.player, ec)) {
            if (choice.ownedCopy) {
                if (!MakeOwnedCopy(choice.data, choice.player, why)) return false;
            } else {
                fs::create_directories(choice.player, ec);
                if (ec) {
                    if (why) *why = "cannot make the player's folder " + choice.player + ": " + ec.message();
                    return false;
                }
            }
        } else if (!IsDirectory(choice.player)) {
            if (why) *why = "the player's folder " + choice.player + " is not a folder";
            return false;
        }
    }
    std::error_code ec;
    fs::current_path(choice.data, ec);
    if (ec) {
        if (why) *why = "cannot enter the data folder " + choice.data + ": " + ec.message();
        return false;
    }
    SetFolders(".", separate ? choice.player : ".");
    return true;
}

} // namespace plat
