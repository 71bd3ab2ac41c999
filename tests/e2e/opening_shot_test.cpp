// The opening of a game in which a computer plays first, through qvplay on the sample world: the
// year's opening plays on the stage (its speaker's portrait and line), as it does for a human, and
// its roulette runs over the roulette's board.
#include "ShotProbe.h"
#include "platform/Picture.h"

#include "TempDir.h"
#include "TraceLines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(OpeningShotTest, AComputerFirstSeesTheOpeningOnTheStage)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    ASSERT_EQ(
        std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string() + " >/dev/null").c_str()),
        0);
    for (const std::string players : {"cc", "cccc"}) {
        SCOPED_TRACE(players);
        const std::string trace = (dir / (players + ".txt")).string();
        const std::string shot = (dir / (players + ".png")).string();
        const std::string spin = (dir / (players + "-roulette.png")).string();
        const std::string command = std::string(QV_QVPLAY) + " --data " + (dir / "world").string() +
                                    " --new-game " + players + " --seed 1 --frames 410 --trace " + trace +
                                    " --shot 250:" + shot + " --shot 400:" + spin + " 2>" +
                                    (dir / "stderr.txt").string();
        ASSERT_EQ(std::system(command.c_str()), 0);

        // The year's flag is raised, then the stage mode begins, then its script starts.
        const std::vector<std::string> lines = TraceFileLines(trace);
        const long year = FrameOf(lines, "flag 1");
        ASSERT_GT(year, 0);
        bool flagFirst = false;
        for (const std::string& line : lines) {
            if (line == std::to_string(year) + " flag 1") flagFirst = true;
            if (line == std::to_string(year) + " mode 1") break;
        }
        EXPECT_TRUE(flagFirst);
        EXPECT_GT(FrameOf(lines, "script 1"), year);
        ASSERT_LT(FrameOf(lines, "script 1"), 250);
        EXPECT_EQ(FrameOf(lines, "turn 0"), -1); // still in the opening at the shots

        // The first shot: the speaker's name at the lower left, its line beside it. (The line is
        // the player's own, which shows no face: a player may be a boy or a girl.)
        std::ifstream f(shot, std::ios::binary);
        const std::vector<uint8_t> png{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        const plat::DecodeResult frame = plat::DecodePicture(png.data(), png.size());
        ASSERT_TRUE(frame.ok) << frame.reason;
        const auto pixel = [&](int x, int y) {
            return frame.image.pixels[static_cast<size_t>(y) * 800 + x] & 0xFFFFFF;
        };
        int name = 0, text = 0;
        for (int y = 442; y < 462; ++y)
            for (int x = 45; x < 105; ++x) name += (pixel(x, y) & 0xFF) > 0x80;
        for (int y = 445; y < 465; ++y)
            for (int x = 155; x < 355; ++x) text += (pixel(x, y) & 0xFF) > 0x80;
        EXPECT_GT(name, 30);
        EXPECT_GT(text, 100);

        // The line and then the spinning roulette (its tick sounding) stand on the roulette's board,
        // background 90, not on black or the town: all of the board but the dialogue's band (a
        // quarter of the screen, the window's own, with the name and the line on it), all but the
        // highlight and the pointer while it spins.
        const long tick = FrameOf(lines, "sound 8011.wav");
        EXPECT_GT(tick, FrameOf(lines, "script 1"));
        EXPECT_LT(tick, 400);
        EXPECT_GT(tick + 240, 400) << "the roulette stops four seconds after its first tick";
        shot::Sheets sheets((dir / "world").string());
        const shot::Sheets::Match band = sheets.Compare(shot::Read(shot), "GUI_0001.txt", 1, 0, 360);
        EXPECT_GT(band.matching, band.solid * 9 / 10) << "the dialogue's band under the line";
        for (const auto& [file, share] : {std::pair{shot, 0.7}, {spin, 0.95}}) {
            const shot::Sheets::Match board = sheets.Compare(shot::Read(file), "SCN_BG_0090.txt", 0, 0, 0);
            EXPECT_GT(board.matching, board.solid * share)
                << file << ": " << board.matching << " of " << board.solid << " pixels of the board";
        }
    }
}

} // namespace
