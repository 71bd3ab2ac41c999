// What the player keeps: each key's name, range and encoding as written and read back, and the one
// writer that writes the file once the changes settle.
#include "TempDir.h"
#include "platform/Folders.h"
#include "world/KeptSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Nul(const std::vector<std::string>& records)
{
    std::string bytes;
    for (const std::string& r : records) bytes += r + '\0';
    return bytes;
}

std::string Bytes(const C_KeptSettings& kept)
{
    const std::vector<uint8_t> bytes = kept.File().Bytes();
    return std::string(bytes.begin(), bytes.end());
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct KeptTest : ::testing::Test
{
    KeptTest() { plat::SetFolders(dir.Path(), dir.Path()); }
    ~KeptTest() override { plat::SetFolders(".", "."); }
    std::string File() const { return dir / "Tevrin.ini"; }
    TempDir dir;
    C_KeptSettings kept;
};

S_KeptValues Settings(int32_t last, int music, int sound, int text, int walk)
{
    S_KeptValues v;
    v.lastSavePos = last;
    v.musicVolume = music;
    v.soundVolume = sound;
    v.textSpeedLevel = text;
    v.walkSpeedSetting = walk;
    return v;
}

} // namespace

// Each group writes its keys in their order, at both ends of their ranges, and nothing past them:
// the volumes in rounded tenths beside the live 0-100, the text speed counted down beside its level.
TEST_F(KeptTest, EachKeyIsWrittenByNameWithinItsRange)
{
    S_KeptValues pace;
    pace.autoAdvance = 1;
    const struct
    {
        const char* what;
        E_KeptGroup group;
        S_KeptValues values;
        std::vector<std::string> records;
    } cases[] = {
        {"the low ends",
         E_KeptGroup::kSettings,
         Settings(-2147483647 - 1, 0, 0, 1, 1),
         {"LastSavePos=-2147483648", "MusicVolumn=0", "MusicVolume=0", "SoundVolumn=0", "SoundVolume=0",
          "TextSpeed=9", "TextSpeedLevel=1", "WalkSpeed=1", "WalkSpeedLevel=1"}},
        {"the high ends",
         E_KeptGroup::kSettings,
         Settings(2147483647, 100, 100, 10, 10),
         {"LastSavePos=2147483647", "MusicVolumn=10", "MusicVolume=100", "SoundVolumn=10", "SoundVolume=100",
          "TextSpeed=0", "TextSpeedLevel=10", "WalkSpeed=10", "WalkSpeedLevel=10"}},
        {"tenths rounded",
         E_KeptGroup::kSettings,
         Settings(1, 5, 94, 4, 6),
         {"LastSavePos=1", "MusicVolumn=1", "MusicVolume=5", "SoundVolumn=9", "SoundVolume=94", "TextSpeed=6",
          "TextSpeedLevel=4", "WalkSpeed=6", "WalkSpeedLevel=6"}},
        {"below the ranges", E_KeptGroup::kSettings, Settings(0, -1, -1, 0, 0), {"LastSavePos=0"}},
        {"above the ranges", E_KeptGroup::kSettings, Settings(3, 101, 101, 11, 11), {"LastSavePos=3"}},
        {"the pace", E_KeptGroup::kPace, pace, {"AutoAdvance=1", "WaitForReader=0"}},
    };
    for (const auto& c : cases) {
        C_KeptSettings one;
        ASSERT_TRUE(one.Keep(c.group, c.values)) << c.what;
        EXPECT_EQ(Bytes(one), Nul(c.records)) << c.what;
        EXPECT_EQ(FileText(File()), Nul(c.records)) << c.what;
    }
}

// The window's keys written and read back, a size only whole and within its range; the command
// line's mode is shown but not kept until the player switches it.
TEST_F(KeptTest, TheWindowsChoiceComesBackAsKept)
{
    const struct
    {
        plat::WindowChoice choice;
        std::vector<std::string> records;
        plat::WindowChoice back;
    } cases[] = {
        {{false, 16384, 1, true, true},
         {"Fullscreen=0", "WindowWidth=16384", "WindowHeight=1", "Scaling=smooth", "WholeSteps=1"},
         {false, 16384, 1, true, true}},
        {{true, 16385, 600, false, false}, {"Fullscreen=1", "Scaling=sharp", "WholeSteps=0"}, {}},
        {{true, 800, 0, false, false}, {"Fullscreen=1", "Scaling=sharp", "WholeSteps=0"}, {}},
    };
    for (const auto& c : cases) {
        C_KeptSettings one;
        one.WindowChoice(std::nullopt);
        ASSERT_TRUE(one.KeepWindowChoice(c.choice));
        EXPECT_EQ(Bytes(one), Nul(c.records));
        EXPECT_EQ(one.WindowChoice(std::nullopt), c.back);
    }
    // Read as a hand may have written them.
    const struct
    {
        std::vector<std::string> records;
        plat::WindowChoice choice;
    } read[] = {
        {{}, {}},
        {{"fullscreen=7", "windowwidth=640", "WINDOWHEIGHT=480", "Scaling=SMOOTH", "WholeSteps=-3"},
         {true, 640, 480, true, true}},
        {{"Fullscreen=0", "WindowWidth=640", "WindowHeight=16385", "Scaling=blurred"},
         {false, 0, 0, false, false}},
        {{"WindowWidth=0", "WindowHeight=480"}, {}},
    };
    for (const auto& r : read) {
        C_KeptSettings one;
        const std::string bytes = Nul(r.records);
        one.File().Take(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(one.WindowChoice(std::nullopt), r.choice) << bytes;
    }

    // The file says full screen, the command line a window: a resize keeps the file's mode.
    const std::string bytes = Nul({"Fullscreen=1"});
    kept.File().Take(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    plat::WindowChoice shown = kept.WindowChoice(false);
    EXPECT_FALSE(shown.fullscreen);
    shown.width = 900;
    shown.height = 700;
    ASSERT_TRUE(kept.KeepWindowChoice(shown));
    EXPECT_EQ(kept.File().Find("Fullscreen"), "1");
    shown.fullscreen = true;
    ASSERT_TRUE(kept.KeepWindowChoice(shown));
    shown.fullscreen = false;
    ASSERT_TRUE(kept.KeepWindowChoice(shown));
    EXPECT_EQ(kept.File().Find("Fullscreen"), "0");
}

// A slider stepped frame after frame writes the file once at the first step and once when it
// settles, never at each step and never twice in a frame; what is pending at the end is written.
TEST_F(KeptTest, StepsAreWrittenOnceTheySettle)
{
    const auto step = [this](int music) {
        return kept.Keep(E_KeptGroup::kSettings, Settings(0, music, -1, 0, 0));
    };
    // Without a frame (a tool, a test of the world alone) each change is written at once.
    ASSERT_TRUE(step(10));
    ASSERT_TRUE(step(20));
    EXPECT_EQ(kept.Writes(), 2);

    for (int f = 0; f < C_KeptSettings::kSettleFrames; ++f) kept.Tick();
    for (int music = 30; music <= 80; music += 10) {
        ASSERT_TRUE(step(music));
        ASSERT_TRUE(step(music + 1)); // twice in a frame
        for (int f = 0; f < 5; ++f) kept.Tick();
    }
    EXPECT_EQ(kept.Writes(), 3);
    EXPECT_TRUE(kept.IsPending());
    EXPECT_NE(FileText(File()).find("MusicVolume=30"), std::string::npos);
    for (int f = 0; f < C_KeptSettings::kSettleFrames; ++f) kept.Tick();
    EXPECT_EQ(kept.Writes(), 4);
    EXPECT_FALSE(kept.IsPending());
    EXPECT_NE(FileText(File()).find("MusicVolume=81"), std::string::npos);
    for (int f = 0; f < C_KeptSettings::kSettleFrames; ++f) kept.Tick();
    EXPECT_EQ(kept.Writes(), 4);

    // Settled: the next step is written at once; one soon after waits and is written at the end.
    ASSERT_TRUE(step(90));
    EXPECT_EQ(kept.Writes(), 5);
    kept.Tick();
    ASSERT_TRUE(step(100));
    EXPECT_EQ(kept.Writes(), 5);
    ASSERT_TRUE(kept.Flush());
    EXPECT_EQ(kept.Writes(), 6);
    EXPECT_NE(FileText(File()).find("MusicVolume=100"), std::string::npos);
    EXPECT_EQ(kept.Values().musicVolume, 100);
    ASSERT_TRUE(kept.Flush());
    EXPECT_EQ(kept.Writes(), 6);
}

// A write that fails after its change returned is told; the records stay for the next write.
TEST_F(KeptTest, AWaitingWriteThatFailsIsTold)
{
    std::vector<std::string> told;
    kept.SetTeller([&told](const std::string& why) { told.push_back(why); });
    kept.Tick();
    ASSERT_TRUE(kept.Keep(E_KeptGroup::kSettings, Settings(1, -1, -1, 0, 0)));
    std::filesystem::remove(File());
    std::filesystem::create_directories(File() + "/kept");
    kept.Tick();
    ASSERT_TRUE(kept.Keep(E_KeptGroup::kSettings, Settings(2, -1, -1, 0, 0)));
    for (int f = 0; f < C_KeptSettings::kSettleFrames; ++f) kept.Tick();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0], "");
    EXPECT_TRUE(std::filesystem::is_directory(File() + "/kept"));
    std::filesystem::remove_all(File());
    ASSERT_TRUE(kept.Keep(E_KeptGroup::kPace, S_KeptValues()));
    for (int f = 0; f < C_KeptSettings::kSettleFrames; ++f) kept.Tick();
    EXPECT_EQ(FileText(File()), Nul({"LastSavePos=2", "AutoAdvance=0", "WaitForReader=0"}));
}
