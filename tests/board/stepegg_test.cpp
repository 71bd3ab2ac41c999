// The step egg: the roll, the hatch animation of the dice count, its show on the game clock, and
// the total in its digit places.
#include "Ui/FakeUiBackend.h"

#include "board/BoardServices.h"
#include "board/StepEgg.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Registers itself as the board services for as long as it lives and takes itself out again at its
// end. It keeps the names of the sounds asked for and ignores the other calls.
struct NoServices : C_BoardServices
{
    NoServices() { Install(this); }
    ~NoServices() override { Install(nullptr); }
    void LoadMusic(const std::string&, bool) override {}
    void PlayMusic(const std::string&) override {}
    bool IsMusicPlaying(const std::string&) override { return false; }
    void StopMusic(const std::string&) override {}
    void UnloadMusic(const std::string&) override {}
    void LoadSound(const std::string& name) override { sounds.push_back(name); }
    void ShowLoading() override {}
    void HideLoading() override {}
    void SetClear(bool, uint32_t) override {}
    void SetJoystickEnabled(bool) override {}
    void RequestState(int) override {}
    void SetClockSpeed(int) override {}
    std::vector<std::string> sounds;
};

// The members are built in the order they are declared and destroyed in reverse. The services must
// therefore stand before the egg, which asks for its sound while it is being constructed, and they
// outlive it.
class StepEggTest : public ::testing::Test
{
protected:
    // Frames of 1/60 s until the show is over; the frames it took.
    int RunShow()
    {
        // The cap of 1000 frames turns a show that never ends into a failed check instead of a
        // hang. A finished show returns 0 at once.
        int frames = 0;
        while (!egg.IsDone() && frames < 1000) {
            ui.gameSeconds += 1.0 / 60.0;
            egg.Update();
            ++frames;
        }
        return frames;
    }
    // Frames until step `step` is reached.
    void RunTo(uint32_t step)
    {
        // Stops on the first frame at which the step is reached or passed, and moves nothing if it
        // already has been.
        while (egg.GetStep() < step && !egg.IsDone()) {
            ui.gameSeconds += 1.0 / 60.0;
            egg.Update();
        }
    }
    std::vector<std::string> Drawn(const std::string& prefix)
    {
        // Only the calls of this one draw are searched, as the record is emptied first. An empty
        // prefix matches every call.
        ui.draws.clear();
        egg.Draw();
        std::vector<std::string> found;
        for (const std::string& d : ui.draws)
            if (d.rfind(prefix, 0) == 0) found.push_back(d);
        return found;
    }
    FakeUiBackend ui;
    NoServices services;
    C_StepEgg egg;
};

TEST_F(StepEggTest, AFixedTotalUsesNoDiceAndDiceAddUp)
{
    EXPECT_TRUE(egg.IsDone());
    EXPECT_EQ(C_StepEgg::PeekInstance(), &egg);
    EXPECT_EQ(services.sounds, std::vector<std::string>{"8009.wav"});
    // `next` is the first number after seeding with 7. Had the fixed total drawn even one random
    // number, the later call would return a different one.
    plat::Srand(7);
    const int next = plat::Rand();
    plat::Srand(7);
    EXPECT_EQ(egg.Roll(1, 5), 5u);
    EXPECT_EQ(plat::Rand(), next);
    EXPECT_EQ(egg.GetHatchIndex(), 0u);
    EXPECT_FALSE(egg.IsDone());
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8009.wav"});

    // A total of 0 asks for real dice. The hatch index is the dice count less one, so three dice
    // give 2.
    plat::Srand(12345);
    const uint32_t total = egg.Roll(3, 0);
    const auto& dice = egg.GetDice();
    EXPECT_EQ(total, dice[0] + dice[1] + dice[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(dice[i], 1u);
        EXPECT_LE(dice[i], 6u);
    }
    EXPECT_EQ(egg.GetHatchIndex(), 2u);
    // The same seed rolls the same dice.
    plat::Srand(12345);
    EXPECT_EQ(egg.Roll(3, 0), total);
    // Dice counts outside 1 to 4 are taken as the nearest.
    EXPECT_EQ(egg.Roll(0, 0), egg.GetDice()[0]);
    EXPECT_EQ(egg.GetHatchIndex(), 0u);
    // Nine dice are taken as four: the index is 3, and four dice of 1 to 6 add up to between 4 and
    // 24.
    const uint32_t four = egg.Roll(9, 0);
    EXPECT_EQ(egg.GetHatchIndex(), 3u);
    EXPECT_GE(four, 4u);
    EXPECT_LE(four, 24u);
}

TEST_F(StepEggTest, TheShowFadesShakesCracksHatchesAndEnds)
{
    egg.Roll(3, 12);
    // Half of a 0.1 s fade gives half of 255, cut to 127. The same value appears as 7F in the top
    // byte of the drawn colour.
    ui.gameSeconds += 0.05;
    egg.Update();
    EXPECT_EQ(egg.GetStep(), 0u);
    EXPECT_EQ(egg.GetAlpha(), 127u); // half faded in
    EXPECT_EQ(Drawn("picture egg/egg_top_0000.tga"),
              std::vector<std::string>{"picture egg/egg_top_0000.tga 0 310,100 1x1 7FFFFFFF"});
    RunTo(2);
    EXPECT_EQ(Drawn("picture egg/egg_1_").front(), "picture egg/egg_1_0001.tga 0 310,260 1x1 FFFFFFFF");
    EXPECT_TRUE(Drawn("picture egg/egg_2_").empty());
    RunTo(7);
    EXPECT_EQ(Drawn("picture egg/egg_2_").front(), "picture egg/egg_2_0002.tga 0 234,277 1x1 FFFFFFFF");
    EXPECT_FALSE(egg.IsHatched());
    RunTo(10);
    EXPECT_TRUE(egg.IsHatched());
    EXPECT_EQ(Drawn("template").size(), 1u);
    // Only the start of the call is compared, which leaves the height and scale open at this step.
    // At step 16 the whole call is checked.
    EXPECT_EQ(Drawn("template").front().rfind("template EGG_0003.txt 0 261,", 0), 0u);
    EXPECT_TRUE(Drawn("picture gamesmalldoll").empty());
    // From step 15 the figure stands 210 px higher and the total shows in two places.
    RunTo(16);
    EXPECT_EQ(egg.GetFigureY(), 170);
    EXPECT_EQ(Drawn("template").front(), "template EGG_0003.txt 0 261,106 2x2 FFFFFFFF");
    EXPECT_EQ(Drawn("picture gamesmalldoll"),
              (std::vector<std::string>{"picture gamesmalldoll/stepnum-10-10-1.tga 1 321,185 1x1 FFFFFFFF",
                                        "picture gamesmalldoll/stepnum-10-10-1.tga 2 389,185 1x1 FFFFFFFF"}));
    // A paused clock holds the show.
    for (int i = 0; i < 100; ++i) egg.Update();
    EXPECT_EQ(egg.GetStep(), 16u);
    const int rest = RunShow();
    EXPECT_TRUE(egg.IsDone());
    // With the empty prefix this shows that an ended show draws nothing at all.
    EXPECT_TRUE(Drawn("").empty());
    (void)rest;
}

TEST_F(StepEggTest, TheWholeShowLastsAboutTwoAndAHalfSeconds)
{
    egg.Roll(1, 3);
    const int frames = RunShow();
    // Each step lasts a little over 0.1 s at 60 frames a second.
    EXPECT_GE(frames, 25 * 6);
    EXPECT_LE(frames, 25 * 8);
}

TEST_F(StepEggTest, TotalsInTheirDigitPlaces)
{
    struct Case
    {
        uint32_t total;
        std::vector<std::string> digits; // frame x
    } cases[] = {
        {7, {"7 355"}},
        // Each side of the switch to two places.
        {9, {"9 355"}},
        {10, {"1 321", "0 389"}},
        {11, {"1 321", "1 389"}},
        {12, {"1 321", "2 389"}},
        {99, {"9 321", "9 389"}},
        {100, {"9 321", "9 389"}},
        {150, {"9 321", "9 389"}}, // past two places: 99
    };
    for (const Case& c : cases) {
        // The roll hands back the total as given, 150 included; only the digits drawn stop at 99.
        // One egg serves all the cases, each starting from a new roll.
        EXPECT_EQ(egg.Roll(1, c.total), c.total);
        RunTo(15);
        std::vector<std::string> shown;
        for (const std::string& d : Drawn("picture gamesmalldoll/stepnum-10-10-1.tga ")) {
            // Cuts the call down to its frame and x: "1 321,185 1x1 FFFFFFFF" becomes "1 321", the
            // form used in the table.
            const std::string rest =
                d.substr(std::string("picture gamesmalldoll/stepnum-10-10-1.tga ").size());
            shown.push_back(rest.substr(0, rest.find(',')));
        }
        EXPECT_EQ(shown, c.digits) << c.total;
    }
}

} // namespace
