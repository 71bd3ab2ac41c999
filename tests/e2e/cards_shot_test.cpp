// The board through qvplay on the sample world, `--new-game hc`: a card the human plays from the
// item bag shows its own picture over the board, and keys typed into the developer console on the
// board do not reach the board's shortcuts until the console is closed. The screenshots are kept
// in the build tree for a person to look at.
#include "ShotProbe.h"
#include "TempDir.h"
#include "TraceLines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Writes the sample world into `dir`/world and plays it with `input`, `frames` frames long, with
// the shots (frame, file name in `dir`); the trace's lines.
std::vector<std::string> Play(const fs::path& dir, const char* input, int frames,
                              const std::vector<std::pair<int, std::string>>& shots)
{
    const std::string world = (dir / "world").string();
    EXPECT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + world + " >/dev/null").c_str()), 0);
    const std::string trace = (dir / "trace.txt").string();
    std::string command = std::string(QV_QVPLAY) + " --data " + world +
                          " --new-game hc --seed 1 --step 0.05" + " --frames " + std::to_string(frames) +
                          " --input " + input + " --trace " + trace;
    for (const auto& [frame, file] : shots)
        command += " --shot " + std::to_string(frame) + ":" + (dir / file).string();
    command += " 2>" + (dir / "stderr.txt").string();
    EXPECT_EQ(std::system(command.c_str()), 0);
    for (const auto& [frame, file] : shots) {
        EXPECT_TRUE(fs::exists(dir / file)) << file;
        if (fs::exists(dir / file))
            fs::copy_file(dir / file, fs::path(QV_CARDS_SHOT_DIR) / file,
                          fs::copy_options::overwrite_existing);
    }
    return TraceFileLines(trace);
}

TEST(CardsShotTest, APlayedCardShowsItsOwnPicture)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    const std::vector<std::string> lines =
        Play(dir, QV_CARDS_PLAY_INPUT, 390, {{385, "cards-four-step.png"}});
    // The four-step card was used (its sound), and its picture stands over the board.
    ASSERT_EQ(FramesOf(lines, "sound 7004.wav"), std::vector<long>{373});
    shot::Sheets sheets((dir / "world").string());
    const plat::Image shown = shot::Read((dir / "cards-four-step.png").string());
    // The cards share their frame and layout: told apart by how much of each matches.
    const shot::Sheets::Match own = sheets.Compare(shown, "CARD_0004.txt", 0, 300, 180);
    const shot::Sheets::Match first = sheets.Compare(shown, "CARD_0001.txt", 0, 300, 180);
    EXPECT_GT(own.matching, own.solid * 95 / 100)
        << "the four-step card: " << own.matching << " of " << own.solid;
    EXPECT_LT(first.matching, own.matching * 90 / 100)
        << "not the one-step card: " << first.matching << " of " << first.solid;
    // Its picture's corner shows the picture, not the card's number in white.
    EXPECT_EQ(shot::WhitePixels(shown, 300 + 24, 180 + 22, 50, 22), 0) << "a number in the card's corner";
}

TEST(CardsShotTest, KeysTypedIntoTheConsoleOnTheBoardAreNotItsShortcuts)
{
    TempDir scratch;
    const fs::path dir = scratch.Path();
    const std::vector<std::string> lines =
        Play(dir, QV_CARDS_CONSOLE_INPUT, 412,
             {{380, "cards-console-typed.png"}, {410, "cards-console-closed-f.png"}});
    EXPECT_EQ(FramesOf(lines, "console > FPS Turned On"), std::vector<long>{375});
    // The board's F and S opened nothing while the console was open (from the Tab at 360 to the one
    // at 385); the F pressed after it closed opens the system menu with the menus' sound.
    std::vector<long> opened;
    for (long frame : FramesOf(lines, "sound 8001.wav"))
        if (frame >= 360) opened.push_back(frame);
    EXPECT_EQ(opened, std::vector<long>{400});
    shot::Sheets sheets((dir / "world").string());
    const plat::Image typed = shot::Read((dir / "cards-console-typed.png").string());
    EXPECT_EQ(sheets.DrawnAnimation(typed, "MNU_3_03.txt", 0, 0), -1) << "no system menu";
    EXPECT_EQ(sheets.DrawnAnimation(typed, "MNU_9_00.txt", 0, 0), -1) << "no status pages";
    const plat::Image closed = shot::Read((dir / "cards-console-closed-f.png").string());
    EXPECT_EQ(sheets.DrawnAnimation(closed, "MNU_3_03.txt", 0, 0), 0) << "F opened the system menu";
}

} // namespace
