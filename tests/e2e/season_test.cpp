// The sample season through qvplay, as CI can afford it: four computer players play the sample year
// to the ending video, each of three seeds a case of its own. In every run each player's money moves
// away from the 5000 a new game gives, some player ends the year with a partner, and each player's
// ending agrees with the world the run left (the endings' own test on the summary's affections and
// stats). The title's gallery afterwards shows exactly the endings the run reached on its second
// tab. And a scripted human who dates one partner reaches that partner's ending.
#include "engine/ScanCodes.h"
#include "platform/Picture.h"
#include "sampleworld/SampleWorldData.h"
#include "stage/StageEndings.h"

#include "TempDir.h"
#include "TraceLines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kStartMoney = 5000;

struct Player
{
    int money = 0;
    int stats[10] = {};
    int affections[6] = {};
    int outfit = 0;
    std::string items; // the bag's three pages as the summary writes them
};

// The players of a --world summary, in slot order.
std::vector<Player> ReadSummary(const std::string& path)
{
    std::vector<Player> players;
    std::ifstream f(path);
    for (std::string line; std::getline(f, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "slot") players.emplace_back();
        if (players.empty()) continue;
        Player& p = players.back();
        if (key == "money") words >> p.money;
        if (key == "stats")
            for (int& s : p.stats) words >> s;
        if (key == "affections")
            for (int& a : p.affections) words >> a;
        if (key == "outfit") words >> p.outfit;
        if (key == "items") std::getline(words, p.items);
    }
    return players;
}

// The ending scene of each slot, in slot order: the ending sequence plays, for each slot in turn,
// the opening (script 1900) and then that slot's scene.
std::vector<int> EndingScenes(const std::vector<std::string>& trace)
{
    std::vector<int> scenes;
    bool opened = false;
    for (const std::string& line : trace) {
        std::istringstream words(line);
        std::string frame, kind;
        int id = 0;
        words >> frame >> kind >> id;
        if (kind != "script") continue;
        if (id == kSceneEndingOpening) {
            opened = true;
        } else if (opened && id > kSceneEndingWith && id <= kSceneLostToRival) {
            scenes.push_back(id);
            opened = false;
        }
    }
    return scenes;
}

// The member as the endings' rules see it: stats 0-4 with the worn outfit's bonus.
C_EndingMember AsMember(const Player& p)
{
    C_EndingMember m;
    for (int i = 0; i < 5; ++i) m.stats[i] = p.stats[i];
    for (const qvtools::ItemDef& item : SampleWorldItems())
        if (item.id == p.outfit)
            for (int i = 0; i < 5; ++i) m.stats[i] += item.bonuses[i];
    for (int i = 0; i < 6; ++i) m.affections[i] = p.affections[i];
    return m;
}

// Enter every three seconds of game time at a step of 1/8 s: a spectator who closes each message
// as it comes, and the profile of each ending, the one screen that waits for a press.
void WritePresses(const std::string& path)
{
    std::ofstream f(path);
    for (int frame = 24; frame < 20000; frame += 24)
        f << frame << " key " << kKeyEnter << " down\n" << frame + 1 << " key " << kKeyEnter << " up\n";
}

int RunQvplay(const std::string& args, const std::string& errors)
{
    return std::system((std::string(QV_QVPLAY) + " " + args + " 2>" + errors).c_str());
}

std::string Read(const std::string& path)
{
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A locked thumbnail of the gallery is a grey card; a reached one shows its scene in colour.
bool IsGrey(plat::Argb p)
{
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return std::abs(r - g) <= 12 && std::abs(g - b) <= 16 && r >= 0x40 && r <= 0xA0;
}

} // namespace

// The seed of the run: each a case of its own, so that each stays well inside its time limit.
class ComputerSeasonTest : public ::testing::TestWithParam<int>
{
};

TEST_P(ComputerSeasonTest, ComputersMoveMoneyAndReachPartnersAndTheGalleryShowsTheirEndings)
{
    TempDir dir;
    const std::string world = dir / "world";
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + world + " >/dev/null").c_str()), 0);
    // The album holds only what these runs reach.
    fs::remove(world + "/photo.dat");
    WritePresses(dir / "presses.txt");

    std::set<int> photos; // album entries the endings recorded
    {
        const int seed = GetParam();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string trace = dir / ("trace-" + std::to_string(seed) + ".txt");
        const std::string summary = dir / ("world-" + std::to_string(seed) + ".txt");
        ASSERT_EQ(RunQvplay("--data " + world + " --seed " + std::to_string(seed) +
                                " --step 0.125 --frames 20000 --new-game cccc --until-request 6 --input " +
                                (dir / "presses.txt") + " --trace " + trace + " --world " + summary,
                            dir / "stderr.txt"),
                  0)
            << Read(dir / "stderr.txt");
        const std::vector<std::string> lines = TraceFileLines(trace);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(" state 6"), std::string::npos) << "no ending video: " << lines.back();
        const std::vector<Player> players = ReadSummary(summary);
        const std::vector<int> scenes = EndingScenes(lines);
        ASSERT_EQ(players.size(), 4u);
        ASSERT_EQ(scenes.size(), players.size()) << Read(trace);
        int partners = 0;
        for (size_t s = 0; s < players.size(); ++s) {
            SCOPED_TRACE("slot " + std::to_string(s));
            const Player& p = players[s];
            EXPECT_NE(p.money, kStartMoney);
            const C_EndingMember member = AsMember(p);
            const int scene = scenes[s];
            if (scene <= kSceneEndingWith + 12) {
                ++partners;
                EXPECT_TRUE(QualifiesForEnding(member, scene - kSceneEndingWith)) << scene;
            } else if (scene != kSceneLostToRival) {
                int sum = 0;
                for (int st : member.stats) sum += st;
                EXPECT_EQ(scene, sum >= 150 ? kSceneFailedStrong : kSceneFailedWeak);
            }
            // Endings 3641-3654 record photos 1-14 of the second tab, album entries 32-45.
            if (scene != kSceneLostToRival) photos.insert(32 + scene - kSceneEndingWith - 1);
        }
        EXPECT_GE(partners, 1) << "nobody reached a partner";
    }

    // The title's gallery on its second tab: the reached endings in colour, the others locked.
    const std::string shot = dir / "gallery.png";
    ASSERT_EQ(RunQvplay("--data " + world + " --frames 48 --input " + std::string(QV_SCRIPTS) +
                            "/title_gallery.txt --shot 47:" + shot,
                        dir / "stderr.txt"),
              0)
        << Read(dir / "stderr.txt");
    std::ifstream f(shot, std::ios::binary);
    const std::vector<uint8_t> png{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const plat::DecodeResult picture = plat::DecodePicture(png.data(), png.size());
    ASSERT_TRUE(picture.ok);
    for (int entry = 32; entry <= 45; ++entry) {
        const int k = entry - 32;
        // The thumbnail's corner, clear of its frame and its label.
        const int x = 80 + 110 * (k % 5) + 12, y = 191 + 75 * (k / 5) + 12;
        EXPECT_EQ(IsGrey(picture.image.pixels[static_cast<size_t>(y * picture.image.width + x)]),
                  photos.count(entry) == 0)
            << "entry " << entry << " at (" << x << ", " << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ComputerSeasonTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// A human who takes the obvious choices (a date with one partner, a gift bought at a stall and
// given on the date) reaches that partner's ending: the scripted run of scripts/human_partner.txt
// books 郭子軒 (partner 1011, candidate 11) with the date card, buys the necklace at the gift stall,
// keeps the date at the café and gives it, and names him at the end.
TEST(SeasonTest, AHumanWhoDatesOnePartnerAndGivesAGiftReachesThatPartnersEnding)
{
    TempDir dir;
    const std::string world = dir / "world";
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + world + " >/dev/null").c_str()), 0);
    const std::string trace = dir / "trace.txt", summary = dir / "world.txt";
    ASSERT_EQ(RunQvplay("--data " + world + " --new-game hc --seed 1 --step 0.125 --frames 8000 " +
                            "--until-request 6 --input " + std::string(QV_SCRIPTS) +
                            "/human_partner.txt --trace " + trace + " --world " + summary,
                        dir / "stderr.txt"),
              0)
        << Read(dir / "stderr.txt");
    const std::vector<std::string> lines = TraceFileLines(trace);
    // The gift stall's shop, the date at the café (list 11: partner 4 of a player of kind 1) and
    // the necklace's own event ((1011 - 967) x 50 + 2019), in this order.
    const long shop = FrameOf(lines, "script 8592");
    const long date = FrameOf(lines, "event 3876 464");
    const long gift = FrameOf(lines, "script 4219");
    EXPECT_GT(shop, 0);
    EXPECT_GT(date, shop);
    EXPECT_GT(gift, date);
    // The human is slot 0: the first ending after the first opening is the human's.
    const std::vector<int> scenes = EndingScenes(lines);
    ASSERT_EQ(scenes.size(), 2u) << Read(trace);
    EXPECT_EQ(scenes[0], kSceneEndingWith + 11);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(" state 6"), std::string::npos) << lines.back();

    const std::vector<Player> players = ReadSummary(summary);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_TRUE(QualifiesForEnding(AsMember(players[0]), 11)) << players[0].affections[4];
    EXPECT_LT(players[0].money, kStartMoney);
    EXPECT_EQ(players[0].items.find("2019"), std::string::npos) << "the necklace is still in the bag";
}
