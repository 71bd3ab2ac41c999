// The board through qvplay on the sample world: `--new-game hc` reaches the town map, the trace
// shows the in-game state, its mode switches and the first turns, the in-game quit keys end the
// run, and a screenshot of the first turn shows the town with the two pawns on the start cell. A
// saved play-through loaded with `--load` resumes the saved player's turn without the opening.
#include "SampleStage.h"
#include "SampleTown.h"
#include "SampleTownMap.h"
#include "board/MapFiles.h"
#include "platform/Encoding.h"
#include "platform/Picture.h"
#include "platform/PictureWrite.h"
#include "world/GameWorld.h"

#include "ShotProbe.h"
#include "TempDir.h"
#include "TraceLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The screenshot FILE as 800 x 600 pixels.
plat::DecodeResult ReadShot(const std::string& file)
{
    std::ifstream f(file, std::ios::binary);
    const std::vector<uint8_t> png{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    return plat::DecodePicture(png.data(), png.size());
}

// The pawns are shaded figures: a point on one is judged by its hue, not by an exact colour.
bool IsWhite(plat::Argb p)
{
    const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r >= 0xC8 && g >= 0xC8 && b >= 0xC8 && std::max({r, g, b}) - std::min({r, g, b}) <= 0x20;
}

bool Near(plat::Argb a, plat::Argb b)
{
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24)
            return false;
    return true;
}

bool IsRed(plat::Argb p)
{
    const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r >= 0xB0 && g <= 0x70 && b <= 0x70;
}

std::string Shot(const fs::path& dir, int frame)
{
    return (dir / ("loaded-" + std::to_string(frame) + ".png")).string();
}

int RunQvplay(const fs::path& dir, const std::string& args)
{
    const std::string command = std::string(QV_QVPLAY) + " --data " + (dir / "world").string() +
                                " --new-game hc --input " + QV_BOARD_INPUT + " " + args + " 2>" +
                                (dir / "stderr.txt").string();
    return std::system(command.c_str());
}

TEST(BoardShotTest, NewGameReachesTheTownAndItsFirstTurns)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string()).c_str()), 0);
    // Three times the game's pace (1/20 s a frame).
    const std::string trace = (dir / "trace.txt").string();
    ASSERT_EQ(RunQvplay(dir, "--step 0.05 --frames 400 --trace " + trace), 0);

    const std::vector<std::string> lines = TraceFileLines(trace);
    const long first = FrameOf(lines, "turn 0");
    EXPECT_EQ(FrameOf(lines, "request 5"), 0); // no videos, title or setup
    EXPECT_EQ(FrameOf(lines, "state 5"), 0);
    EXPECT_NE(FrameOf(lines, "music 1011.mp3"), -1);
    // The new game's script, then the opening (flag 0) and the opening of year 1 (flag 1), each on
    // the stage and back on the board, then the turns.
    const long newGame = FrameOf(lines, "script 4");
    const long opening = FrameOf(lines, "script 0");
    const long year = FrameOf(lines, "script 1");
    EXPECT_GE(newGame, 0);
    EXPECT_GT(opening, newGame);
    EXPECT_LE(FrameOf(lines, "flag 0"), opening);
    EXPECT_GT(year, opening);
    EXPECT_EQ(FrameOf(lines, "script 2"), -1);
    EXPECT_GT(first, year);
    // The human's turn waits for the roll: no second turn before the quit.
    EXPECT_EQ(FrameOf(lines, "turn 1"), -1);
    EXPECT_GT(FrameOf(lines, "mode 0"), newGame);
    // Each of the three scripts goes onto the stage (mode 1) and back onto the board (mode 0), once.
    std::string switches;
    for (const std::string& line : lines)
        if (const size_t at = line.find(" mode "); at != std::string::npos) switches += line.substr(at + 6);
    EXPECT_EQ(switches, "101010");
    // Left Alt with Q on the board ends the run.
    EXPECT_EQ(FrameOf(lines, "request 7"), 392);

    // The first turn, once its fade is over.
    ASSERT_GT(first, 0);
    const std::string shot = (dir / "first-turn.png").string();
    ASSERT_EQ(RunQvplay(dir, "--step 0.05 --frames " + std::to_string(first + 3) + " --shot " +
                                 std::to_string(first + 1) + ":" + shot),
              0);
    const plat::DecodeResult frame = ReadShot(shot);
    ASSERT_TRUE(frame.ok) << frame.reason;
    const auto pixel = [&](int x, int y) {
        return frame.image.pixels[static_cast<size_t>(y) * 800 + x] & 0xFFFFFF;
    };
    // Mostly the town's grass and roads.
    int green = 0;
    for (int y = 0; y < 600; y += 4)
        for (int x = 0; x < 800; x += 4) {
            const plat::Argb p = pixel(x, y);
            green += ((p >> 8) & 0xFF) > ((p >> 16) & 0xFF) + 20;
        }
    EXPECT_GT(green, 200 * 150 / 2);
    // Player 0 (colour 0: the white figure) a stacking slot to the left of the screen point the
    // view follows, player 1 (the red one) to the right.
    EXPECT_TRUE(IsWhite(pixel(370, 280))) << std::hex << pixel(370, 280);
    EXPECT_TRUE(IsRed(pixel(430, 280))) << std::hex << pixel(430, 280);
    // The human's doll at the right edge (a girl, kind 1) wears the school's sailor uniform as a
    // garment: its red scarf knot, and no writing across the coat.
    const int knotX = samplestage::DollKnotX(1, 600), knotY = samplestage::DollKnotY(1, 0);
    int scarf = 0, writing = 0;
    for (int y = knotY - 8; y < knotY + 8; ++y)
        for (int x = knotX - 8; x < knotX + 8; ++x) scarf += Near(pixel(x, y), qvart::kDollScarf);
    for (int y = knotY + 36; y < knotY + 72; ++y)
        for (int x = knotX - 50; x < knotX + 50; ++x) writing += IsWhite(pixel(x, y));
    EXPECT_GE(scarf, 16 * 16 * 9 / 10) << "no scarf knot at " << knotX << "," << knotY;
    EXPECT_LT(writing, 10);
    // A copy for a person to look at.
    fs::copy_file(shot, fs::path(QV_BOARD_SHOT_DIR) / "board-first-turn.png",
                  fs::copy_options::overwrite_existing);
}

std::string Clothes(int n)
{
    char key[32];
    std::snprintf(key, sizeof key, "MD_CLOTHES_%04d.txt", n);
    return key;
}

std::string Hair(int n)
{
    char key[32];
    std::snprintf(key, sizeof key, "MD_HAIR_%04d.txt", n);
    return key;
}

// The doll slid in at x 600, of either kind and in every outfit and hair: every part stands inside
// the 800 x 600 screen, the figures of both kinds in the same column.
TEST(BoardShotTest, EveryDollStandsInsideTheScreen)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    ASSERT_EQ(
        std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string() + " >/dev/null").c_str()),
        0);
    shot::Sheets sheets((dir / "world").string());
    constexpr int kX = 600, kY = 0;
    int right[2] = {0, 0};
    // Each kind in its first outfit on a grey screen, for a person to look at.
    plat::Image look[2];
    for (int kind = 0; kind < 2; ++kind) {
        look[kind] = {800, 600, std::vector<plat::Argb>(800 * 600, 0xFF808080)};
        const auto& off = samplestage::kDollOffsets[kind];
        struct Part
        {
            std::string key;
            int animations;
            int at; // the offset's index, -1 for the body
        };
        std::vector<Part> parts = {{"MD_BODY_000" + std::to_string(kind) + ".txt", 1, -1},
                                   {"MD_FACE_000" + std::to_string(kind) + ".txt", 8, 0},
                                   {"MD_EYEBROWS_000" + std::to_string(kind) + ".txt", 5, 1},
                                   {"MD_NOSE_000" + std::to_string(kind) + ".txt", 5, 2},
                                   {"MD_MOUTH_000" + std::to_string(kind) + ".txt", 7, 3}};
        for (int n = 0; n < 10; ++n) {
            parts.push_back({Clothes(n + 20 * kind), 1, 4});
            parts.push_back({Hair(n + 10 * kind), 1, 5});
        }
        for (const Part& p : parts)
            for (int a = 0; a < p.animations; ++a) {
                const int x = kX + (p.at < 0 ? 0 : off[p.at][0]), y = kY + (p.at < 0 ? 0 : off[p.at][1]);
                const shot::Box box = sheets.Covers(p.key, a, x, y);
                ASSERT_GT(box.w, 0) << p.key << " " << a;
                EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= 800 && box.y + box.h <= 600)
                    << p.key << " " << a << " covers " << box.x << "," << box.y << " " << box.w << "x"
                    << box.h;
                right[kind] = std::max(right[kind], box.x + box.w);
                const bool first = p.at < 4 || p.key == Clothes(20 * kind) || p.key == Hair(10 * kind);
                if (first && a == 0) sheets.Paint(look[kind], p.key, a, x, y);
            }
        const std::vector<uint8_t> png = plat::EncodePng(look[kind]);
        std::ofstream(fs::path(QV_BOARD_SHOT_DIR) / ("doll-kind" + std::to_string(kind) + ".png"),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    EXPECT_LE(std::abs(right[0] - right[1]), 8)
        << "the boy's right edge " << right[0] << ", the girl's " << right[1];
}

// The new game's first line greets the player by the full name its name plate shows ("1P1P" for
// the first human), not by the family name alone: the plate's letters, as the shot shows them,
// stand again in the line.
TEST(BoardShotTest, TheFirstLineGreetsThePlayerByTheFullName)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    ASSERT_EQ(
        std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string() + " >/dev/null").c_str()),
        0);
    const std::string shot = (dir / "line.png").string();
    const std::string command = std::string(QV_QVPLAY) + " --data " + (dir / "world").string() +
                                " --new-game hc --step 0.125 --frames 16 --shot 15:" + shot + " 2>" +
                                (dir / "stderr.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const plat::DecodeResult frame = ReadShot(shot);
    ASSERT_TRUE(frame.ok) << frame.reason;
    const auto ink = [&](int x, int y) {
        const plat::Argb p = frame.image.pixels[static_cast<size_t>(y) * 800 + x];
        return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 330;
    };
    // The plate's letters: the dark pixels left of the line, in the band's first row of text.
    int left = 800, right = -1, top = 600, bottom = -1;
    for (int y = 440; y < 472; ++y)
        for (int x = 20; x < 140; ++x)
            if (ink(x, y))
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    ASSERT_GT(right - left, 20) << "no name on the plate";
    bool found = false;
    for (int dy = -4; dy <= 4 && !found; ++dy)
        for (int x0 = 140; x0 + (right - left) < 790 && !found; ++x0) {
            int same = 0, all = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) {
                    ++all;
                    same += ink(x, y) == ink(x0 + x - left, y + dy);
                }
            found = same * 100 >= all * 97;
        }
    EXPECT_TRUE(found) << "the line does not hold the name of the plate";
    fs::copy_file(shot, fs::path(QV_BOARD_SHOT_DIR) / "board-first-line.png",
                  fs::copy_options::overwrite_existing);
}

// A move that ends on a place asks text 200 followed by text 200 + the cell's value: every place
// of the town has that line and it names the place; the streets' and the stalls' lines name the
// district and the stall.
TEST(BoardShotTest, EveryPlaceOfTheTownNamesItselfWhenAMoveEndsThere)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string()).c_str()), 0);
    C_GameWorld world;
    world.LoadWorld((dir / "world").string());
    board::Notes notes;
    const std::vector<board::MapEventRecord> events =
        board::ReadMapEventFile((dir / "world/data/mapinfo/EventsData.bin").string(), notes);
    size_t places = 0;
    for (const board::MapEventRecord& e : events) {
        std::string name;
        for (const sampletown::Place& p : sampletown::kPlaces)
            if (e.cell == p.row * 60 + p.column) name = p.name, ++places;
        for (const sampletown::District& d : sampletown::kDistricts)
            if (name.empty() && e.code == d.code) name = d.name;
        if (name.empty() && e.code == sampletown::kStallCodes[0]) name = "卡片攤";
        if (name.empty() && e.code == sampletown::kStallCodes[1]) name = "服裝攤";
        if (name.empty() && e.code == sampletown::kStallCodes[2]) name = "美術館"; // reads as 14
        ASSERT_FALSE(name.empty()) << "an event " << e.code << " on cell " << e.cell;
        const int value = board::EventCodeNumber(e.code);
        const std::string line = world.GetMessage(static_cast<uint32_t>(200 + value));
        EXPECT_NE(line.find(plat::Utf8ToCp950(name)), std::string::npos)
            << "text " << 200 + value << " does not name " << name << ": " << plat::Cp950ToUtf8(line);
    }
    EXPECT_EQ(places, sampletown::kPlaceCount);
}

TEST(BoardShotTest, TheTownMapShowsEveryPawnOfASharedCell)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    ASSERT_EQ(
        std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string() + " >/dev/null").c_str()),
        0);
    const std::string shot = (dir / "townmap.png").string();
    const std::string command = std::string(QV_QVPLAY) + " --data " + (dir / "world").string() +
                                " --new-game hccc --seed 1 --step 0.05 --frames 362 --input " +
                                QV_TOWNMAP_INPUT + " --shot 360:" + shot + " 2>" +
                                (dir / "stderr.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    fs::copy_file(shot, fs::path(QV_BOARD_SHOT_DIR) / "townmap.png", fs::copy_options::overwrite_existing);
    // The four pins of the start cell side by side: each colour's found near the cell's point,
    // most of it in sight (its neighbours overlap its rim).
    shot::Sheets sheets((dir / "world").string());
    const plat::Image map = shot::Read(shot);
    for (const char* colour : {"RED", "YELLOW", "BLUE", "WHITE"}) {
        const std::string key = std::string("MAPMAP_") + colour + "_S.txt";
        bool seen = false;
        for (int y = 200; y < 400 && !seen; ++y)
            for (int x = 250; x < 480 && !seen; ++x) {
                const shot::Sheets::Match m = sheets.Compare(map, key, 0, x, y);
                seen = m.solid > 0 && m.matching * 10 >= m.solid * 7;
            }
        EXPECT_TRUE(seen) << "the " << colour << " pin";
    }
}

// Two computers of seed 6 play until one of them meets the same partner in the street a second
// time: the board tells that meeting (the partner's affection, the stat shared, the fee) in the
// message window, on its paper band over the town and on one line, the line below it empty.
TEST(BoardShotTest, AComputersMessageStandsOnTheBandOnOneLine)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    ASSERT_EQ(
        std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string() + " >/dev/null").c_str()),
        0);
    const auto play = [&](const std::string& args) {
        const std::string command = std::string(QV_QVPLAY) + " --data " + (dir / "world").string() +
                                    " --new-game cc --seed 6 --step 0.15 " + args + " 2>" +
                                    (dir / "stderr.txt").string();
        return std::system(command.c_str());
    };
    const std::string trace = (dir / "trace.txt").string();
    ASSERT_EQ(play("--frames 1700 --trace " + trace), 0);
    // The street meetings are the first script of each district (8501, 8511, ... 8551).
    long again = -1;
    std::set<std::pair<std::string, int>> met;
    std::string player;
    for (const std::string& line : TraceFileLines(trace)) {
        std::istringstream words(line);
        long frame = 0;
        std::string kind;
        words >> frame >> kind;
        if (kind == "turn") words >> player;
        int cell = 0, script = 0;
        if (kind != "event" || !(words >> cell >> script)) continue;
        if (script < 8501 || script > 8551 || script % 10 != 1) continue;
        if (!met.insert({player, script}).second) {
            again = frame;
            break;
        }
    }
    ASSERT_GT(again, 0) << "no computer met a partner twice";
    // Once the line is typed out, before the window closes.
    const std::string shot = (dir / "message.png").string();
    ASSERT_EQ(
        play("--frames " + std::to_string(again + 40) + " --shot " + std::to_string(again + 35) + ":" + shot),
        0);
    const plat::Image frame = shot::Read(shot);
    ASSERT_FALSE(frame.pixels.empty());
    // The letters' black outline, in the window's first and second lines of text.
    const auto outlined = [&](int top) {
        int n = 0;
        for (int y = top; y < top + 22; ++y)
            for (int x = 155; x < 725; ++x) {
                const plat::Argb p = shot::At(frame, x, y);
                n += ((p >> 16) & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
            }
        return n;
    };
    EXPECT_GT(outlined(445), 300) << "no line in the window";
    EXPECT_EQ(outlined(445 + 26), 0) << "the line broken onto a second one";
    // Below the line the band's paper, whatever town lies behind it.
    const plat::Argb paper = qvart::palette::kPaper;
    const int papered = shot::PixelsNear(frame, 155, 500, 570, 80, paper);
    EXPECT_GE(papered, 570 * 80 * 99 / 100) << "the band lets the town through";
    fs::copy_file(shot, fs::path(QV_BOARD_SHOT_DIR) / "board-computer-message.png",
                  fs::copy_options::overwrite_existing);
}

TEST(BoardShotTest, ALoadedGameResumesTheSavedPlayersTurnWithoutTheOpening)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string()).c_str()), 0);
    // A play-through of year 2 saved in player 1's turn, before any board existed: the board's part
    // of the save puts each player where the map events last put it.
    C_GameWorld world;
    world.LoadWorld((dir / "world").string());
    ASSERT_GE(world.GetPartySize(), 2);
    world.SetDay(53);
    world.ResetForNewGame();
    for (C_PartySlot& slot : world.party) {
        slot.row = 62;
        slot.column = 27;
    }
    // Player 1 alone on another cell of the roads.
    world.party[1].row = sampletown::kResetRow;
    world.party[1].column = sampletown::kResetColumn;
    world.currentSlot = 1;
    const std::string save = (dir / "year2.sav").string();
    ASSERT_TRUE(world.SaveGameFile(save));

    // One run with a screenshot every five frames; the one just after the resumed turn's start is
    // looked at.
    const std::string trace = (dir / "trace.txt").string();
    std::string shots;
    for (int f = 40; f <= 120; f += 5) shots += " --shot " + std::to_string(f) + ":" + Shot(dir, f);
    const std::string command = std::string(QV_QVPLAY) + " --data " + (dir / "world").string() + " --load " +
                                save + " --step 0.05 --frames 120 --trace " + trace + shots + " 2>" +
                                (dir / "stderr.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<std::string> lines = TraceFileLines(trace);
    ASSERT_EQ(FrameOf(lines, "load " + save + " ok"), 1);
    // As the title goes on after a load: flag 4 and its script, then the in-game state.
    EXPECT_EQ(FrameOf(lines, "flag 4"), 1);
    EXPECT_GE(FrameOf(lines, "state 5"), 1);
    EXPECT_GT(FrameOf(lines, "script 4"), 0);
    // Neither opening plays again; the saved player's turn starts once the script has ended.
    EXPECT_EQ(FrameOf(lines, "flag 0"), -1);
    EXPECT_EQ(FrameOf(lines, "flag 2"), -1);
    const long resumed = FrameOf(lines, "turn 1");
    ASSERT_GT(resumed, FrameOf(lines, "mode 0"));
    const long next = FrameOf(lines, "turn 2");
    EXPECT_EQ(FrameOf(lines, "turn 0"), -1);

    // The view follows player 1, alone on its saved cell: its figure stands at the follow point.
    const int at = static_cast<int>((resumed + 2 + 4) / 5 * 5);
    ASSERT_LE(at, 120);
    ASSERT_TRUE(next == -1 || at < next);
    const plat::DecodeResult frame = ReadShot(Shot(dir, at));
    ASSERT_TRUE(frame.ok) << frame.reason;
    const plat::Argb body = frame.image.pixels[280 * 800 + 400];
    EXPECT_TRUE(IsWhite(body)) << std::hex << body;
    fs::copy_file(Shot(dir, at), fs::path(QV_BOARD_SHOT_DIR) / "board-loaded.png",
                  fs::copy_options::overwrite_existing);
}

} // namespace
