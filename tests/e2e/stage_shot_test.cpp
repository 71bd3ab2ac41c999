// A scene on the scenario stage through qvplay on the sample world: the player's portrait sliding
// in, both portraits standing while the partner speaks, and the choice with its second row under
// the mouse. The three screenshots are kept in the build folder for a person to look at; the
// portraits' places are checked by the pixels of their bodies.
#include "SampleStage.h"
#include "TempDir.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

plat::Image Decode(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    const std::vector<uint8_t> png{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const plat::DecodeResult frame = plat::DecodePicture(png.data(), png.size());
    EXPECT_TRUE(frame.ok) << path << ": " << frame.reason;
    return frame.image;
}

plat::Argb At(const plat::Image& img, int x, int y)
{
    return img.pixels[static_cast<size_t>(y) * img.width + x];
}

// The first and last column of a row in the character's body colour ({-1, -1}: none).
std::pair<int, int> BodyColumns(const plat::Image& img, int id)
{
    const plat::Argb colour = samplestage::BodyColour(id);
    std::pair<int, int> run{-1, -1};
    for (int x = 0; x < img.width; ++x)
        if (At(img, x, samplestage::kPlainBodyRow) == colour) {
            if (run.first < 0) run.first = x;
            run.second = x;
        }
    return run;
}

std::pair<int, int> StandingAt(int id, int x)
{
    const samplestage::BodyBox body = samplestage::Body(id);
    return {x + body.left, x + body.right - 1};
}

int PixelsNear(const plat::Image& img, int x0, int y0, int w, int h, plat::Argb colour)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            bool near = true;
            for (int shift : {0, 8, 16})
                near = near && std::abs(static_cast<int>((At(img, x, y) >> shift) & 0xFF) -
                                        static_cast<int>((colour >> shift) & 0xFF)) <= 24;
            n += near;
        }
    return n;
}

int Green(plat::Argb c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}

TEST(StageShotTest, PortraitsEnterAndStandAtTheirSpotsWhileTheScenePlays)
{
    TempDir dir;
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + dir / "world").c_str()), 0);
    // Over the second row of the choice from frame 280 on.
    std::ofstream(dir / "input.txt") << "280 mouse 300 480\n";
    const std::string run = std::string(QV_QVPLAY_STAGE) + " --data " + dir / "world" + " --frames 300" +
                            " --input " + dir / "input.txt" + " --shot 20:" + dir / "entering.png" +
                            " --shot 150:" + dir / "line.png" + " --shot 300:" + dir / "choice.png";
    ASSERT_EQ(std::system(run.c_str()), 0);
    for (const char* name : {"entering.png", "line.png", "choice.png"})
        std::filesystem::copy_file(dir / name, std::string(QV_SHOT_DIR) + "/stage-" + name,
                                   std::filesystem::copy_options::overwrite_existing);

    // A third of a second in: the player's portrait is still sliding in from the left, cut off at
    // the screen's edge; the partner has not come yet.
    const plat::Image entering = Decode(dir / "entering.png");
    ASSERT_EQ(entering.width, 800);
    const auto sliding = BodyColumns(entering, 2001);
    EXPECT_EQ(sliding.first, 0);
    EXPECT_GT(sliding.second, 0);
    EXPECT_LT(sliding.second, StandingAt(2001, -6).second);
    EXPECT_EQ(BodyColumns(entering, 1003).first, -1);

    // The line: the player at stand spot 0 of its column (x -6), the partner at stand spot 2 of
    // the partners' column (x 422).
    const plat::Image line = Decode(dir / "line.png");
    EXPECT_EQ(BodyColumns(line, 2001), StandingAt(2001, -6));
    EXPECT_EQ(BodyColumns(line, 1003), StandingAt(1003, 422));
    // The face beside her line is hers: the window's face (its box at (20, 320)) and her figure's
    // head show the same hair.
    const plat::Argb hair = samplestage::SpeakerLook(false).hairColour;
    EXPECT_GT(PixelsNear(line, 20, 320, 120, 120, hair), 200) << "the face's hair";
    EXPECT_GT(PixelsNear(line, 480, 30, 140, 110, hair), 200) << "the figure's hair";

    // The choice: the portraits stay; the bar over the second row tints the band below it pink.
    const plat::Image choice = Decode(dir / "choice.png");
    EXPECT_EQ(BodyColumns(choice, 2001), StandingAt(2001, -6));
    EXPECT_EQ(BodyColumns(choice, 1003), StandingAt(1003, 422));
    EXPECT_LT(Green(At(choice, 700, 485)), Green(At(choice, 700, 540)) - 20);
    EXPECT_EQ(At(choice, 700, 540), At(line, 700, 540));
}

} // namespace
