// Where a screenshot goes: the pictures folder of the user's folders file, read as the shell
// reads it, and a file far too large for one refused with a note.
#include "TempDir.h"

#include "platform/Folders.h"
#include "platform/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

// HOME, XDG_CONFIG_HOME and XDG_PICTURES_DIR as a test sets them, restored afterwards.
class Environment
{
public:
    explicit Environment(const std::string& home)
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("HOME", home.c_str(), 1);
    }
    ~Environment()
    {
        for (const auto& [name, value] : saved)
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
    }

private:
    static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST(PicturesFolderTest, TheUsersFoldersFileIsReadAsTheShellReadsIt)
{
    TempDir home;
    Environment environment(home.Path());
    const std::string file = home / ".config/user-dirs.dirs";
    std::filesystem::create_directories(home / ".config");
    const struct
    {
        const char* text;
        std::string folder; // empty: the player's folder
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", home / "Pictures/Quorvane"},
        {"XDG_PICTURES_DIR=\"$HOME/a\\\"b\"\n", home / "a\"b/Quorvane"},
        {"XDG_PICTURES_DIR=\"$HOME/a\\\\b\\$c\\`d\\e\"\n", home / "a\\b$c`d\\e/Quorvane"},
        {"  XDG_PICTURES_DIR=\"/srv/\xE5\x9C\x96 x\"\n", "/srv/\xE5\x9C\x96 x/Quorvane"},
        {"XDG_PICTURES_DIR=\"/one\"\nXDG_PICTURES_DIR=\"/two\"\n", "/two/Quorvane"}, // the last counts
        {"XDG_PICTURES_DIR=\"$HOME\"\n", ""},                                        // none
        {"XDG_PICTURES_DIR=\"$HOMEx/a\"\n", ""}, // another variable, not the home folder
        {"XDG_PICTURES_DIR=\"/open\n", ""},      // no closing quote
        {"XDG_PICTURES_DIR=/bare\n", ""},
        {"# XDG_PICTURES_DIR=\"/commented\"\n", ""},
    };
    for (const auto& c : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        std::string note = "stale";
        EXPECT_EQ(plat::PicturesFolder(&note), c.folder.empty() ? plat::PlayerFolder() : c.folder) << c.text;
        EXPECT_EQ(note, "");
    }
    // A file over the cap is not read, and that is said; one just at it is read.
    const std::string line = "XDG_PICTURES_DIR=\"/big\"\n";
    std::string text = line + std::string((64 << 10) - line.size(), '#');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    std::string note;
    EXPECT_EQ(plat::PicturesFolder(&note), "/big/Quorvane");
    EXPECT_EQ(note, "");
    std::ofstream(file, std::ios::binary | std::ios::app) << "#";
    EXPECT_EQ(plat::PicturesFolder(&note), plat::PlayerFolder());
    EXPECT_EQ(note, file + ": larger than 65536 bytes, not read");
}

} // namespace
