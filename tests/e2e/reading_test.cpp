// The player's pace through qvplay on the sample world: Ctrl held through an opening whose lines
// were read in an earlier run, the file of read lines across runs, and the computer players' turns
// with Ctrl held and without.
#include "TempDir.h"

#include "platform/Picture.h"
#include "world/ReadLines.h"
#include "world/ScriptAssembler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One line of a trace: its frame, its kind and the rest.
struct TraceLine
{
    int frame = 0;
    std::string kind, text;
};

std::vector<TraceLine> ReadTrace(const std::string& path)
{
    std::vector<TraceLine> lines;
    std::istringstream in(Read(path));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        TraceLine t;
        words >> t.frame >> t.kind;
        std::getline(words, t.text);
        if (!t.text.empty() && t.text[0] == ' ') t.text.erase(0, 1);
        lines.push_back(t);
    }
    return lines;
}

// The frame of the first line of that kind and text, -1 when there is none.
int FrameOf(const std::vector<TraceLine>& trace, const std::string& kind, const std::string& text)
{
    for (const TraceLine& t : trace)
        if (t.kind == kind && t.text == text) return t.frame;
    return -1;
}

class Reading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + World() + " >/dev/null").c_str()), 0);
    }
    std::string World() const { return dir / "world"; }
    // The opening (script 0) replaced: three lines of 20 seconds, each followed by a flag, then a
    // choice whose first answer raises flag 53. The rest of the sample world's scripts are left
    // out: the run ends before it would need them.
    void WriteOpening()
    {
        const char* source = R"(
script 0
  background 1
  say 0 20 "first line"
  setflag 50
  say 0 20 "second line"
  setflag 51
  say 0 20 "third line"
  setflag 52
  choice "10 yes" "20 no" ""
  label 10
  setflag 53
  end
)";
        std::vector<qvtools::ScriptSource> scripts;
        ASSERT_EQ(qvtools::AssembleScripts(source, scripts), "");
        ASSERT_EQ(qvtools::WriteScripts(World() + "/Flags.dat", scripts), "");
    }
    // A run of qvplay on the world, its input script the lines `input`; the trace is returned and
    // its stderr kept in `err`.
    std::vector<TraceLine> Play(const std::string& name, const std::string& args, const std::string& input)
    {
        const std::string inputFile = dir / (name + ".input");
        std::ofstream(inputFile) << input;
        const std::string trace = dir / (name + ".trace");
        const std::string command = std::string(QV_QVPLAY) + " --data " + World() + " --trace " + trace +
                                    " --input " + inputFile + " " + args + " 2>" + (dir / "err.txt");
        const int code = std::system(command.c_str());
        err = Read(dir / "err.txt");
        EXPECT_EQ(code, 0) << name << ": " << err;
        return ReadTrace(trace);
    }

    TempDir dir;
    std::string err;
};

// Ctrl held from the first frame: the first time the opening holds each line (not read yet) until
// the reader presses Enter (each line is typed out by then); the next run passes over the lines read then and
// stops at the choice. The file of read lines outlives the runs; a damaged one is noted and started afresh.
TEST_F(Reading, CtrlPassesOverTheLinesReadInAnEarlierRunAndStopsAtTheChoice)
{
    WriteOpening();
    const std::string ctrl = "1 key 29 down\n";
    const auto enter = [](int frame) {
        return std::to_string(frame) + " key 28 down\n" + std::to_string(frame + 1) + " key 28 up\n";
    };
    const std::string args = "--new-game hh --seed 2 --frames 420";
    const std::vector<TraceLine> first = Play("first", args, ctrl + enter(200) + enter(280) + enter(360));
    const int opening = FrameOf(first, "script", "0");
    ASSERT_GT(opening, 0);
    ASSERT_LT(opening, 150);
    // Each line waited for the reader, though Ctrl was held.
    EXPECT_EQ(FrameOf(first, "flag", "50"), 200);
    EXPECT_EQ(FrameOf(first, "flag", "51"), 280);
    EXPECT_EQ(FrameOf(first, "flag", "52"), 360);
    EXPECT_EQ(FrameOf(first, "flag", "53"), -1);
    ASSERT_TRUE(fs::exists(World() + "/" + C_ReadLines::kFileName));

    const std::vector<TraceLine> second = Play("second", args, ctrl);
    ASSERT_EQ(FrameOf(second, "script", "0"), opening);
    // Each line passed within a moment (0.15 s of game time), up to the choice, which holds.
    EXPECT_GT(FrameOf(second, "flag", "52"), opening);
    EXPECT_LT(FrameOf(second, "flag", "52"), opening + 60);
    EXPECT_EQ(FrameOf(second, "flag", "53"), -1);
    EXPECT_EQ(err.find("read-lines"), std::string::npos) << err;

    // Without Ctrl the lines read keep their time.
    const std::vector<TraceLine> plain = Play("plain", args, "");
    EXPECT_EQ(FrameOf(plain, "flag", "50"), -1);

    // A damaged file: noted once, and the opening holds its first line again.
    const std::string path = World() + "/" + C_ReadLines::kFileName;
    std::string bytes = Read(path);
    ASSERT_GT(bytes.size(), 12u);
    bytes[0] = 'X';
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const std::vector<TraceLine> damaged = Play("damaged", args, ctrl);
    size_t notes = 0;
    for (size_t at = err.find("read-lines.dat: damaged"); at != std::string::npos;
         at = err.find("read-lines.dat: damaged", at + 1))
        ++notes;
    EXPECT_EQ(notes, 1u) << err;
    EXPECT_EQ(FrameOf(damaged, "flag", "50"), -1);
    EXPECT_EQ(Read(path), bytes); // left as it is: the lines read in that run are not kept
}

// F2 on the stage switches automatic going-on: the first line, shown whole for longer than its
// reading time by then, goes on at once; the second goes on about a second after it is typed out
// instead of after its twenty; a note at the top right says so for two seconds.
TEST_F(Reading, F2MakesTheLinesGoOnByThemselvesWithANote)
{
    WriteOpening();
    const std::string shots = " --shot 140:" + (dir / "before.png") + " --shot 160:" + (dir / "note.png");
    const std::vector<TraceLine> trace =
        Play("auto", "--new-game hh --seed 2 --frames 420" + shots, "150 key 60 down\n151 key 60 up\n");
    ASSERT_LT(FrameOf(trace, "script", "0"), 140);
    EXPECT_EQ(FrameOf(trace, "console", "Lines go on by themselves once read: on"), 150);
    EXPECT_EQ(FrameOf(trace, "flag", "50"), 150);
    const int next = FrameOf(trace, "flag", "51");
    EXPECT_GT(next, 150 + 60);
    EXPECT_LT(next, 150 + 200);
    // The note's white text stands in its corner only after the switch.
    const auto whiteInCorner = [](const std::string& file) {
        const std::string png = Read(file);
        const plat::DecodeResult shot =
            plat::DecodePicture(reinterpret_cast<const uint8_t*>(png.data()), png.size());
        EXPECT_TRUE(shot.ok) << file;
        int white = 0;
        for (int y = 16; y < 40 && shot.ok; ++y)
            for (int x = 630; x < 760; ++x) {
                const plat::Argb c = shot.image.pixels[static_cast<size_t>(y) * 800 + x];
                white += (c >> 16 & 0xFF) >= 0xE0 && (c >> 8 & 0xFF) >= 0xE0 && (c & 0xFF) >= 0xE0;
            }
        return white;
    };
    EXPECT_EQ(whiteInCorner(dir / "before.png"), 0);
    EXPECT_GT(whiteInCorner(dir / "note.png"), 60);

    // The switch is kept with the settings: the next run's first line goes on by itself, long
    // before its twenty seconds.
    const std::vector<TraceLine> again = Play("auto-again", "--new-game hh --seed 2 --frames 420", "");
    const int first = FrameOf(again, "flag", "50");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 420);
}

// Four computer players from the same seed, without a key and with Ctrl held from the first frame:
// the same turns, rolls and cells in the same order, the hurried four in under a quarter of the
// frames (from the first turn to the fourth stop). Each run starts without read lines, so that the
// opening on the stage takes the same time in both.
TEST_F(Reading, ComputersTurnsWithCtrlHeldAreTheSameTurnsInAQuarterOfTheFrames)
{
    struct Run
    {
        std::vector<std::string> turns; // "turn 0", "roll 1", "cell 0 3686"...
        int firstTurn = -1, fourthStop = -1;
    };
    const auto play = [&](const std::string& name, int frames, const std::string& input) {
        fs::remove(World() + "/" + C_ReadLines::kFileName);
        Run run;
        int stops = 0;
        for (const TraceLine& t :
             Play(name, "--new-game cccc --seed 4 --frames " + std::to_string(frames), input)) {
            if (t.kind != "turn" && t.kind != "roll" && t.kind != "cell") continue;
            run.turns.push_back(t.kind + " " + t.text);
            if (t.kind == "turn" && run.firstTurn < 0) run.firstTurn = t.frame;
            if (t.kind == "cell" && ++stops == 4) run.fourthStop = t.frame;
        }
        return run;
    };
    const Run plain = play("plain", 3100, "");
    const Run hurried = play("hurried", 1100, "1 key 29 down\n");
    ASSERT_GT(plain.fourthStop, 0) << ::testing::PrintToString(plain.turns);
    ASSERT_GT(hurried.fourthStop, 0) << ::testing::PrintToString(hurried.turns);
    // What the plain run played, the hurried one played the same and then played on.
    ASSERT_GE(hurried.turns.size(), plain.turns.size());
    EXPECT_EQ(std::vector<std::string>(hurried.turns.begin(), hurried.turns.begin() + plain.turns.size()),
              plain.turns);
    // At most a third, and in fact under a quarter: the clock alone would take a little more than a
    // quarter (the egg counts at most one of its steps a frame), the computers' messages skipped on
    // the board take less.
    EXPECT_LE(hurried.fourthStop - hurried.firstTurn, (plain.fourthStop - plain.firstTurn) / 4)
        << plain.fourthStop - plain.firstTurn;
}

} // namespace
