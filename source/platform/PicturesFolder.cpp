#include "platform/Folders.h"

#include "packages/OpenFile.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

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

// XDG_PICTURES_DIR as xdg-user-dirs writes it in user-dirs.dirs: a line
// XDG_PICTURES_DIR="$HOME/Pictures" (or an absolute path in the quotes). Empty when not named.
std::string FromUserDirs(const std::string& home)
{
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') {
        if (home.empty()) return "";
        config = home + "/.config";
    }
    // Through the door: a named pipe at its name would otherwise hold the screenshot key for good.
    std::string text;
    if (const C_StdioFile file = OpenStdioToRead(config + "/user-dirs.dirs")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, n);
    }
    std::istringstream lines(text);
    std::string line, found;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        if (value.size() < 2 || value.front() != '"') continue;
        const size_t close = value.find('"', 1);
        if (close == std::string::npos) continue;
        value = value.substr(1, close - 1);
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
            if (home.empty()) continue;
            value = home + value.substr(5);
        }
        if (!value.empty() && value[0] == '/') found = value; // the last line counts, as in a shell
    }
    return found;
}

} // namespace

std::string PicturesFolder()
{
    const std::string home = WithoutTrailingSlashes(Env("HOME"));
    std::string pictures = Env("XDG_PICTURES_DIR");
    if (pictures.empty() || pictures[0] != '/') pictures = FromUserDirs(home);
    pictures = WithoutTrailingSlashes(pictures);
    // A pictures folder set to the home folder itself is how xdg-user-dirs says there is none.
    if (pictures.empty() || pictures == home) return PlayerFolder();
    return pictures + "/Quorvane";
}

} // namespace plat
