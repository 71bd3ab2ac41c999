// The human turn through qvplay on the sample world: `--new-game hh`, the first human clicks the
// roll button, the egg shows the roll, the pawn walks with the keypad, the move is confirmed with
// Space, and on player 0's second turn it lands on the fountain, whose map event opens the date
// choice. Screenshots of the egg, the walk and the landing are kept for a person to look at; the
// walk's shows the step counter, the question at the end of the move names the fountain, the
// landing's shows the date choice.
#include "ShotProbe.h"
#include "ShotText.h"
#include "TempDir.h"
#include "TraceLines.h"
#include "art/Palette.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(PawnsShotTest, TheFirstHumanRollsWalksAndLandsOnAMapEvent)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    ASSERT_EQ(
        std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string() + " >/dev/null").c_str()),
        0);
    const std::string trace = (dir / "trace.txt").string();
    const char* shots[4] = {"pawns-egg.png", "pawns-walk.png", "pawns-landing.png", "pawns-stop.png"};
    const std::string command =
        std::string(QV_QVPLAY) + " --data " + (dir / "world").string() +
        " --new-game hh --seed 7 --step 0.05 --frames 1220 --input " + QV_PAWNS_INPUT + " --trace " + trace +
        " --shot 410:" + (dir / shots[0]).string() + " --shot 500:" + (dir / shots[1]).string() +
        " --shot 1100:" + (dir / shots[2]).string() + " --shot 1050:" + (dir / shots[3]).string() + " 2>" +
        (dir / "stderr.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::vector<std::string> lines = TraceFileLines(trace);
    // Player 0's turn: the roll of the egg, the stop at the fork up-left, the end of the move.
    const std::vector<long> turn0 = FramesOf(lines, "turn 0");
    ASSERT_EQ(turn0.size(), 2u);
    const std::vector<long> rolls = FramesOf(lines, "roll 5");
    ASSERT_EQ(rolls.size(), 2u);
    EXPECT_GT(rolls[0], turn0[0]);
    EXPECT_EQ(FramesOf(lines, "cell 0 3626").size(), 1u); // (60, 26): the fork
    // (63, 24): five steps out. Fatal, since its frame is read below: a walk that went elsewhere
    // fails here instead of reading past the end of an empty list.
    ASSERT_EQ(FramesOf(lines, "cell 0 3804").size(), 1u);
    // Player 1's turn in between.
    ASSERT_EQ(FramesOf(lines, "turn 1").size(), 2u);
    EXPECT_GT(FramesOf(lines, "turn 1")[0], FramesOf(lines, "cell 0 3804")[0]);
    // Player 0 again: four more steps to the fountain (68, 22), whose event opens the date choice.
    const std::vector<long> last = FramesOf(lines, "roll 4");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_GT(last[0], turn0[1]);
    const std::vector<long> landing = FramesOf(lines, "cell 0 4102");
    ASSERT_EQ(landing.size(), 1u);
    const std::vector<long> date = FramesOf(lines, "mode 7");
    ASSERT_FALSE(date.empty());
    EXPECT_GT(date.back(), landing[0]);
    EXPECT_GT(FramesOf(lines, "turn 1")[1], date.back());

    for (const char* shot : shots) {
        ASSERT_TRUE(fs::exists(dir / shot)) << shot;
        fs::copy_file(dir / shot, fs::path(QV_PAWNS_SHOT_DIR) / shot, fs::copy_options::overwrite_existing);
    }

    // Walking: the step counter with the steps left of the roll of 5.
    shot::Sheets sheets((dir / "world").string());
    const plat::Image walk = shot::Read((dir / shots[1]).string());
    EXPECT_EQ(sheets.DrawnAnimation(walk, "SD_STEP.txt", 260, 100), 0) << "the step counter";
    const int left = sheets.DrawnAnimation(walk, "SD_STEPNUM.txt", 366, 95);
    EXPECT_TRUE(left >= 1 && left <= 4) << "steps left: " << left;
    // Its words stand either side of the digits, none behind them.
    EXPECT_TRUE(shot::ShowsText(walk, {260, 100, 74, 60}, "剩餘", 24, qvart::palette::kWhite))
        << "the counter's words";
    EXPECT_TRUE(shot::ShowsText(walk, {460, 100, 80, 60}, "步", 28, qvart::palette::kWhite))
        << "the counter's words";
    // The move's last step on the fountain: the question, and the place's name on its second line.
    const plat::Image stop = shot::Read((dir / shots[3]).string());
    EXPECT_GT(shot::WhitePixels(stop, 285, 390, 235, 20), 30) << "the question";
    EXPECT_GT(shot::WhitePixels(stop, 285, 408, 235, 30), 15) << "the place's line";
    // Landed on the fountain: the date choice of the board, which has a way back.
    const plat::Image landed = shot::Read((dir / shots[2]).string());
    EXPECT_EQ(sheets.DrawnAnimation(landed, "MNU_10_2.txt", 0, 0), 0) << "the partner step";
    EXPECT_EQ(sheets.DrawnAnimation(landed, "MNU_10_6.txt", 0, 0), 0) << "its back button";
}

} // namespace
