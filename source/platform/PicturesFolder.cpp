#include "platform/Folders.h"

#include "packages/OpenFile.h"
#include "platform/Screenshot.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace plat {

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The folders file is a few hundred bytes; anything far larger is no such file.
constexpr int64_t kMaxUserDirsBytes = 64 << 10;

// The value of a line KEY="..." as the shell reads it: the text between the double quotes, in which
// a backslash before '"', '\\', '$' or '`' stands for that character (and any other backslash for
// itself). Starts after the opening quote; false when the closing one is missing.
bool Unquote(std::string_view quoted, std::string& out, bool& homeFirst)
{
    out.clear();
    homeFirst = quoted.rfind("$HOME", 0) == 0 && (quoted.size() == 5 || quoted[5] == '/' || quoted[5] == '"');
    size_t i = homeFirst ? 5 : 0;
    for (; i < quoted.size(); ++i) {
        const char c = quoted[i];
        if (c == '"') return true;
        if (c == '\\' && i + 1 < quoted.size() &&
            std::string_view("\"\\$`").find(quoted[i + 1]) != std::string_view::npos)
            out += quoted[++i];
        else
            out += c;
    }
    return false;
}

// XDG_PICTURES_DIR as xdg-user-dirs writes it in user-dirs.dirs: a line
// XDG_PICTURES_DIR="$HOME/Pictures" (a shell-quoted path below the home folder) or an absolute path
// in the quotes. Empty when not named; *NOTE says why a file that is there was not read.
std::string FromUserDirs(const std::string& home, std::string* note)
{
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') {
        if (home.empty()) return "";
        config = home + "/.config";
    }
    const std::string path = config + "/user-dirs.dirs";
    // Through the door: a named pipe at its name would otherwise hold the screenshot key for good.
    std::string text;
    if (const C_StdioFile file = OpenStdioToRead(path)) {
        struct stat st
        {
        };
        if (::fstat(::fileno(file.get()), &st) == 0 && st.st_size > kMaxUserDirsBytes) {
            if (note)
                *note = path + ": larger than " + std::to_string(kMaxUserDirsBytes) + " bytes, not read";
            return "";
        }
        char buffer[4096];
        size_t n = 0;
        while (text.size() <= static_cast<size_t>(kMaxUserDirsBytes) &&
               (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
            text.append(buffer, n);
        if (text.size() > static_cast<size_t>(kMaxUserDirsBytes)) {
            if (note)
                *note = path + ": larger than " + std::to_string(kMaxUserDirsBytes) + " bytes, not read";
            return "";
        }
    }
    std::istringstream lines(text);
    std::string line, found;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        const std::string_view value = std::string_view(line).substr(start + key.size());
        if (value.size() < 2 || value.front() != '"') continue;
        std::string path;
        bool homeFirst = false;
        if (!Unquote(value.substr(1), path, homeFirst)) continue;
        if (homeFirst) {
            if (home.empty()) continue;
            path = home + path;
        }
        if (!path.empty() && path[0] == '/') found = path; // the last line counts, as in a shell
    }
    return found;
}

} // namespace

std::string PicturesFolder()
{
    return PicturesFolder(nullptr);
}

std::string PicturesFolder(std::string* note)
{
    if (note) note->clear();
    const std::string home = WithoutTrailingSlashes(Env("HOME"));
    std::string pictures = Env("XDG_PICTURES_DIR");
    if (pictures.empty() || pictures[0] != '/') pictures = FromUserDirs(home, note);
    pictures = WithoutTrailingSlashes(pictures);
    // A pictures folder set to the home folder itself is how xdg-user-dirs says there is none.
    if (pictures.empty() || pictures == home) return PlayerFolder();
    return pictures + "/Quorvane";
}

} // namespace plat
