// The player's folder below XDG_DATA_HOME: its name, its record of the data folder, the once-only
// copy of the data folder's own player's files, leftovers of copies cut short, and a start that
// fails or cannot make the folder.
#include "TempDir.h"

#include "platform/Folders.h"
#include "platform/OwnedCopy.h"
#include "platform/PathDigest.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

const plat::PlayersFileCaps kCaps{.save = 100, .settings = 50, .album = 20};

// Every entry below FOLDER, relative, folders with a trailing "/".
std::set<std::string> Listing(const std::string& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        names.insert(entry.is_directory() ? name + "/" : name);
    }
    return names;
}

std::string Notes()
{
    std::string all;
    for (const std::string& note : plat::FolderNotes()) all += note + "\n";
    return all;
}

class OwnedCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(root.Path().empty());
        before = fs::current_path();
        for (const char* name : {"mine/ORV.HST", "mine/ORV.DAT", "other/orv.hst", "other/orv.dat"})
            Write(root / name, "x");
    }
    void TearDown() override
    {
        fs::current_path(before);
        plat::SetFolders(".", ".");
    }
    // The owned copy of DATA (below the root) as ChooseFolders names it, entered.
    plat::FolderChoice Owned(const std::string& data) const
    {
        plat::FolderChoice choice;
        choice.data = root / data;
        choice.player = Base() + "/" + plat::PlayerFolderName(choice.data);
        choice.ownedCopy = true;
        return choice;
    }
    std::string Enter(const plat::FolderChoice& choice) const
    {
        std::string why;
        EXPECT_TRUE(plat::EnterFolders(choice, kCaps, &why)) << why;
        return plat::PlayerFolder();
    }
    std::string Base() const { return root / "xdg/quorvane"; }

    TempDir root;
    fs::path before;
};

} // namespace

TEST(PathDigestTest, IsSha256)
{
    EXPECT_EQ(plat::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(plat::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(OwnedCopyNamesTest, NamesTellPathsApartAndEarlierNamesStayKnown)
{
    const std::string name = plat::PlayerFolderName("/home/a/games/mine");
    EXPECT_EQ(name, "mine-" + plat::Sha256Hex("/home/a/games/mine").substr(0, 16));
    // The two paths that shared one folder under the 32-bit code of earlier versions.
    EXPECT_EQ(plat::OldPlayerFolderName("/srv/coll/130/game"),
              plat::OldPlayerFolderName("/srv/coll/130/game"));
    EXPECT_EQ(plat::OldPlayerFolderName("/home/a/games/mine").size(), std::string("mine-").size() + 8);
    EXPECT_NE(plat::PlayerFolderName("/srv/coll/130/game"), plat::PlayerFolderName("/srv/coll/19ef5/game"));

    struct Case
    {
        const char* name;
        bool staging;
    };
    const Case cases[] = {
        {".mine-0123456789abcdef-Ab3xYz", true},
        {".mine-0123456789abcdef-12-Ab3xYz", true}, // a counter after the code
        {".mine-01234567-Ab3xYz", true},            // a name of earlier versions
        {".a-b-0123456789abcdef-000000", true},
        {".mine-0123456789abcdef-Ab3xY", false},  // five marks
        {".mine-0123456789abcdef-Ab3x.z", false}, // a mark no staging has
        {"mine-0123456789abcdef-Ab3xYz", false},  // not hidden
        {".mine-0123456789abcdeg-Ab3xYz", false}, // not hex
        {".mine-0123456789-Ab3xYz", false},       // a code of 10
        {".-0123456789abcdef-Ab3xYz", false},     // no name before the code
        {".mine-01234567-2-Ab3xYz", false},       // earlier versions gave no counter
        {".Tevrin.ini.Ab3xYz", false},
        {".Save0001.sav.Ab3xYz", false},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::IsStagingName(c.name), c.staging) << c.name;
}

// The copy takes what the game would load, in the game's own spelling, one file a name.
TEST_F(OwnedCopyTest, TheCopyTakesWhatTheGameWouldLoadInItsOwnSpelling)
{
    struct Case
    {
        const char* what;
        std::string file;           // below mine/
        std::string bytes = "";     // "" with `link`, `folder` or `pipe`
        const char* link = nullptr; // a symbolic link to this
        bool folder = false, pipe = false;
        const char* copiedAs = nullptr; // in the player's folder; null: left out
        std::string note = "";          // a note that names it, or none
    };
    // clang-format off
    const Case cases[] = {
        {.what = "a save in capitals", .file = "SAVES/SAVE0003.SAV", .bytes = "three", .copiedAs = "Saves/Save0003.sav"},
        {.what = "two spellings: the byte-wise smallest", .file = "SAVES/save0004.sav", .bytes = "four-small"},
        {.what = "two spellings: the byte-wise smallest", .file = "SAVES/SAVE0004.SAV", .bytes = "four",
         .copiedAs = "Saves/Save0004.sav"},
        {.what = "two spellings: the game's own wins", .file = "SAVES/Save0005.sav", .bytes = "five",
         .copiedAs = "Saves/Save0005.sav"},
        {.what = "two spellings: the game's own wins", .file = "SAVES/SAVE0005.SAV", .bytes = "five-caps"},
        {.what = "a link is not followed", .file = "SAVES/Save0006.sav", .link = "../item.dat",
         .note = "SAVES/Save0006.sav: not taken into the player's folder: a symbolic link, not followed"},
        {.what = "over the cap", .file = "SAVES/Save0007.sav", .bytes = std::string(101, 's'),
         .note = "SAVES/Save0007.sav: not taken into the player's folder: larger than 100 bytes"},
        {.what = "at the cap", .file = "SAVES/Save0008.sav", .bytes = std::string(100, 's'),
         .copiedAs = "Saves/Save0008.sav"},
        {.what = "not a save's name", .file = "SAVES/notes.txt", .bytes = "n"},
        {.what = "not a save's name", .file = "SAVES/Save0009.sav.bak", .bytes = "n"},
        {.what = "not a save's name", .file = "SAVES/Save12.sav", .bytes = "n"},
        {.what = "not a save's name", .file = "SAVES/SaveABCD.sav", .bytes = "n"},
        {.what = "a folder at a save's name", .file = "SAVES/Save0010.sav", .folder = true,
         .note = "SAVES/Save0010.sav: not taken into the player's folder: not a regular file"},
        {.what = "a pipe is not waited on", .file = "SAVES/Save0011.sav", .pipe = true,
         .note = "SAVES/Save0011.sav: not taken into the player's folder: not a regular file"},
        {.what = "the album in capitals", .file = "PHOTO.DAT", .bytes = "album", .copiedAs = "photo.dat"},
        {.what = "two settings files: the byte-wise smallest", .file = "TEVRIN.INI", .bytes = "caps",
         .copiedAs = "Tevrin.ini"},
        {.what = "two settings files: the byte-wise smallest", .file = "tevrin.ini", .bytes = "small"},
        {.what = "a data file", .file = "item.dat", .bytes = "items"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string path = root / "mine/" + c.file;
        fs::create_directories(fs::path(path).parent_path());
        if (c.link)
            fs::create_symlink(c.link, path);
        else if (c.folder)
            fs::create_directory(path);
        else if (c.pipe)
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        else
            Write(path, c.bytes);
    }
    const std::string player = Enter(Owned("mine"));
    ASSERT_FALSE(plat::PlayerFolderIsMissing()) << plat::WhyPlayerFolderIsMissing();
    std::set<std::string> expected = {"Saves/", plat::kDataFolderRecordName};
    const std::string notes = Notes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.copiedAs) {
            expected.insert(c.copiedAs);
            EXPECT_EQ(ReadFileBytes(player + "/" + c.copiedAs), c.bytes);
        }
        if (!c.note.empty()) {
            EXPECT_NE(notes.find(root / "mine/" + c.note), std::string::npos) << notes;
        }
    }
    EXPECT_EQ(Listing(player), expected);
    EXPECT_EQ(plat::FolderNotes().size(), 4u) << notes; // one line for each left out, nothing else
    // No two names that differ only in case.
    std::set<std::string> folded;
    for (std::string name : Listing(player)) {
        std::transform(name.begin(), name.end(), name.begin(), [](char c) { return std::tolower(c); });
        EXPECT_TRUE(folded.insert(name).second) << name;
    }
    EXPECT_EQ(ReadFileBytes(player + "/" + plat::kDataFolderRecordName), root.Path() + "/mine\n");
}

// Of two saves folders the game's spelling is the one taken; a saves folder that is a link is not
// followed; the copy of files nobody may read is left out (not as root: root reads them anyway).
TEST_F(OwnedCopyTest, TheSavesFolderIsFoundAsTheGameFindsIt)
{
    Write(root / "mine/Saves/Save0001.sav", "one");
    Write(root / "mine/SAVES/Save0002.sav", "two");
    Write(root / "other/elsewhere/Save0001.sav", "not the player's");
    fs::create_directory_symlink("elsewhere", root / "other/Saves");
    std::string player = Enter(Owned("mine"));
    EXPECT_EQ(Listing(player),
              (std::set<std::string>{"Saves/", "Saves/Save0001.sav", plat::kDataFolderRecordName}));

    player = Enter(Owned("other"));
    EXPECT_EQ(Listing(player), std::set<std::string>{plat::kDataFolderRecordName});
    EXPECT_NE(
        Notes().find(root / "other/Saves: not taken into the player's folder: a symbolic link, not followed"),
        std::string::npos)
        << Notes();
}

TEST_F(OwnedCopyTest, AFolderMadeForAnotherPathIsNeverTaken)
{
    Write(root / "mine/Saves/Save0001.sav", "mine");
    const plat::FolderChoice choice = Owned("mine");
    // A folder at the name whose record names another data folder (a forged clash).
    Write(choice.player + "/Saves/Save0001.sav", "another copy's");
    Write(choice.player + "/" + plat::kDataFolderRecordName, "/somewhere/else\n");
    const std::string player = Enter(choice);
    EXPECT_EQ(player, choice.player + "-2");
    EXPECT_EQ(ReadFileBytes(player + "/Saves/Save0001.sav"), "mine");
    EXPECT_EQ(ReadFileBytes(choice.player + "/Saves/Save0001.sav"), "another copy's");
    // The next start finds it again, and a record cut short or unreadable bars a folder too.
    Write(player + "/Saves/Save0001.sav", "played on");
    EXPECT_EQ(Enter(choice), player);
    EXPECT_EQ(ReadFileBytes(player + "/Saves/Save0001.sav"), "played on");
    Write(player + "/" + plat::kDataFolderRecordName, (root / "mine").substr(0, 5));
    EXPECT_EQ(Enter(choice), choice.player + "-3");

    // A folder of the name with no record is one made for this path (its name is the path's digest).
    const plat::FolderChoice other = Owned("other");
    Write(other.player + "/Saves/Save0002.sav", "kept");
    EXPECT_EQ(Enter(other), other.player);
    EXPECT_EQ(ReadFileBytes(other.player + "/" + plat::kDataFolderRecordName), root.Path() + "/other\n");
    EXPECT_EQ(ReadFileBytes(other.player + "/Saves/Save0002.sav"), "kept");
}

TEST_F(OwnedCopyTest, AFolderOfTheOldNameIsTakenOverOnce)
{
    Write(root / "mine/Saves/Save0001.sav", "the data folder's");
    const plat::FolderChoice choice = Owned("mine");
    const std::string old = Base() + "/" + plat::OldPlayerFolderName(choice.data);
    Write(old + "/Saves/Save0001.sav", "the player's");
    EXPECT_EQ(Enter(choice), choice.player);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(ReadFileBytes(choice.player + "/Saves/Save0001.sav"), "the player's");
    EXPECT_EQ(ReadFileBytes(choice.player + "/" + plat::kDataFolderRecordName), choice.data + "\n");
    // Once: an old folder that appears again stays as it is.
    Write(old + "/Saves/Save0001.sav", "again");
    EXPECT_EQ(Enter(choice), choice.player);
    EXPECT_EQ(ReadFileBytes(choice.player + "/Saves/Save0001.sav"), "the player's");
    fs::remove_all(old);

    // An old folder recorded for another path is not this one's.
    const plat::FolderChoice other = Owned("other");
    const std::string taken = Base() + "/" + plat::OldPlayerFolderName(other.data);
    Write(taken + "/Saves/Save0001.sav", "someone else's");
    Write(taken + "/" + plat::kDataFolderRecordName, "/srv/coll/19ef5/game\n");
    EXPECT_EQ(Enter(other), other.player);
    EXPECT_EQ(ReadFileBytes(taken + "/Saves/Save0001.sav"), "someone else's");
    EXPECT_FALSE(fs::exists(other.player + "/Saves"));
}

// Staging folders of copies that were killed are removed at the next start; nothing else is.
TEST_F(OwnedCopyTest, LeftoversOfCopiesCutShortAreRemoved)
{
    const std::string base = Base();
    const auto made = [&](const std::string& name, bool folder, long age) {
        const std::string path = base + "/" + name;
        if (folder)
            Write(path + "/Saves/Save0001.sav", "partial");
        else
            Write(path, "a file");
        const fs::file_time_type now = fs::last_write_time(path);
        fs::last_write_time(path, now - std::chrono::seconds(age));
    };
    made(".mine-0123456789abcdef-Ab3xYz", true, 60);    // killed: removed
    made(".game-01234567-000000", true, 60);            // killed, of an earlier version: removed
    made(".mine-0123456789abcdef-Fresh1", true, -3600); // younger than this start: kept
    made(".mine-0123456789abcdef-AFile1", false, 60);   // not a folder: kept
    made(".mine-something-Ab3xYz", true, 60);           // not the game's name: kept
    made("mine-0123456789abcdef", true, 60);            // a player's folder: kept
    made(".mine-0123456789abcdef-Locked", true, 60);    // a copy in progress: kept
    const int fd = ::open((base + "/.mine-0123456789abcdef-Locked").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const std::string player = Enter(Owned("mine"));
    ::close(fd);
    EXPECT_EQ(Listing(base).count(".mine-0123456789abcdef-Ab3xYz/"), 0u);
    EXPECT_EQ(Listing(base).count(".game-01234567-000000/"), 0u);
    for (const char* kept :
         {".mine-0123456789abcdef-Fresh1/", ".mine-0123456789abcdef-AFile1", ".mine-something-Ab3xYz/",
          "mine-0123456789abcdef/", ".mine-0123456789abcdef-Locked/"})
        EXPECT_EQ(Listing(base).count(kept), 1u) << kept;
    EXPECT_EQ(Listing(base).count(fs::path(player).filename().string() + "/"), 1u);
}

// A start that fails takes back what it made (the new folder and the folders above it), and only
// that; a folder that cannot be made leaves the game playing, with the making's own reason.
TEST_F(OwnedCopyTest, AFailedStartLeavesNoFolderAndAMissingFolderIsTold)
{
    Write(root / "mine/Saves/Save0001.sav", "one");
    Write(root / "mine/Tevrin.ini", "settings");
    Enter(Owned("mine"));
    plat::TakeBackFoldersMadeNow();
    EXPECT_FALSE(fs::exists(root / "xdg")) << "left: " << ::testing::PrintToString(Listing(root / "xdg"));
    EXPECT_EQ(ReadFileBytes(root / "mine/Saves/Save0001.sav"), "one");

    // What another game wrote meanwhile stays, and so do the folders holding it.
    const std::string player = Enter(Owned("mine"));
    Write(player + "/Saves/Save0002.sav", "another game's");
    // A save written over the copied slot, as a save is written: a new file renamed into its place.
    Write(player + "/Saves/.Save0001.sav.new", "another game's slot 1");
    fs::rename(player + "/Saves/.Save0001.sav.new", player + "/Saves/Save0001.sav");
    plat::TakeBackFoldersMadeNow();
    EXPECT_EQ(Listing(player), std::set<std::string>({"Saves/", "Saves/Save0001.sav", "Saves/Save0002.sav"}));
    fs::remove_all(root / "xdg");

    // An existing folder is the player's: a failed start keeps it.
    Enter(Owned("mine"));
    Enter(Owned("mine"));
    plat::TakeBackFoldersMadeNow();
    EXPECT_EQ(ReadFileBytes(Owned("mine").player + "/Tevrin.ini"), "settings");
    fs::remove_all(root / "xdg");

    // --save-dir's folder, made by a start that fails.
    plat::FolderChoice named;
    named.data = root / "mine";
    named.player = root / "named/saves";
    EXPECT_EQ(Enter(named), named.player);
    EXPECT_TRUE(fs::is_directory(named.player));
    plat::TakeBackFoldersMadeNow();
    EXPECT_FALSE(fs::exists(root / "named"));

    // A file where a folder should be: the game plays, told why by the step that failed.
    Write(root / "a-file", "x");
    struct Case
    {
        const char* what;
        std::string player;
        bool owned;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME through a file", root / "a-file/quorvane/mine-1", true},
        {"--save-dir through a file", root / "a-file/saves", false},
        {"--save-dir naming a file", root / "a-file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::FolderChoice choice;
        choice.data = root / "mine";
        choice.player = c.player;
        choice.ownedCopy = c.owned;
        EXPECT_EQ(Enter(choice), c.player);
        EXPECT_TRUE(plat::PlayerFolderIsMissing());
        EXPECT_EQ(plat::WhyPlayerFolderIsMissing(), "Not a directory");
        EXPECT_FALSE(plat::PlayerFolderIsDataFolder());
        EXPECT_EQ(ReadFileBytes(root / "a-file"), "x");
    }
    Enter(Owned("mine"));
    EXPECT_FALSE(plat::PlayerFolderIsMissing());
}
