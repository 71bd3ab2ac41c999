#include "TempDir.h"
#include "WorldDoubles.h"
#include "packages/ReplaceFile.h"
#include "packwriters/ScriptPackWriter.h"
#include "platform/Encoding.h"
#include "platform/FileSizeLimit.h"
#include "platform/Folders.h"
#include "sampleworld/SampleWorldData.h"
#include "world/RecordText.h"
#include "world/RecordWriters.h"
#include "world/ScriptAssembler.h"
#include "world/SettingsFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace qvtools;

namespace {

struct LoadData : ::testing::Test
{
    LoadData()
    {
        dir = fs::temp_directory_path() / ("qv_world_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        world.p_SettingsLink = &settings;
    }
    ~LoadData() override { fs::remove_all(dir); }
    std::string At(const char* name) const { return (dir / name).string(); }
    void Raw(const char* name, const std::string& bytes) { ASSERT_EQ(WriteBytes(At(name), bytes), ""); }
    bool Noted(const std::string& part) const
    {
        for (const auto& n : world.GetNotes())
            if (n.find(part) != std::string::npos) return true;
        return false;
    }
    fs::path dir;
    C_GameWorld world;
    FakeSettings settings;
};

} // namespace

TEST_F(LoadData, LoadsEveryFileInOrder)
{
    ItemDef card;
    card.id = 1001;
    card.name = "Card";
    card.price = 40;
    card.text = "A card";
    card.bonuses[5] = -2;
    card.targetKind = 2;
    ItemDef coat = card;
    coat.id = 3110;
    coat.page = 3;
    coat.name = "Coat";
    ASSERT_EQ(WriteItemFile(At("item.dat"), {card, coat}), "");
    ASSERT_EQ(
        WriteNpcFile(At("npc.dat"), {{2001, "Ann"}, {2002, "Bo"}, {2003, "Cy"}, {2004, "Di"}, {1001, "Ed"}}),
        "");
    std::vector<ScriptSource> scripts;
    ASSERT_EQ(AssembleScripts("script 0\nsay 0 5 \"hi #1\"\nend\nscript 100-101\nsetflag 5\n", scripts), "");
    ASSERT_EQ(WriteScripts(At("Flags.dat"), scripts), "");
    ASSERT_EQ(WriteDramaNameFile(At("pcevent.dat"), {{100, "Market"}, {555, "nobody"}}), "");
    ASSERT_EQ(WriteTextFile(At("resource.dat"), {{1, "Strength"}, {116, "%s sleeps"}, {7, ""}}), "");
    ASSERT_EQ(
        WriteSettingsFile(At("Tevrin.ini"), {"MusicVolumn=5", "soundvolumn=3", "TextSpeed=5", "walkspeed=10",
                                             "Player2=AB CD EF *", "LastSavePos=4", "NoEquals"}),
        "");

    EXPECT_EQ(world.LoadWorld(dir.string()), 1);
    ASSERT_EQ(world.items.size(), 2u);
    EXPECT_STREQ(world.FindItem(1001)->name, "Card");
    EXPECT_STREQ(world.FindItem(1001)->text, "A card");
    EXPECT_EQ(world.FindItem(1001)->bonuses[5], -2);
    EXPECT_EQ(world.FindItem(3110)->page, 3);
    EXPECT_EQ(world.characters.size(), 5u);
    EXPECT_STREQ(world.FindCharacter(1001)->fullName, "Ed");
    EXPECT_EQ(world.FindCharacter(1001)->stats[6], 30); // made through Reset
    EXPECT_EQ(world.dramas.size(), 3u);
    EXPECT_EQ(world.FindDrama(100)->displayName, "Market");
    EXPECT_EQ(world.FindDrama(101)->displayName, "");
    EXPECT_STREQ(world.FindDrama(0)->GetString(0), "hi #1");
    EXPECT_EQ(world.GetMessage(116), "%s sleeps");
    EXPECT_EQ(world.GetMessage(7), "");
    ASSERT_EQ(world.GetPartySize(), 4);
    EXPECT_EQ(world.party[3].character, 2004);
    EXPECT_EQ(world.party[2].controller, 3);
    EXPECT_EQ(world.day, 1);
    EXPECT_EQ(settings.music, 50);
    EXPECT_EQ(settings.sound, 30);
    EXPECT_FLOAT_EQ(settings.textSpeed, 0.10f);
    EXPECT_FLOAT_EQ(settings.walk, 1.5f);
    EXPECT_EQ(world.lastSavePos, 4);
    const C_Character& bo = *world.FindCharacter(2002);
    EXPECT_STREQ(bo.familyName, "AB");
    EXPECT_STREQ(bo.givenName, "CD");
    EXPECT_STREQ(bo.fullName, "ABCD");
    EXPECT_STREQ(bo.thirdName, "EF");
    EXPECT_EQ(world.party[1].controller, 1); // the "*" makes player 2 a computer player
    EXPECT_TRUE(world.GetNotes().empty());
}

TEST_F(LoadData, MissingFilesLeaveTheListsEmpty)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(world.LoadWorld(dir.string()), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    // Each missing record file is noted once, naming it; the missing settings file leaves the
    // defaults silently.
    const std::vector<std::string> noted = {
        "item.dat: missing, no items", "npc.dat: missing, no characters", "Flags.dat: missing, no scripts",
        "pcevent.dat: missing, no script names", "resource.dat: missing, no texts"};
    EXPECT_EQ(world.GetNotes(), noted);
    std::string lines;
    for (const std::string& n : noted) lines += n + "\n";
    EXPECT_EQ(said, lines);
    EXPECT_TRUE(world.items.empty());
    EXPECT_TRUE(world.dramas.empty());
    EXPECT_EQ(world.GetPartySize(), 4);
    EXPECT_NE(world.GetPartyMember(3), nullptr); // the party's characters are made blank
    Raw("Tevrin.ini", {});
    EXPECT_EQ(world.LoadSettings(), 1);
    EXPECT_EQ(settings.walk, -1.0f);
}

TEST_F(LoadData, FilesThatAreThereButCannotBeReadAreNotedAlsoOnStderr)
{
    // A folder in a file's place is no file to read (as an unreadable file is not, also for a
    // process that may read everything).
    for (const char* name : {"item.dat", "npc.dat", "pcevent.dat", "resource.dat", "Tevrin.ini", "Flags.dat"})
        fs::create_directory(dir / name);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(world.LoadWorld(dir.string()), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    for (const char* note :
         {"item.dat: not a regular file, left out", "npc.dat: not a regular file, left out",
          "pcevent.dat: not a regular file, left out", "resource.dat: not a regular file, left out",
          "Tevrin.ini: not a regular file, left out", "Flags.dat: not a regular file, no scripts"}) {
        EXPECT_TRUE(Noted(note)) << note;
        EXPECT_NE(err.find(note), std::string::npos) << note << "\n" << err;
    }
    EXPECT_TRUE(world.items.empty());
}

// The note for a file that is there but cannot be read: the player's own settings file (the
// player's folder is the data folder here) is left as it is, the others are left out.
std::string NotRead(const std::string& name, const std::string& why)
{
    return name == "Tevrin.ini" ? SettingsFileLeftAsItIs(why) : name + ": " + why + ", left out";
}

// The settings file and the record files as a named pipe, a link to an endless device or a file
// far past its cap: each is refused at once with one note naming it, and the start-up goes on
// with the settings' defaults.
TEST_F(LoadData, FilesThatAreNoRegularFileOrTooLargeAreLeftOutAtOnce)
{
    const char* const names[] = {"item.dat", "npc.dat", "pcevent.dat", "resource.dat", "Tevrin.ini"};
    const struct
    {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::function<std::string(const char*)> note;
    } cases[] = {
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const char* name) { return NotRead(name, "not a regular file"); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         [](const char* name) { return NotRead(name, "not a regular file"); }},
        {"a sparse 8 GB file",
         [](const fs::path& p) {
             std::ofstream(p).close();
             fs::resize_file(p, uintmax_t{8} << 30);
         },
         [](const char* name) {
             return NotRead(name, std::string(name) == "Tevrin.ini" ? "larger than 1048576 bytes"
                                                                    : "larger than 67108864 bytes");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : names) {
            fs::remove(dir / name);
            c.make(dir / name);
        }
        settings.music = settings.sound = -1;
        settings.textSpeed = settings.walk = -1;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(world.LoadWorld(dir.string()), 0); // the settings were not read
        ::testing::internal::GetCapturedStderr();
        for (const char* name : names) {
            size_t notes = 0;
            for (const std::string& n : world.GetNotes()) notes += n.rfind(std::string(name) + ":", 0) == 0;
            EXPECT_EQ(notes, 1u) << name;
            EXPECT_TRUE(Noted(c.note(name))) << c.note(name);
        }
        EXPECT_EQ(settings.walk, -1.0f); // nothing set: the defaults stand
        EXPECT_TRUE(world.items.empty());
    }
}

TEST_F(LoadData, NotesGiveIdsAsTheFilesStoreThem)
{
    // npc.dat: id 0xFFFFFFFF with a name filling its whole field (no NUL): cut, and the note says -1.
    std::string npc = "\xFF\xFF\xFF\xFF";
    for (int i = 0; i < 12; ++i) npc += static_cast<char>('n' ^ 0xFF);
    Raw("npc.dat", npc);
    auto bad = MakeEntry(0xFFFFFFF9u, {{1, 0, 0, 0}});
    bad[4] = 9; // nine records claimed
    ASSERT_TRUE(WriteScriptPack(At("Flags.dat"), {MakeEntry(1, {}), bad}));
    world.LoadWorld(dir.string());
    EXPECT_TRUE(Noted("npc.dat: name of -1 longer than 11 bytes"));
    EXPECT_TRUE(Noted("Flags.dat: entry 1 (script -7)"));
}

TEST_F(LoadData, FileNamesInAnyLetterCase)
{
    ASSERT_EQ(WriteNpcFile(At("NPC.DAT"), {{1001, "Ed"}}), "");
    ASSERT_EQ(WriteScripts(At("flags.dat"), {qvtools::ScriptSource{5, {}, {}}}), "");
    world.LoadWorld(dir.string());
    EXPECT_NE(world.FindCharacter(1001), nullptr);
    EXPECT_NE(world.FindDrama(5), nullptr);
}

TEST_F(LoadData, DamagedRecordFiles)
{
    std::string npc;
    ASSERT_EQ(BuildNpcFile({{2001, "A"}, {2002, "B"}, {2003, "C"}}, npc), "");
    npc.pop_back(); // 47 bytes: the third record is cut
    Raw("npc.dat", npc);

    ItemDef a;
    a.id = 1001;
    a.name = "A";
    std::string items;
    ASSERT_EQ(BuildItemFile({a, a}, items), "");
    items.resize(items.size() - 6); // the second record cut in the middle
    std::string longName = {9, 0, 0, 0};
    for (int i = 0; i < 20; ++i) longName += static_cast<char>('x' ^ 0xFF);
    longName += '\0';
    longName.resize(longName.size() + 4 + 4 + 1 + 40, 0);
    longName += items;
    Raw("item.dat", longName);

    std::string texts;
    ASSERT_EQ(BuildTextFile({{8, std::string(511, 'a')}, {9, "x"}}, texts), "");
    texts.insert(texts.begin() + 4 + 511, static_cast<char>('b' ^ 0xFF)); // 512 bytes: one too many
    texts.pop_back();                                                     // the last text without its NUL
    Raw("resource.dat", texts);
    Raw("Flags.dat", "Qua"); // not a script pack at all
    const std::string ini = std::string("WalkSpeed=fast") + '\0' + "MusicVolumn=" + std::string(600, '9');
    Raw("Tevrin.ini", ini);

    world.LoadWorld(dir.string());
    EXPECT_NE(world.FindCharacter(2002), nullptr);
    EXPECT_STREQ(world.FindCharacter(2003)->fullName, ""); // made blank, not read from the cut record
    EXPECT_TRUE(Noted("npc.dat: 15 bytes"));
    ASSERT_EQ(world.items.size(), 2u);
    EXPECT_EQ(std::string(world.FindItem(9)->name), std::string(15, 'x'));
    EXPECT_TRUE(Noted("item name longer"));
    EXPECT_TRUE(Noted("cut short"));
    ASSERT_EQ(world.messages.Size(), 2u);
    EXPECT_EQ(world.GetMessage(8).size(), 511u);
    EXPECT_EQ(world.GetMessage(9), "x");
    EXPECT_TRUE(Noted("text 8 longer"));
    EXPECT_FLOAT_EQ(settings.walk, 0.5f); // no digits read as 0
    EXPECT_TRUE(Noted("record longer than 511"));
    EXPECT_TRUE(Noted("Flags.dat: wrong magic, no scripts"));
    EXPECT_EQ(settings.music, INT32_MAX); // a huge number is clamped, never overflows
}

TEST_F(LoadData, SettingsWithoutDigitsReadAsZero)
{
    ASSERT_EQ(WriteSettingsFile(At("Tevrin.ini"), {"MusicVolumn=", "SoundVolumn=7x", "TextSpeed=x",
                                                   "WalkSpeed=", "LastSavePos= -3z"}),
              "");
    world.folder = dir.string();
    EXPECT_EQ(world.LoadSettings(), 1);
    EXPECT_EQ(settings.music, 0);
    EXPECT_EQ(settings.sound, 70);
    EXPECT_FLOAT_EQ(settings.textSpeed, 0.05f);
    EXPECT_FLOAT_EQ(settings.walk, 0.5f);
    EXPECT_EQ(world.lastSavePos, -3);
    EXPECT_TRUE(world.GetNotes().empty());
}

// A player's folder of its own (the data folder is only read): the settings of the data folder with
// the player's own read over them, the album read and recorded there, the slots there.
TEST_F(LoadData, APlayersFolderOfItsOwnHoldsThePlayersFiles)
{
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "player");
    ASSERT_EQ(WriteSettingsFile(At("data/Tevrin.ini"), {"MusicVolumn=5", "LastSavePos=3"}), "");
    ASSERT_EQ(WriteSettingsFile(At("player/Tevrin.ini"), {"LastSavePos=7"}), "");
    Raw("data/photo.dat", std::string(192, '\0'));
    world.folder = At("data");
    plat::SetFolders(".", At("player"));
    EXPECT_EQ(world.LoadSettings(), 1);
    world.RecordPhoto(2);
    world.LoadPhotoAlbum();
    const std::string slot = world.GetSavePath(4);
    plat::SetFolders(".", ".");

    EXPECT_EQ(settings.music, 50);
    EXPECT_EQ(world.lastSavePos, 7);
    EXPECT_EQ(world.photoAlbum[2], -1);
    EXPECT_EQ(fs::file_size(dir / "player/photo.dat"), 192u);
    EXPECT_EQ(ReadFileBytes(At("data/photo.dat")), std::string(192, '\0'));
    EXPECT_EQ(slot, At("player/Saves/Save0004.sav"));
}

// The pace of the lines: on for any number but 0, in any letter case; off when missing.
TEST_F(LoadData, ThePaceOfTheLinesIsReadFromTheSettings)
{
    struct Case
    {
        std::vector<std::string> records;
        bool autoAdvance, waitForReader;
    } cases[] = {
        {{"AutoAdvance=1", "WaitForReader=1"}, true, true},
        {{"autoadvance=2", "WAITFORREADER=0"}, true, false},
        {{"AutoAdvance=x", "WaitForReader=-1"}, false, true},
        {{"TextSpeed=3"}, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(WriteSettingsFile(At("Tevrin.ini"), c.records), "");
        world.folder = dir.string();
        world.autoAdvance = world.waitForReader = false;
        EXPECT_EQ(world.LoadSettings(), 1);
        EXPECT_EQ(world.autoAdvance, c.autoAdvance) << c.records[0];
        EXPECT_EQ(world.waitForReader, c.waitForReader) << c.records[0];
    }
}

TEST_F(LoadData, OverlongNameWordsOfAPlayerKeyAreCutAndSaid)
{
    ASSERT_EQ(WriteSettingsFile(At("Tevrin.ini"), {"Player3=ABCDEFG HIJ KLMNOPQRSTUVWXYZ"}), "");
    world.LoadWorld(dir.string());
    const C_Character& c = *world.FindCharacter(2003);
    EXPECT_STREQ(c.familyName, "ABCDE");
    EXPECT_STREQ(c.givenName, "HIJ");
    EXPECT_STREQ(c.thirdName, "KLMNOPQRSTU");
    EXPECT_TRUE(Noted("Tevrin.ini: Player3: family name longer than 5 bytes, cut"));
    EXPECT_TRUE(Noted("Tevrin.ini: Player3: third name longer than 11 bytes, cut"));
    EXPECT_FALSE(Noted("given name"));
}

TEST_F(LoadData, AFieldThatOnlyLosesALoneLeadByteSaysSo)
{
    ItemDef cap;
    cap.id = 1001;
    cap.name = "Cap\xA4";
    ASSERT_EQ(WriteNpcFile(At("npc.dat"), {{2002, "B"}, {1001, "Ed\xA4"}}), "");
    ASSERT_EQ(WriteSettingsFile(At("Tevrin.ini"), {"Player2=AB\xA4 CD EF"}), "");
    // A name of 16 bytes, one past its field, whose last byte is a lone lead byte.
    std::string items;
    ItemDef full;
    full.id = 1002;
    full.name = std::string(15, 'x');
    ASSERT_EQ(BuildItemFile({full}, items), "");
    items.insert(items.begin() + 4 + 15, static_cast<char>(0xA4 ^ kRecordTextMask));
    std::string both;
    ASSERT_EQ(BuildItemFile({cap}, both), "");
    Raw("item.dat", both + items);
    world.LoadWorld(dir.string());
    EXPECT_STREQ(world.FindItem(1001)->name, "Cap");
    EXPECT_EQ(std::string(world.FindItem(1002)->name), std::string(15, 'x'));
    EXPECT_STREQ(world.FindCharacter(2002)->familyName, "AB");
    EXPECT_STREQ(world.FindCharacter(1001)->fullName, "Ed");
    EXPECT_TRUE(Noted("npc.dat: name of 1001 ends in a lone Big5 lead byte, dropped"));
    EXPECT_TRUE(Noted("item.dat: item 1001: item name ends in a lone Big5 lead byte, dropped"));
    EXPECT_TRUE(Noted("item.dat: item 1002: item name ends in a lone Big5 lead byte, dropped"));
    EXPECT_TRUE(Noted("Tevrin.ini: Player2: family name ends in a lone Big5 lead byte, dropped"));
    EXPECT_FALSE(Noted("longer than"));
}

TEST_F(LoadData, TextTableEdges)
{
    std::string texts;
    ASSERT_EQ(BuildTextFile({{7, ""}, {7, "second"}}, texts), "");
    texts += "\x01\x02"; // two stray bytes: not a whole id
    Raw("resource.dat", texts);
    world.folder = dir.string();
    world.LoadMessages();
    ASSERT_EQ(world.messages.Size(), 2u);
    EXPECT_EQ(world.GetMessage(7), ""); // the first of two with the same id
    EXPECT_TRUE(Noted("2 stray bytes"));
}

// Files written in any id order: a script or text is found by its id, the first of an id counts,
// and a script's strings read from the pack end where its entry does.
TEST_F(LoadData, RecordsOutOfIdOrderFindTheFirstOfAnId)
{
    ASSERT_TRUE(WriteScriptPack(At("Flags.dat"),
                                {MakeEntry(9, {{6003, 0, 0, 0}}, {"nine"}),
                                 MakeEntry(3, {{6003, 1, 0, 0}}, {"three", "first"}),
                                 MakeEntry(3, {{6003, 2, 0, 0}}, {"again"}), MakeEntry(1, {}, {"one", ""})}));
    std::string texts;
    ASSERT_EQ(BuildTextFile({{20, "twenty"}, {5, "five"}, {5, "five again"}, {11, "eleven"}}, texts), "");
    Raw("resource.dat", texts);
    world.folder = dir.string();
    world.LoadDramas();
    world.LoadMessages();
    ASSERT_EQ(world.dramas.size(), 4u);
    const struct
    {
        int id;
        int32_t a1;
        std::vector<std::string> strings;
    } scripts[] = {{9, 0, {"nine"}}, {3, 1, {"three", "first"}}, {1, -1, {"one", ""}}};
    for (const auto& want : scripts) {
        const C_Drama* d = world.FindDrama(want.id);
        ASSERT_NE(d, nullptr) << want.id;
        if (want.a1 >= 0) {
            EXPECT_EQ(d->RecordAt(0).a1, want.a1) << want.id;
        }
        ASSERT_EQ(d->StringCount(), static_cast<int>(want.strings.size())) << want.id;
        for (size_t i = 0; i < want.strings.size(); ++i)
            EXPECT_STREQ(d->GetString(static_cast<int>(i)), want.strings[i].c_str()) << want.id;
        EXPECT_TRUE(d->GetString(d->StringCount()) == nullptr);
    }
    EXPECT_EQ(world.FindDrama(2), nullptr);
    EXPECT_EQ(world.FindDrama(10), nullptr);
    for (const auto& [id, text] : std::vector<std::pair<uint32_t, std::string>>{
             {20, "twenty"}, {5, "five"}, {11, "eleven"}, {6, ""}, {0, ""}, {21, ""}})
        EXPECT_EQ(world.GetMessage(id), text) << id;
}

TEST_F(LoadData, DamagedScriptPacks)
{
    auto bad = MakeEntry(3, {{1, 0, 0, 0}});
    bad[4] = 9; // nine records claimed
    ASSERT_TRUE(
        WriteScriptPack(At("Flags.dat"), {MakeEntry(1, {{6003, 0, 0, 0}}), "", MakeEntry(2, {}), bad}));
    world.folder = dir.string();
    world.LoadDramas();
    EXPECT_EQ(world.dramas.size(), 2u); // the empty entry skipped, the damaged one refused
    EXPECT_TRUE(Noted("entry 3"));

    std::string outside = BuildScriptPack({MakeEntry(1, {})});
    outside[outside.size() - 6] = '\x7F'; // the end offset points past the file
    Raw("Flags.dat", outside);
    C_GameWorld other;
    other.folder = dir.string();
    other.LoadDramas();
    EXPECT_TRUE(other.dramas.empty());
    EXPECT_FALSE(other.GetNotes().empty());
}

TEST_F(LoadData, PhotoAlbum)
{
    world.folder = dir.string();
    world.RecordPhoto(5);
    EXPECT_EQ(fs::file_size(dir / "photo.dat"), 192u);
    world.RecordPhoto(0);
    world.RecordPhoto(48); // outside the album: refused
    world.RecordPhoto(-1);
    EXPECT_EQ(fs::file_size(dir / "photo.dat"), 192u);
    world.LoadPhotoAlbum();
    for (int i = 0; i < 48; ++i) EXPECT_EQ(world.photoAlbum[i], (i == 0 || i == 5) ? -1 : 0) << i;
}

// The album written as a save is: through no link, into no pipe; one that cannot be written is
// noted and reported, so the player can be told, and whatever stood there stays.
TEST_F(LoadData, APhotoAlbumThatCannotBeWrittenIsReported)
{
    world.folder = dir.string();
    const fs::path album = dir / "photo.dat";
    // A link: the album replaces it, its target is left as it was.
    std::ofstream(dir / "target") << "target";
    fs::create_symlink(dir / "target", album);
    EXPECT_TRUE(world.RecordPhoto(3));
    EXPECT_EQ(fs::symlink_status(album).type(), fs::file_type::regular);
    EXPECT_EQ(fs::file_size(dir / "target"), 6u);
    world.LoadPhotoAlbum();
    EXPECT_EQ(world.photoAlbum[3], -1);
    fs::remove(album);
    const struct
    {
        const char* what;
        std::function<void()> place;
    } cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(album.c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directory(album); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.place();
        const size_t notes = world.GetNotes().size();
        alarm(10); // a write that waits on the pipe ends the test program
        EXPECT_FALSE(world.RecordPhoto(7));
        alarm(0);
        ASSERT_EQ(world.GetNotes().size(), notes + 1);
        EXPECT_EQ(world.GetNotes().back(), "photo.dat: not a regular file, photo 7 not recorded");
        EXPECT_NE(fs::symlink_status(album).type(), fs::file_type::regular);
        fs::remove(album);
    }
}

TEST_F(LoadData, SampleWorld)
{
    WriteSampleWorldData(dir.string());
    EXPECT_EQ(world.LoadWorld(dir.string()), 1);
    EXPECT_TRUE(world.GetNotes().empty());
    for (int id = 2001; id <= 2004; ++id) EXPECT_STRNE(world.FindCharacter(id)->fullName, "") << id;
    for (int id = 1001; id <= 1012; ++id) EXPECT_NE(world.FindCharacter(id), nullptr) << id;
    // What a new game hands out, and the outfits it puts on.
    for (int id : {2011, 2008, 2023, 1001, 1002, 1003, 1004, 1005, 1006, 1008, 1009, 1026, 3110, 3210})
        EXPECT_NE(world.FindItem(id), nullptr) << id;
    EXPECT_EQ(world.FindItem(3110)->page, 3);
    for (int id : {0, 1, 2, 3, 4, 100, 861, 900, 1661, 3601, 3618, 3619, 3655})
        EXPECT_NE(world.FindDrama(id), nullptr) << id;
    EXPECT_EQ(world.FindDrama(3620), nullptr);
    EXPECT_EQ(world.FindDrama(100)->displayName, plat::Utf8ToCp950("小鎮廣場"));
    std::string line;
    FormatString(line, world.GetMessage(127).c_str(), "A", 5, "B", 5);
    EXPECT_EQ(line, plat::Utf8ToCp950("A 搶走了 5 元，B 失去了 5 元。"));
    for (uint32_t id : {1u, 9u, 16u, 58u, 102u, 154u, 240u, 300u}) EXPECT_NE(world.GetMessage(id), "") << id;
    EXPECT_FLOAT_EQ(settings.walk, 1.0f);
    EXPECT_EQ(settings.music, 80);
}

// ---- the settings file kept between runs ----

namespace {

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of a settings file of these records.
std::string Nul(std::initializer_list<std::string> records)
{
    std::string bytes;
    for (const std::string& r : records) bytes += r + '\0';
    return bytes;
}

// The player's folder is the test's own while it runs.
struct KeptSettings : LoadData
{
    KeptSettings() { plat::SetFolders(dir.string(), dir.string()); }
    ~KeptSettings() override { plat::SetFolders(".", "."); }
};

} // namespace

// What the player changed is written over the records read: the players' names, keys this program
// does not know and records without "=" stay byte for byte and in their places; the file's own keys
// hold the values as the reader converts them, and the keys this program adds what they cannot
// hold. Read again, every value is the one the player left.
TEST_F(KeptSettings, ChangesComeBackAndOtherRecordsStayAsTheyWere)
{
    const std::string player1 = "Player1=\xA4\x70 \xA9\xFA \xAC\x4F *"; // Big5 words
    Raw("Tevrin.ini", Nul({player1, "musicvolumn=5", "NoEquals", "Odd=a=b", "TextSpeed=5"}));
    ASSERT_EQ(world.LoadWorld(dir.string()), 1);
    S_KeptSettings values;
    values.musicVolume = 73; // slider 1: tenths cannot hold it
    values.soundVolume = 100;
    values.textSpeedLevel = 9;
    values.walkSpeedSetting = 2;
    values.lastSavePos = 3;
    std::string why;
    ASSERT_TRUE(world.KeepSettings(values, &why)) << why;
    EXPECT_EQ(FileText(dir / "Tevrin.ini"),
              Nul({player1, "MusicVolumn=7", "NoEquals", "Odd=a=b", "TextSpeed=1", "LastSavePos=3",
                   "MusicVolume=73", "SoundVolumn=10", "SoundVolume=100", "TextSpeedLevel=9", "WalkSpeed=2",
                   "WalkSpeedLevel=2"}));

    C_GameWorld again;
    FakeSettings read;
    again.p_SettingsLink = &read;
    ASSERT_EQ(again.LoadWorld(dir.string()), 1);
    EXPECT_EQ(read.music, 73);
    EXPECT_EQ(read.sound, 100);
    EXPECT_EQ(read.textLevel, 9);
    EXPECT_EQ(read.walkSetting, 2);
    EXPECT_EQ(again.lastSavePos, 3);
    for (const std::string& note : again.GetNotes())
        EXPECT_EQ(note.find("Tevrin.ini"), std::string::npos) << note;
}

// A key this program adds is read only while the file's own key still holds what was written with
// it: a file edited by hand is read as edited.
TEST_F(KeptSettings, AHandEditedKeyWinsOverAStaleAddedOne)
{
    ASSERT_EQ(WriteSettingsFile(At("Tevrin.ini"),
                                {"MusicVolume=73", "MusicVolumn=5", "SoundVolumn=7", "SoundVolume=73",
                                 "TextSpeedLevel=9", "TextSpeed=3", "WalkSpeedLevel=4", "WalkSpeed=4"}),
              "");
    ASSERT_EQ(world.LoadWorld(dir.string()), 1);
    EXPECT_EQ(settings.music, 50);     // 73 was written beside 7, the file says 5
    EXPECT_EQ(settings.sound, 73);     // read after the file's own 70
    EXPECT_EQ(settings.textLevel, -1); // level 9 is speed 1, the file says 3
    EXPECT_EQ(settings.walkSetting, 4);
}

// An added key at either end of the number range is judged against its partner without
// overflowing, and is not taken when the partner does not agree.
TEST_F(KeptSettings, AddedKeysAtTheEndsOfTheRangeAreJudgedWithoutOverflow)
{
    ASSERT_EQ(WriteSettingsFile(At("Tevrin.ini"), {"MusicVolumn=5", "MusicVolume=9999999999", "TextSpeed=3",
                                                   "TextSpeedLevel=-2147483648", "SoundVolume=2147483647"}),
              "");
    ASSERT_EQ(world.LoadWorld(dir.string()), 1);
    EXPECT_EQ(settings.music, 50);
}

// The data folder's settings file is read first and the player's over it; the player's file then
// holds the data folder's records too.
TEST_F(KeptSettings, ThePlayersFileIsReadOverTheDataFolders)
{
    const fs::path own = dir / "own";
    fs::create_directories(own);
    plat::SetFolders(dir.string(), own.string());
    ASSERT_EQ(WriteSettingsFile(At("Tevrin.ini"), {"Player2=AB CD EF", "MusicVolumn=5", "SoundVolumn=3"}),
              "");
    ASSERT_EQ(WriteSettingsFile((own / "Tevrin.ini").string(), {"musicvolumn=9", "Player2=GH"}), "");
    ASSERT_EQ(world.LoadWorld(dir.string()), 1);
    EXPECT_EQ(settings.music, 90);
    EXPECT_EQ(settings.sound, 30);
    const C_Character& bo = *world.FindCharacter(2002);
    EXPECT_STREQ(bo.familyName, "GH");
    EXPECT_STREQ(bo.givenName, "CD"); // a missing word leaves the data folder's
    ASSERT_TRUE(world.KeepSettings({}, nullptr));
    EXPECT_EQ(FileText(own / "Tevrin.ini"),
              Nul({"Player2=GH", "musicvolumn=9", "SoundVolumn=3", "LastSavePos=0"}));
    EXPECT_EQ(FileText(dir / "Tevrin.ini"), Nul({"Player2=AB CD EF", "MusicVolumn=5", "SoundVolumn=3"}));
}

// A settings file that cannot be written is refused and the old one stays whole.
TEST_F(KeptSettings, AFailedWriteLeavesTheOldFileWhole)
{
    ASSERT_EQ(WriteSettingsFile(At("Tevrin.ini"), {"Player1=AB CD EF", "MusicVolumn=5"}), "");
    const std::string before = FileText(dir / "Tevrin.ini");
    ASSERT_EQ(world.LoadWorld(dir.string()), 1);
    // The file-size limit stops the write even for a process that may write anywhere.
    plat::LetWritesPastTheSizeLimitFail();
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tiny = old;
    tiny.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    S_KeptSettings values;
    values.musicVolume = 100;
    std::string why;
    const bool written = world.KeepSettings(values, &why);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_NE(why, "");
    EXPECT_EQ(FileText(dir / "Tevrin.ini"), before);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left.size(), 1u) << "no temporary file is left behind";
}

// A settings file of the player's that is there but cannot be read is the player's still: this
// run's settings are not written over it, and the player is told once.
TEST_F(KeptSettings, APlayersFileThatCannotBeReadIsLeftAsItIs)
{
    const fs::path own = dir / "own";
    const struct
    {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* why;
    } cases[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"over the cap", [](const fs::path& p) { std::ofstream(p) << std::string((1 << 20) + 1, 'x'); },
         "larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        fs::remove_all(own);
        fs::create_directories(own);
        plat::SetFolders(dir.string(), own.string());
        const fs::path file = own / "Tevrin.ini";
        c.make(file);
        const auto sizeBefore = fs::is_regular_file(file) ? fs::file_size(file) : 0;
        C_GameWorld w;
        ASSERT_EQ(w.LoadWorld(dir.string()), 0) << c.what;
        int told = 0;
        for (const auto& note : w.GetNotes())
            if (note.find("Tevrin.ini") != std::string::npos) {
                ++told;
                EXPECT_EQ(note, SettingsFileLeftAsItIs(c.why)) << c.what;
            }
        EXPECT_EQ(told, 1) << c.what;
        std::string why = "stale";
        EXPECT_TRUE(w.KeepSettings({}, &why)) << c.what;
        EXPECT_EQ(why, "");
        EXPECT_TRUE(w.KeepPaceOfLines(&why));
        EXPECT_EQ(fs::status(file).type(), fs::is_fifo(file) ? fs::file_type::fifo : fs::file_type::regular);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(fs::file_size(file), sizeBefore) << c.what;
        }
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(own)) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"Tevrin.ini"}) << c.what;
    }
}

// Taking records: a key held already is replaced in its place (its letter case as the new record
// spells it), a record without "=" only once, whatever the order and the number of records.
TEST(SettingsFileTest, TakesRecordsInTheirPlacesWithDuplicatesReplaced)
{
    struct Case
    {
        std::vector<std::string> first, second, held;
    } cases[] = {
        {{"A=1", "b=2"}, {"a=3"}, {"a=3", "b=2"}},
        {{"A=1", "A=2", "A=3"}, {}, {"A=3"}},
        {{"x", "x", "=e"}, {"=e", "x", "y"}, {"x", "=e", "y"}},
        {{"k=v=w", "K="}, {"k=1"}, {"k=1"}},
        {{"", "a=1"}, {""}, {"", "a=1"}},
    };
    for (const Case& c : cases) {
        C_SettingsFile file;
        std::string a, b;
        for (const auto& r : c.first) a += r + '\0';
        for (const auto& r : c.second) b += r + '\0';
        file.Take(reinterpret_cast<const uint8_t*>(a.data()), a.size());
        file.Take(reinterpret_cast<const uint8_t*>(b.data()), b.size());
        std::string held;
        for (const auto& r : c.held) held += r + '\0';
        const std::vector<uint8_t> bytes = file.Bytes();
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), held) << a;
    }
    C_SettingsFile file;
    file.Set("Music", "1");
    file.Set("music", "2");
    EXPECT_EQ(file.Find("MUSIC"), "2");
    EXPECT_EQ(file.Find(""), std::nullopt);
    EXPECT_EQ(file.Find("mus"), std::nullopt);
}

// A game killed while it wrote leaves the writer's temporary files: the next start removes those
// of the player's files, and nothing else of the folder.
TEST_F(KeptSettings, AStartRemovesTheLeftoversOfAWriterThatDied)
{
    fs::create_directories(dir / "Saves");
    const std::vector<std::string> gone = {".Tevrin.ini.Ab12Cd", ".photo.dat.000000",
                                           ".read-lines.dat.zZzZzZ", "Saves/.Save0003.sav.q1w2e3"};
    const std::vector<std::string> kept = {".notes.txt.Ab12Cd", "Saves/.Save03.sav.q1w2e3",
                                           ".Tevrin.ini.Ab12", "Saves/Save0003.sav"};
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& list : {gone, kept})
        for (const auto& name : list) {
            std::ofstream(dir / name) << "x";
            fs::last_write_time(dir / name, old);
        }
    RemoveLeftoverWrites(dir.string(), (dir / "Saves").string());
    for (const auto& name : gone) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
}
