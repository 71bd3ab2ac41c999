// The system menu: saving into the 16 slots and their previews, loading from the title, the
// adjust page's sliders and questions.
#include "InGameFixture.h"

#include "engine/ScanCodes.h"
#include "menus/MenuOfSystem.h"
#include "platform/Folders.h"
#include "world/KeptKeys.h"
#include "world/SaveBytes.h"
#include "world/WorldDoubles.h"

#include "support/FileSizeCap.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sys/stat.h>

namespace {

using SystemTest = InGameTest;
using sample::kAdjustMap;
using sample::kPageOriginX;
using sample::kPageOriginY;
using sample::kSaveLoadMap;

// The port's own words in CP950 (the built-in zh_TW catalog), whatever the text table holds: the
// fixture's table says something else at 107, 112 and 115, numbers the game does not give them.
const std::string kSaveFailedWords = "\xB9\x43\xC0\xB8\xB5\x4C\xAA\x6B\xA6\x73\xC0\xC9\xA1\x43";
const std::string kRefusedLoadWords = "\xB3\x6F\xAD\xD3\xA6\x73\xC0\xC9\xA4\x77\xB7\x6C\xB7\xB4\xA1\x41\xB5"
                                      "\x4C\xAA\x6B\xB8\xFC\xA4\x4A\xA1\x43";
const std::string kRefusedMark = "\xA1\x5D\xB7\x6C\xB7\xB4\xA1\x5E";

std::vector<uint8_t> Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A slot file head as the game writes it, with the preview of `name`, then `tail`.
std::vector<uint8_t> Head(const std::string& name, uint32_t version = 20050516, const std::string& tail = {})
{
    std::string b;
    AppendU32(b, 0x57716531);
    AppendU32(b, version);
    AppendU32(b, 0x50726576);
    const bool withDay = version >= 20050516;
    AppendU32(b, static_cast<uint32_t>(name.size() + (withDay ? 41 : 37)));
    for (int32_t v : {3725, 44, 55}) AppendI32(b, v);
    b += name;
    b += '\0';
    for (int32_t v : {1, 2, 3, 4, 5, 6}) AppendI32(b, v);
    if (withDay) AppendI32(b, 60);
    b += tail;
    return {b.begin(), b.end()};
}

class SystemMenuTest : public SystemTest
{
protected:
    // The menu's page tab, scroll arrow or row.
    int SlotControl(C_MenuOfSystem& m, int region)
    {
        return ClickAt(m, kSaveLoadMap, region, kPageOriginX, kPageOriginY);
    }
    int AdjustControl(C_MenuOfSystem& m, int region)
    {
        return ClickAt(m, kAdjustMap, region, kPageOriginX, kPageOriginY);
    }
    std::string Slot(int n) { return C_MenuOfSystem::SlotPath(n); }
    // Picks a row of the Load page and answers its question with yes; the load shows the loading
    // frame whether or not it succeeds.
    int LoadRow(C_MenuOfSystem& m, int region)
    {
        SlotControl(m, region);
        EXPECT_TRUE(m.IsConfirmOpen());
        EXPECT_EQ(m.GetConfirmText(), "load?");
        ClearLogs();
        const int r = Answer(m, true);
        EXPECT_TRUE(host.Called("show loading"));
        EXPECT_TRUE(host.Called("hide loading"));
        return r;
    }
};

TEST_F(SystemMenuTest, SavingIntoAnEmptySlotWritesTheHeadAndItsPreviewAtOnce)
{
    std::strcpy(Member(0).fullName, "AB");
    Member(0).stats[9] = 7;
    C_MenuOfSystem menu(false);
    ASSERT_EQ(menu.GetPage(), C_MenuOfSystem::kAdjust);
    AdjustControl(menu, 1);
    ASSERT_EQ(menu.GetPage(), C_MenuOfSystem::kSave);
    SlotControl(menu, 5);
    ASSERT_EQ(menu.GetScroll(), 1);
    ClearLogs();
    EXPECT_EQ(SlotControl(menu, 6), 0);
    EXPECT_FALSE(menu.IsConfirmOpen());
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8003.wav"});

    const std::vector<uint8_t> bytes = Bytes(Slot(3));
    const std::vector<uint8_t> head = {0x31, 0x65, 0x71, 0x57, 0x54, 0xF2, 0x31, 0x01,
                                       0x76, 0x65, 0x72, 0x50, 0x2B, 0x00, 0x00, 0x00};
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    EXPECT_FALSE(std::filesystem::exists(Slot(3) + ".tmp"));
    const C_SaveSlotInfo& row = C_MenuOfSystem::GetSlotInfo(0);
    EXPECT_EQ(row.exists, 1);
    EXPECT_STREQ(row.name, "AB");
    EXPECT_EQ(row.stat9, 7);
    EXPECT_EQ(row.day, world.day);

    // Over an existing save the menu asks first; no leaves the file alone.
    const auto before = std::filesystem::last_write_time(Slot(3));
    SlotControl(menu, 6);
    ASSERT_TRUE(menu.IsConfirmOpen());
    EXPECT_EQ(menu.GetConfirmText(), "overwrite?");
    Key(menu, kKeyEscape); // does not close a question
    EXPECT_TRUE(menu.IsConfirmOpen());
    Answer(menu, false);
    EXPECT_FALSE(menu.IsConfirmOpen());
    EXPECT_EQ(std::filesystem::last_write_time(Slot(3)), before);
}

// A save that fails, because the file cannot be written or because the loader's check refuses what
// would be written, tells the player as a refused load does: the refusal sound and the message box;
// the old file stays, the menu stays open and the row shows what is on the disk.
TEST_F(SystemMenuTest, AFailedSaveKeepsTheOldFileTheMenuOpenAndSaysSo)
{
    std::optional<FileSizeCap> cap;
    const struct
    {
        const char* what;
        std::function<void()> spoil;
        std::function<void()> mend;
    } cases[] = {
        // Every write runs into the file-size limit, as on a full disk.
        {"the file cannot be written", [&] { cap.emplace(100); }, [&] { cap.reset(); }},
        {"the check refuses the save", [&] { world.day = 0; }, [&] { world.day = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Slot(1), Head("OLD"));
        c.spoil();
        C_MenuOfSystem menu(false);
        AdjustControl(menu, 1);
        SlotControl(menu, 6);
        ClearLogs();
        EXPECT_EQ(Answer(menu, true), 0);
        EXPECT_EQ(Bytes(Slot(1)), Head("OLD"));
        EXPECT_STREQ(C_MenuOfSystem::GetSlotInfo(0).name, "OLD");
        EXPECT_TRUE(host.Called("console C_MenuOfSystem: slot 1 not saved"));
        // Why it failed reaches the console: the system's reason, or the check's.
        const std::string reason = cap ? "File too large" : "save refused";
        EXPECT_EQ(
            std::count_if(world.GetNotes().begin(), world.GetNotes().end(),
                          [&reason](const std::string& n) { return n.find(reason) != std::string::npos; }),
            1)
            << (world.GetNotes().empty() ? "no note" : world.GetNotes().back());
        ASSERT_TRUE(menu.IsBoxOpen());
        EXPECT_EQ(ui.sounds.back(), "8005.wav");
        EXPECT_EQ(BoxText(menu), kSaveFailedWords);
        EXPECT_EQ(Key(menu, kKeyEscape), 0); // only the box takes input
        EXPECT_EQ(Answer(menu, false), 0);   // its OK
        EXPECT_FALSE(menu.IsBoxOpen());
        EXPECT_EQ(menu.GetPage(), C_MenuOfSystem::kSave);
        c.mend();
        // The menu goes on: the same slot saves now.
        SlotControl(menu, 6);
        EXPECT_EQ(Answer(menu, true), 0);
        EXPECT_FALSE(menu.IsBoxOpen());
        EXPECT_STRNE(C_MenuOfSystem::GetSlotInfo(0).name, "OLD");
    }
}

// A player's folder so deep that a slot's path is longer than the system looks up: its slots are
// empty, and a save there is simply refused, never asked about.
TEST_F(SystemMenuTest, ASlotWhosePathIsTooLongIsEmpty)
{
    namespace fs = std::filesystem;
    std::string deep = dir.Path();
    while (deep.size() < 4080) deep += "/" + std::string(std::min<size_t>(200, 4080 - deep.size()), 'd');
    fs::create_directories(deep);
    plat::SetFolders(".", deep);
    ASSERT_GT(Slot(1).size(), 4095u);
    C_MenuOfSystem menu(false);
    AdjustControl(menu, 1);
    EXPECT_EQ(C_MenuOfSystem::GetSlotInfo(0).exists, 0);
    ClearLogs();
    SlotControl(menu, 6);
    EXPECT_FALSE(menu.IsConfirmOpen());
    EXPECT_TRUE(menu.IsBoxOpen()); // the save could not be written
    EXPECT_EQ(BoxText(menu), kSaveFailedWords);
    plat::SetFolders(".", ".");
}

// A file in a slot that holds no save the game can read is a damaged save, not an empty slot: its
// row has the mark (and its date) but no preview, a save over it asks first, and no keeps it.
TEST_F(SystemMenuTest, AFileThatHoldsNoReadableSaveIsMarkedAndAskedBeforeItIsOverwritten)
{
    namespace fs = std::filesystem;
    const struct
    {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"another file's first bytes",
         [](const std::string& p) {
             std::vector<uint8_t> b = Head("AB");
             b[0] ^= 1;
             WriteBytes(p, b);
         }},
        {"an empty file", [](const std::string& p) { WriteBytes(p, {}); }},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& p) { fs::create_directories(p + "/x"); }},
        {"past the size of any save",
         [](const std::string& p) {
             WriteBytes(p, Head("AB"));
             fs::resize_file(p, (16u << 20) + 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(fs::path(Slot(1)).parent_path());
        c.make(Slot(1));
        const auto before = fs::last_write_time(Slot(1));
        C_MenuOfSystem menu(false);
        AdjustControl(menu, 1);
        const C_SaveSlotInfo& row = C_MenuOfSystem::GetSlotInfo(0);
        EXPECT_EQ(row.exists, 1);
        EXPECT_EQ(row.refused, 1);
        EXPECT_EQ(row.unreadable, 1);
        EXPECT_EQ(C_MenuOfSystem::GetSlotInfo(1).exists, 0);
        ui.draws.clear();
        menu.Draw();
        EXPECT_TRUE(DrawsOf("MNU_20_n0.txt").empty()); // no face
        size_t marks = 0;
        for (const std::string& d : ui.draws) marks += d.rfind("string " + kRefusedMark + " ", 0) == 0;
        EXPECT_EQ(marks, 1u);
        SlotControl(menu, 6);
        ASSERT_TRUE(menu.IsConfirmOpen());
        EXPECT_EQ(menu.GetConfirmText(), "overwrite?");
        Answer(menu, false);
        EXPECT_EQ(fs::last_write_time(Slot(1)), before);
        fs::remove_all(Slot(1));
    }
}

TEST_F(SystemMenuTest, ALoadFromTheTitleRestoresTheSavedWorld)
{
    Member(1).stats[7] = 1234;
    world.day = 60;
    world.currentSlot = 1;
    world.cardPhase = 1;
    world.SetFlag(9000, 1, 0);
    world.SetTargetPlace(0); // no destination yet
    ASSERT_TRUE(world.SaveGameFile(Slot(3)));
    const std::vector<uint8_t> first = Bytes(Slot(3));

    // The world moves on, then the title loads slot 3.
    Member(1).stats[7] = 5;
    world.day = 70;
    world.currentSlot = 0;
    world.cardPhase = -1;
    world.SetFlag(9000, 0, 0);
    world.destination = 5;
    C_MenuOfSystem menu(true);
    EXPECT_EQ(menu.GetPage(), C_MenuOfSystem::kLoad);
    SlotControl(menu, 5);
    EXPECT_EQ(LoadRow(menu, 6), 999);

    EXPECT_EQ(Member(1).stats[7], 1234);
    EXPECT_EQ(world.day, 60);
    EXPECT_EQ(world.currentSlot, 1);
    EXPECT_EQ(world.cardPhase, 1);
    EXPECT_EQ(world.destination, -1);
    EXPECT_TRUE(world.TestFlag(9000));
    // A second save of the loaded world is the first one again (the play time aside).
    ASSERT_TRUE(world.SaveGameFile(Slot(4)));
    std::vector<uint8_t> second = Bytes(Slot(4));
    ASSERT_EQ(second.size(), first.size());
    std::copy(first.begin() + 16, first.begin() + 20, second.begin() + 16);
    EXPECT_EQ(second, first);
}

TEST_F(SystemMenuTest, ALoadThatFailsKeepsTheTitleMenuOpen)
{
    WriteBytes(Slot(1), Head("BAD")); // a head and preview, but no world chunks
    C_MenuOfSystem menu(true);
    SlotControl(menu, 6);
    ASSERT_TRUE(menu.IsConfirmOpen());
    EXPECT_EQ(Answer(menu, true), 0);
    EXPECT_TRUE(host.Called("console C_MenuOfSystem: slot 1 could not be loaded"));
    ASSERT_TRUE(menu.IsBoxOpen());
    Answer(menu, false); // the box's one button stands where no would
    ASSERT_FALSE(menu.IsBoxOpen());
    // The file vanished after the scan: nothing is loaded and nothing is reported as loaded.
    SlotControl(menu, 6);
    std::filesystem::remove(Slot(1));
    EXPECT_EQ(Answer(menu, true), 0);
    // An empty row of the Load page does nothing.
    SlotControl(menu, 7);
    EXPECT_FALSE(menu.IsConfirmOpen());
}

TEST_F(SystemMenuTest, ALoadInAGameClosesTheMenuAndTheGamePlaysOnFromTheSave)
{
    FakeScenario scenario;
    FakeBoard board;
    FakePanel panel;
    world.p_ScenarioLink = &scenario;
    world.p_BoardLink = &board;
    world.p_PanelLink = &panel;
    board.record = {26, 4, 2, 46, 31, 12};
    for (int p = 0; p < 4; ++p) board.record.insert(board.record.end(), {62, 27 + p, 0, 0, 0});
    Member(2).stats[7] = 1234;
    world.day = 60;
    world.currentSlot = 2;
    ASSERT_TRUE(world.SaveGameFile(Slot(1)));
    WriteBytes(Slot(2), Head("BAD")); // a head and preview, but no world chunks

    // The game goes on, then the panel's system menu loads slot 1.
    Member(2).stats[7] = 5;
    world.day = 70;
    world.currentSlot = 0;
    const std::vector<int32_t> saved = board.record;
    board.record.clear();
    C_MenuOfSystem menu(false);
    AdjustControl(menu, 2);
    ASSERT_EQ(menu.GetPage(), C_MenuOfSystem::kLoad);
    // The damaged slot first: refused, the menu stays open and the game is as it was.
    EXPECT_EQ(LoadRow(menu, 7), 0);
    EXPECT_TRUE(host.Called("console C_MenuOfSystem: slot 2 could not be loaded"));
    EXPECT_EQ(world.day, 70);
    EXPECT_EQ(board.restores, 0);
    ASSERT_TRUE(menu.IsBoxOpen());
    Answer(menu, false); // the box's OK

    EXPECT_EQ(LoadRow(menu, 6), -1);
    EXPECT_EQ(Member(2).stats[7], 1234);
    EXPECT_EQ(world.day, 60);
    EXPECT_EQ(world.currentSlot, 2);
    // The running game takes the save: its board and its panel, and the in-game state stays.
    EXPECT_EQ(board.restores, 1);
    EXPECT_EQ(board.record, saved);
    EXPECT_EQ(panel.players, std::vector<int>{2});
    EXPECT_EQ(world.p_ScenarioLink, &scenario);
    EXPECT_NE(world.duelOpponent, 512);
    world.p_ScenarioLink = nullptr;
    world.p_BoardLink = nullptr;
    world.p_PanelLink = nullptr;
}

// A save the loader would refuse is marked in its row; loading it shows the menus' message box,
// whose button closes it, and the menu stays open and goes on: in the title's form and in a game.
TEST_F(SystemMenuTest, ASaveTheLoaderRefusesIsMarkedAndItsLoadSaysSo)
{
    ASSERT_TRUE(world.SaveGameFile(Slot(2)));
    // Slot 1: the same save with the party's first character unknown to the world. The party's
    // payload follows the head, the preview of the one-letter name "P" (8 + 42 bytes) and its own
    // chunk head; the count, then slot 0: a reserved word and the character.
    std::vector<uint8_t> damaged = Bytes(Slot(2));
    constexpr size_t kParty = 8 + 8 + 42 + 8;
    ASSERT_EQ(damaged[kParty], 4);
    ASSERT_EQ(damaged[kParty + 8] | damaged[kParty + 9] << 8, 2001);
    damaged[kParty + 8] = 0x0F; // 9999 = 0x270F
    damaged[kParty + 9] = 0x27;
    WriteBytes(Slot(1), damaged);
    for (bool fromTitle : {true, false}) {
        SCOPED_TRACE(fromTitle ? "from the title" : "in a game");
        C_MenuOfSystem menu(fromTitle);
        if (!fromTitle) AdjustControl(menu, 2);
        ASSERT_EQ(menu.GetPage(), C_MenuOfSystem::kLoad);
        EXPECT_EQ(C_MenuOfSystem::GetSlotInfo(0).refused, 1);
        EXPECT_EQ(C_MenuOfSystem::GetSlotInfo(1).refused, 0);
        // The mark over the foot of the first row's face, centred under its middle (x 307); none in
        // the second row.
        ui.draws.clear();
        menu.Draw();
        std::vector<std::string> marks;
        for (const std::string& d : ui.draws)
            if (d.find(" 267,296 h0 FFFF5050") != std::string::npos || d.rfind("string damaged ", 0) == 0)
                marks.push_back(d);
        // 8 bytes wide (80 pixels), centred on x 307.
        EXPECT_EQ(marks, std::vector<std::string>{"string " + kRefusedMark + " 267,296 h0 FFFF5050"});

        EXPECT_EQ(LoadRow(menu, 6), 0);
        ASSERT_TRUE(menu.IsBoxOpen());
        EXPECT_EQ(ui.sounds.back(), "8005.wav");
        EXPECT_EQ(BoxText(menu), kRefusedLoadWords);
        // While the box is up only the box takes input: Escape does not close the menu.
        EXPECT_EQ(Key(menu, 1), 0);
        EXPECT_EQ(Answer(menu, false), 0);
        EXPECT_FALSE(menu.IsBoxOpen());
        // The menu goes on: the sound save loads.
        EXPECT_EQ(LoadRow(menu, 7), fromTitle ? 999 : -1);
    }
}

TEST_F(SystemMenuTest, TheRowsListTheSixteenSlotsAndScrollingStopsAtBothEnds)
{
    for (int slot = 1; slot <= 16; ++slot) {
        std::snprintf(Member(0).fullName, sizeof Member(0).fullName, "S%d", slot);
        ASSERT_TRUE(world.SaveGameFile(Slot(slot)));
    }
    C_MenuOfSystem menu(true);
    SlotControl(menu, 4);
    EXPECT_EQ(menu.GetScroll(), 0);
    for (int s = 0; s < 8; ++s) {
        EXPECT_STREQ(C_MenuOfSystem::GetSlotInfo(0).name, ("S" + std::to_string(2 * s + 1)).c_str());
        EXPECT_STREQ(C_MenuOfSystem::GetSlotInfo(1).name, ("S" + std::to_string(2 * s + 2)).c_str());
        SlotControl(menu, 5);
    }
    EXPECT_EQ(menu.GetScroll(), 7);
    // From the title the tabs do not react: the Adjust page cannot be reached.
    SlotControl(menu, 3);
    EXPECT_EQ(menu.GetPage(), C_MenuOfSystem::kLoad);
    EXPECT_EQ(Key(menu, kKeyEscape), -1);
}

TEST_F(SystemMenuTest, TheRowsDrawTheirPreviews)
{
    WriteBytes(Slot(2), Head("CD"));
    C_MenuOfSystem menu(true);
    ui.draws.clear();
    menu.Draw();
    EXPECT_TRUE(DrawsOf("MNU_20_n0.txt") == std::vector<std::string>{"0 247,327 1x1 FFFFFFFF"});
    // Day 60 as three digits, the date form, the play time of 1 h 2 min.
    std::vector<std::string> large = DrawsOf("MNU_3_5.txt");
    ASSERT_GE(large.size(), 3u);
    EXPECT_EQ(large[0], "0 466,332 1x1 FFFFFFFF");
    EXPECT_EQ(large[1], "6 480,332 1x1 FFFFFFFF");
    // Each row's slot number on its time line, the empty row's too; then slot 2's play time.
    std::vector<std::string> small = DrawsOf("MNU_3_4.txt");
    EXPECT_EQ(small, (std::vector<std::string>{
                         "0 412,305 1x1 FFFFFFFF", "1 421,305 1x1 FFFFFFFF", "0 412,427 1x1 FFFFFFFF",
                         "2 421,427 1x1 FFFFFFFF", "0 458,427 1x1 FFFFFFFF", "0 467,427 1x1 FFFFFFFF",
                         "1 476,427 1x1 FFFFFFFF", "0 501,427 1x1 FFFFFFFF", "2 510,427 1x1 FFFFFFFF"}));
    // Scrolled to the last pair: slots 15 and 16.
    SlotControl(menu, 5);
    for (int s = 1; s < 7; ++s) SlotControl(menu, 5);
    ASSERT_EQ(menu.GetScroll(), 7);
    ui.draws.clear();
    menu.Draw();
    EXPECT_EQ(DrawsOf("MNU_3_4.txt"),
              (std::vector<std::string>{"1 412,305 1x1 FFFFFFFF", "5 421,305 1x1 FFFFFFFF",
                                        "1 412,427 1x1 FFFFFFFF", "6 421,427 1x1 FFFFFFFF"}));
}

TEST(SaveSlotInfoTest, PreviewsAreReadDefensively)
{
    const std::string longName = "ABCDEFGHIJ\xA4\xA4XYZ"; // a Big5 character across byte 11
    std::string unknown;
    AppendU32(unknown, 0x4E706373);
    AppendU32(unknown, 4);
    AppendU32(unknown, 0);
    std::string runsPast;
    AppendU32(runsPast, 0x4E706373);
    AppendU32(runsPast, 0xFFFFFFF0);
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        int exists, damaged;
        const char* name;
        int day;
    } cases[] = {
        {"sound", Head("AB"), 1, 0, "AB", 60},
        {"old version without the day", Head("AB", 20050515), 1, 0, "AB", 0},
        {"unknown chunk after the preview", Head("AB", 20050516, unknown), 1, 0, "AB", 60},
        {"name longer than the field", Head(longName), 1, 0, "ABCDEFGHIJ", 60},
        {"0xFF is no lead byte", Head("ABCDEFGHIJ\xFFZ"), 1, 0, "ABCDEFGHIJ\xFF", 60},
        {"chunk running past the file", Head("AB", 20050516, runsPast), 1, 1, "AB", 60},
        {"wrong magic",
         [] {
             auto b = Head("AB");
             b[0] ^= 1;
             return b;
         }(),
         0, 0, "", 0},
        {"preview cut short",
         [] {
             auto b = Head("AB");
             b.resize(30);
             return b;
         }(),
         1, 1, "", 0},
        {"empty file", {}, 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        C_SaveSlotInfo info;
        ParseSaveSlotInfo(c.bytes.data(), c.bytes.size(), info);
        EXPECT_EQ(info.exists, c.exists) << c.what;
        EXPECT_EQ(info.damaged, c.damaged) << c.what;
        EXPECT_STREQ(info.name, c.name) << c.what;
        EXPECT_EQ(info.day, c.day) << c.what;
    }
    // The preview cut at the name lost its NUL: the name is kept to where the bytes end.
    C_SaveSlotInfo cut;
    std::vector<uint8_t> b = Head("ABCDEF");
    b.resize(31);
    ParseSaveSlotInfo(b.data(), b.size(), cut);
    EXPECT_EQ(cut.damaged, 1);
}

TEST_F(SystemMenuTest, SlidersActAtOnceWithinTheirRange)
{
    inGame.music = 72;
    inGame.sound = 97;
    C_MenuOfSystem menu(false);
    EXPECT_EQ(menu.GetSlider(0), 0);
    EXPECT_EQ(menu.GetSlider(1), 9);
    EXPECT_EQ(menu.GetSlider(2), 5);
    AdjustControl(menu, 4); // music minus: a slider at 0 stays there
    EXPECT_EQ(menu.GetSlider(0), 0);
    AdjustControl(menu, 8); // music plus
    EXPECT_EQ(menu.GetSlider(0), 1);
    EXPECT_EQ(inGame.music, 73);
    AdjustControl(menu, 4);
    EXPECT_EQ(menu.GetSlider(0), 1);
    AdjustControl(menu, 9);
    EXPECT_EQ(inGame.sound, 100);
    AdjustControl(menu, 9);
    EXPECT_EQ(menu.GetSlider(1), 10);
    EXPECT_EQ(inGame.sound, 100);
    AdjustControl(menu, 10);
    AdjustControl(menu, 7);
    EXPECT_EQ(inGame.textSpeed, 6);
    EXPECT_EQ(inGame.walkSpeed, 4);
    EXPECT_EQ(ui.sounds.back(), "8004.wav");
}

// The settings records of VALUES as the file gets them: each key of the group in its range,
// encoded as the table writes it.
std::string SettingsRecords(const S_KeptSettings& values)
{
    S_KeptValues all;
    static_cast<S_KeptSettings&>(all) = values;
    std::string out;
    for (const S_KeptKey& key : KeptKeys()) {
        const int v = all.*key.value;
        if (key.group == E_KeptGroup::kSettings && v >= key.low && v <= key.high)
            out += std::string(key.name) + "=" + std::to_string(key.encode(v)) + "\n";
    }
    return out;
}

// A step keeps the world's value with the step in it. The file gets what the game once read back
// from the parts after the step (their live values): each slider at and past both ends, a volume
// shown at 0, a level the file left outside the slider's range.
TEST_F(SystemMenuTest, ASliderStepKeepsWhatThePartsHoldAfterIt)
{
    struct Case
    {
        int music, sound, text, walk;
        int region; // 4-7 the sliders' minus, 8-11 their plus
    };
    const Case cases[] = {
        {73, 88, 5, 5, 4},   {100, 88, 5, 5, 8},  {72, 88, 5, 5, 4},   {72, 88, 5, 5, 8},  {97, 0, 5, 5, 5},
        {97, 0, 5, 5, 9},    {97, 88, 5, 5, 9},   {97, 76, 5, 5, 5},   {97, 100, 5, 5, 9}, {97, 73, 5, 5, 5},
        {97, 88, 1, 5, 6},   {97, 88, 10, 5, 10}, {97, 88, 37, 5, 10}, {97, 88, 37, 5, 6}, {97, 88, 5, 1, 7},
        {97, 88, 5, 10, 11}, {97, 88, 5, 4, 11},  {97, 88, 2, 5, 6},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.music) + " " + std::to_string(c.sound) + " " +
                                 std::to_string(c.text) + " " + std::to_string(c.walk) + " region " +
                                 std::to_string(c.region);
        inGame.music = c.music;
        inGame.sound = c.sound;
        inGame.textSpeed = c.text;
        inGame.walkSpeed = c.walk;
        world.kept.Hold(&S_KeptValues::musicVolume, c.music);
        world.kept.Hold(&S_KeptValues::soundVolume, c.sound);
        world.kept.Hold(&S_KeptValues::textSpeedLevel, c.text);
        world.kept.Hold(&S_KeptValues::walkSpeedSetting, c.walk);
        world.lastSavePos = 3;
        inGame.kept.clear();
        C_MenuOfSystem menu(false);
        AdjustControl(menu, c.region);
        ASSERT_EQ(inGame.kept.size(), 1u) << what;
        S_KeptSettings readBack;
        readBack.musicVolume = inGame.music;
        readBack.soundVolume = inGame.sound;
        readBack.textSpeedLevel = inGame.textSpeed;
        readBack.walkSpeedSetting = inGame.walkSpeed;
        readBack.lastSavePos = world.lastSavePos;
        EXPECT_EQ(SettingsRecords(inGame.kept.back()), SettingsRecords(readBack)) << what;
    }
}

TEST_F(SystemMenuTest, TheAdjustButtonsAskBeforeTheyReturnToTheTitleOrQuit)
{
    struct Case
    {
        int region;
        const char* question;
        int result;
    } cases[] = {{12, "title?", 1}, {13, "quit?", 2}};
    for (const Case& c : cases) {
        C_MenuOfSystem menu(false);
        AdjustControl(menu, c.region);
        ASSERT_TRUE(menu.IsConfirmOpen());
        EXPECT_EQ(menu.GetConfirmText(), c.question);
        EXPECT_EQ(Answer(menu, true), c.result);
    }
    C_MenuOfSystem menu(false);
    EXPECT_EQ(Frame(menu, 580, 440, 3), -1); // the close box
}

} // namespace
