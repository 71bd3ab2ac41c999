#include "TempDir.h"
#include "Ui/HitMap.h"
#include "packwriters/ByteWriter.h"
#include "packwriters/PcxWriter.h"
#include "packwriters/SimplePackWriter.h"

#include <gtest/gtest.h>

namespace {

// A PCX header for W x H (bytes per line BPL) followed by raw data bytes.
std::string Pcx(int16_t ymin, int16_t ymax, int16_t bpl, const std::string& data)
{
    std::string h = BuildPcxHitMap(1, 1, {0}).substr(0, 128);
    h[6] = static_cast<char>(ymin & 0xFF);
    h[7] = static_cast<char>(ymin >> 8);
    h[10] = static_cast<char>(ymax & 0xFF);
    h[11] = static_cast<char>(ymax >> 8);
    h[66] = static_cast<char>(bpl & 0xFF);
    h[67] = static_cast<char>(bpl >> 8);
    return h + data;
}

} // namespace

TEST(HitMapTest, DecodesRunsAcrossRows)
{
    TempDir dir;
    // 4 x 3: "0xC0 0x09" writes nothing, "0xC5 0x07" five 7s (running into row 1), 0x3F one 63.
    const std::string data = std::string("\xC0\x09\xC5\x07\x3F", 5) + std::string("\xC5\x02", 2) + "\x01";
    std::vector<uint8_t> wide(637 * 2);
    for (size_t i = 0; i < wide.size(); ++i) wide[i] = static_cast<uint8_t>(i % 637 < 300 ? 1 : 0xC8);
    WriteSimplePack(dir / "chkhit.dat", {{"IMAGES\\MENU13\\HITTEST.PCX", Pcx(0, 2, 4, data)},
                                         {"images\\wide.pcx", BuildPcxHitMap(637, 2, wide, true)}});
    C_HitMap map;
    EXPECT_EQ(map.GetRegion(0, 0), 0);
    ASSERT_TRUE(map.Load("images/menu13/hittest.pcx", dir / "chkhit.dat"));
    EXPECT_EQ(map.Width(), 4);
    EXPECT_EQ(map.Height(), 3);
    const uint8_t expected[12] = {7, 7, 7, 7, 7, 63, 2, 2, 2, 2, 2, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(map.GetRegion(i % 4, i / 4), expected[i]) << i;
    EXPECT_EQ(map.GetRegion(4, 0), 0);
    EXPECT_EQ(map.GetRegion(-1, 0), 0);
    EXPECT_EQ(map.GetRegion(0, 3), 0);

    // A missing entry leaves the loaded map as it was.
    EXPECT_FALSE(map.Load("images/none.pcx", dir / "chkhit.dat"));
    EXPECT_FALSE(map.Load("images/menu13/hittest.pcx", dir / "missing.dat"));
    EXPECT_EQ(map.GetRegion(3, 2), 1);

    // Rows padded to an even byte count: the map is as wide as a row's bytes.
    ASSERT_TRUE(map.Load("images/wide.pcx", dir / "chkhit.dat"));
    EXPECT_EQ(map.Width(), 638);
    EXPECT_EQ(map.GetRegion(299, 1), 1);
    EXPECT_EQ(map.GetRegion(636, 1), 0xC8);
    EXPECT_EQ(map.GetRegion(637, 1), 0);
    map.Free();
    EXPECT_EQ(map.GetRegion(0, 0), 0);
}

TEST(HitMapTest, DamagedEntriesAreRefused)
{
    struct Case
    {
        const char* what;
        std::string entry;
    };
    const Case cases[] = {
        {"data ends early", Pcx(0, 1, 4, "\x01\x01\x01")},
        {"run byte last", Pcx(0, 0, 4, "\x01\x01\xC2")},
        {"bytes per line 0", Pcx(0, 0, 0, "\x01")},
        {"bytes per line negative", Pcx(0, 0, -4, "\x01")},
        {"height 0", Pcx(5, 4, 4, "\x01")},
        {"height negative", Pcx(10, 0, 4, "\x01")},
        {"huge picture", Pcx(0, 32000, 32000, std::string("\xFF\x01", 2))},
        {"shorter than a header", std::string(100, '\0')},
        {"larger than 32 KB", Pcx(0, 0, 2, "\x01\x01") + std::string(33000, '\0')},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteSimplePack(dir / "chkhit.dat", {{"a.pcx", c.entry}});
        C_HitMap map;
        EXPECT_FALSE(map.Load("a.pcx", dir / "chkhit.dat")) << c.what;
        EXPECT_EQ(map.Width(), 0) << c.what;
    }
    C_HitMap map;
    EXPECT_FALSE(map.Load(std::string(192, 'a'), "chkhit.dat"));
}

// The point the controller's d-pad brings the pointer to stands inside its region, whatever its
// shape: a plain block, a ring (whose middle is another region's), and a hook whose middle row's
// middle falls between its arms.
TEST(HitMapTest, EachRegionsAimLiesInsideIt)
{
    TempDir dir;
    const char* rows[] = {
        "1111.2222.", //
        "1111.2..2.", //
        "......33..", //
        "4444.2..2.", //
        "4.....222.", //
        "4444......", //
    };
    constexpr int w = 10, h = 6;
    std::vector<uint8_t> pixels;
    for (const char* row : rows)
        for (int x = 0; x < w; ++x) pixels.push_back(row[x] == '.' ? 0 : static_cast<uint8_t>(row[x] - '0'));
    WriteSimplePack(dir / "chkhit.dat", {{"shapes.pcx", BuildPcxHitMap(w, h, pixels)}});
    C_HitMap map;
    ASSERT_TRUE(map.Load("shapes.pcx", dir / "chkhit.dat"));
    ASSERT_EQ(map.Aims().size(), 4u);
    for (const C_HitMap::S_Aim& aim : map.Aims()) {
        SCOPED_TRACE(int(aim.region));
        EXPECT_EQ(map.GetRegion(aim.x, aim.y), aim.region);
    }
    EXPECT_EQ(map.Aims()[0].region, 1);
    map.Free();
    EXPECT_TRUE(map.Aims().empty());
}
