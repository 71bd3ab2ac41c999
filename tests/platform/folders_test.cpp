// Which folder the game reads its data from and where the player's files go.
#include "TempDir.h"

#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

void Write(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A root holding: work/ and mine/ (the picture archive, mine/ with its names in capitals), half/
// (orv.hst only), empty/, installed/ (the archive), a file, and the places for the player's files.
class FoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(root.Path().empty());
        for (const char* name : {"work/orv.hst", "work/orv.dat", "mine/ORV.HST", "mine/Orv.Dat",
                                 "half/orv.hst", "installed/orv.hst", "installed/orv.dat", "a-file"})
            Write(root / name, "x");
        fs::create_directories(root / "empty");
    }
    std::string At(const std::string& name) const { return name.empty() ? "" : root / name; }

    TempDir root;
};

} // namespace

TEST_F(FoldersTest, TheRulesPickTheDataFolderAndThePlayersFolder)
{
    struct Case
    {
        const char* what;
        std::string data = "", save = "";         // the options (relative to the working folder)
        std::string working = "work";             // below the root
        std::string installed = "";               // below the root, or none
        std::string xdg = "/xdg", home = "/home"; // below the root when they start with "/"
        std::set<std::string> writable = {};
        // Expected: the data folder and the player's folder below the root; for an owned copy the
        // folder it lies in; or the failure's words.
        std::string expectData = "", expectPlayer = "";
        bool owned = false;
        std::vector<std::string> failureSays = {};
    };
    // clang-format off
    const Case cases[] = {
        {.what = "the game's own writable folder", .installed = "installed", .writable = {"work"},
         .expectData = "work", .expectPlayer = "work"},
        {.what = "a folder the player may not write", .expectData = "work", .expectPlayer = "xdg/quorvane",
         .owned = true},
        {.what = "without XDG_DATA_HOME", .xdg = "", .expectData = "work",
         .expectPlayer = "home/.local/share/quorvane", .owned = true},
        {.what = "a relative XDG_DATA_HOME is ignored", .xdg = "xdg", .expectData = "work",
         .expectPlayer = "home/.local/share/quorvane", .owned = true},
        {.what = "--data, names in capitals", .data = "../mine", .writable = {"mine"}, .expectData = "mine",
         .expectPlayer = "mine"},
        {.what = "--data wins over the working folder", .data = "../mine", .writable = {"work"},
         .expectData = "mine", .expectPlayer = "xdg/quorvane", .owned = true},
        {.what = "--save-dir", .data = "../mine", .save = "../saves", .writable = {"mine"}, .expectData = "mine",
         .expectPlayer = "saves"},
        {.what = "--save-dir naming the data folder", .save = ".", .expectData = "work", .expectPlayer = "work"},
        {.what = "the installed world, never written", .working = "empty", .installed = "installed",
         .writable = {"installed"}, .expectData = "installed", .expectPlayer = "xdg/quorvane", .owned = true},
        {.what = "no data anywhere", .working = "empty",
         .failureSays = {"The working folder: the picture archive cannot be opened in " + At("empty") +
                         ": orv.hst and orv.dat are missing.", "--data DIR"}},
        {.what = "no data and no installed world", .working = "half", .installed = "gone",
         .failureSays = {"cannot be opened in " + At("half") + ": orv.dat is missing.",
                         "The sample world installed with the game: the picture archive cannot be opened in " +
                         At("gone") + ": there is no such folder."}},
        {.what = "--data lacking data does not fall back", .data = "../half", .installed = "installed",
         .failureSays = {"The folder named by --data: the picture archive cannot be opened in " + At("half") +
                         ": orv.dat is missing."}},
        {.what = "--data naming a file", .data = "../a-file", .failureSays = {At("a-file") + ": it is not a folder."}},
        {.what = "no place for the player's files", .xdg = "", .home = "",
         .failureSays = {"neither XDG_DATA_HOME nor HOME", "--save-dir DIR"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::FolderRequest request;
        request.dataOption = c.data;
        request.saveOption = c.save;
        request.workingFolder = At(c.working);
        request.installedWorld = At(c.installed);
        request.xdgDataHome = c.xdg.starts_with("/") ? root.Path() + c.xdg : c.xdg;
        request.home = c.home.empty() ? "" : root.Path() + c.home;
        std::set<std::string> writable;
        for (const std::string& w : c.writable) writable.insert(At(w));
        request.mayWrite = [&writable](const std::string& folder) { return writable.count(folder) > 0; };

        const plat::FolderChoice choice = plat::ChooseFolders(request);
        if (!c.failureSays.empty()) {
            for (const std::string& words : c.failureSays)
                EXPECT_NE(choice.failure.find(words), std::string::npos) << choice.failure;
            continue;
        }
        EXPECT_EQ(choice.failure, "");
        EXPECT_EQ(choice.data, At(c.expectData));
        EXPECT_EQ(choice.ownedCopy, c.owned);
        if (c.owned)
            EXPECT_EQ(choice.player, At(c.expectPlayer) + "/" + plat::PlayerFolderName(choice.data));
        else
            EXPECT_EQ(choice.player, At(c.expectPlayer));
    }
}

TEST_F(FoldersTest, TwoCopiesOfTheGameNeverShareAPlayersFolder)
{
    const std::string mine = plat::PlayerFolderName("/home/a/games/mine");
    EXPECT_EQ(mine, plat::PlayerFolderName("/home/a/games/mine")); // the same on every start
    EXPECT_TRUE(mine.starts_with("mine-")) << mine;
    EXPECT_NE(mine, plat::PlayerFolderName("/media/disc/mine"));
    // Always one visible path component.
    EXPECT_TRUE(plat::PlayerFolderName("/").starts_with("data-"));
    EXPECT_TRUE(plat::PlayerFolderName("/x/.hidden").starts_with("_hidden-"));
    EXPECT_EQ(plat::PlayerFolderName("/x/a\nb").find('\n'), std::string::npos);
    EXPECT_LE(plat::PlayerFolderName("/x/" + std::string(300, 'n')).size(), 64u);
}

// A new owned copy takes the data folder's saves, album and settings once; the data folder is only
// read, and the game is left in it with both folders named.
TEST_F(FoldersTest, ANewPlayersFolderTakesTheDataFoldersOwnFilesOnce)
{
    Write(root / "mine/SAVES/Save0003.sav", "slot three");
    Write(root / "mine/photo.dat", "album");
    Write(root / "mine/Tevrin.ini", "settings");
    Write(root / "mine/item.dat", "items");
    fs::permissions(root / "mine/SAVES/Save0003.sav", fs::perms::owner_read, fs::perm_options::replace);
    const fs::path before = fs::current_path();

    plat::FolderChoice choice;
    choice.data = root / "mine";
    choice.player = root / "xdg/quorvane/mine-1";
    choice.ownedCopy = true;
    std::string why;
    const plat::PlayersFileCaps caps{.save = 1 << 20, .settings = 1 << 20, .album = 1 << 20};
    ASSERT_TRUE(plat::EnterFolders(choice, caps, &why)) << why;
    EXPECT_EQ(fs::current_path(), fs::path(root / "mine"));
    EXPECT_EQ(plat::DataFolder(), ".");
    EXPECT_EQ(plat::PlayerFolder(), choice.player);
    EXPECT_FALSE(plat::PlayerFolderIsDataFolder());
    // Into the game's own spelling.
    EXPECT_EQ(ReadFileBytes(plat::PlayerPath("Saves/Save0003.sav")), "slot three");
    EXPECT_EQ(ReadFileBytes(plat::PlayerPath("photo.dat")), "album");
    EXPECT_EQ(ReadFileBytes(plat::PlayerPath("Tevrin.ini")), "settings");
    EXPECT_FALSE(fs::exists(plat::PlayerPath("item.dat")));
    EXPECT_FALSE(fs::exists(plat::PlayerPath("orv.hst")));
    // The copy is the player's to write over.
    EXPECT_NE(fs::status(plat::PlayerPath("Saves/Save0003.sav")).permissions() & fs::perms::owner_write,
              fs::perms::none);
    // Nothing of the staging is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "xdg/quorvane"), fs::directory_iterator()), 1);

    // Once: a later start keeps what the player has now.
    Write(plat::PlayerPath("photo.dat"), "the player's album");
    ASSERT_TRUE(plat::EnterFolders(choice, caps, &why)) << why;
    EXPECT_EQ(ReadFileBytes(plat::PlayerPath("photo.dat")), "the player's album");
    EXPECT_EQ(ReadFileBytes(root / "mine/photo.dat"), "album");

    // The player's folder is the data folder: both "." inside it.
    choice.player = choice.data;
    ASSERT_TRUE(plat::EnterFolders(choice, caps, &why)) << why;
    EXPECT_EQ(plat::PlayerFolder(), ".");
    EXPECT_TRUE(plat::PlayerFolderIsDataFolder());

    // A player's folder that cannot be made leaves the game playing; a data folder that cannot be
    // entered says why.
    choice.player = root / "a-file/saves";
    choice.ownedCopy = false;
    EXPECT_TRUE(plat::EnterFolders(choice, caps, &why));
    EXPECT_TRUE(plat::PlayerFolderIsMissing());
    EXPECT_EQ(plat::PlayerFolder(), choice.player);
    choice.data = root / "gone";
    choice.player = choice.data;
    EXPECT_FALSE(plat::EnterFolders(choice, caps, &why));
    EXPECT_NE(why.find("cannot enter the data folder"), std::string::npos) << why;

    fs::current_path(before);
    plat::SetFolders(".", ".");
}
