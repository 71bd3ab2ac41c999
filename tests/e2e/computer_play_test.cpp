// Four computer players through qvplay on the sample world, with no input: the trace shows turns of
// all four slots, their rolls, the cells they stop on and the map events picked there, and two runs
// with the same seed give the same trace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p)
{
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(ComputerPlayTest, FourComputersPlayTheSameGameTwice)
{
    const fs::path dir = fs::temp_directory_path() / ("qv-computer-play-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_EQ(
        std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string() + " >/dev/null").c_str()),
        0);
    std::string traces[2];
    for (int run = 0; run < 2; ++run) {
        const fs::path trace = dir / ("trace" + std::to_string(run) + ".txt");
        const std::string command = std::string(QV_QVPLAY) + " --data " + (dir / "world").string() +
                                    " --new-game cccc --seed 4 --step 0.25 --frames 2500 --trace " +
                                    trace.string() + " 2>" + (dir / "stderr.txt").string();
        ASSERT_EQ(std::system(command.c_str()), 0) << Read(dir / "stderr.txt");
        traces[run] = Read(trace);
    }
    EXPECT_EQ(traces[0], traces[1]);
    std::set<std::string> turns;
    int rolls = 0, cells = 0, events = 0;
    std::string lastCell;
    std::istringstream lines(traces[0]);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string frame, kind, rest;
        words >> frame >> kind;
        std::getline(words, rest);
        if (kind == "turn") turns.insert(rest);
        rolls += kind == "roll";
        if (kind == "cell") {
            ++cells;
            std::istringstream slotAndCell(rest);
            std::string slot;
            slotAndCell >> slot >> lastCell;
        }
        // A map event is picked at the cell the pawn has just stopped on.
        if (kind == "event") {
            ++events;
            EXPECT_EQ(rest.substr(1, rest.find(' ', 1) - 1), lastCell) << line;
        }
    }
    EXPECT_EQ(turns.size(), 4u) << traces[0];
    // Seed 4 in these 2500 frames: 20 turns of five rounds, each with its roll; the pawn of the last
    // is still walking when the run ends, every other stops on one cell.
    EXPECT_EQ(rolls, 20) << traces[0];
    EXPECT_EQ(cells, 19) << traces[0];
    // A map event at each of the 11 stops from the third round on.
    EXPECT_EQ(events, 11) << traces[0];
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
