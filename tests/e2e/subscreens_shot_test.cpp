// The screenshots of the stage's screens (checks/qvplay_subscreens.cmake), each opened by its
// script in the showcase state of qvplay-subscreens and worked by its input: the sheet under a
// named point shows what the screen had to show at that moment.
#include "ShotText.h"

#include "art/Canvas.h"
#include "art/Palette.h"
#include "sampleworld/SampleCast.h"
#include "sampleworld/SampleMenuLayout.h"
#include "sampleworld/SamplePortraits.h"
#include "sampleworld/SampleStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// How many of the roulette's 18 places the highlight stands on (its frames all look alike).
int HighlightedPlaces(const std::string& name)
{
    const plat::Image image = shot::Read(shot::Path(name));
    int found = 0;
    for (int p = 0; p < 18; ++p)
        found += shot::WorldSheets().DrawnAnimation(image, "SCN_SE_0003.txt", 69 + 108 * (p % 3),
                                                    51 + 84 * (p / 3)) >= 0;
    return found;
}

using qvart::palette::kInk;
using qvart::palette::kInkSoft;
using qvart::palette::kWhite;

// The dialogue window's face, drawn at the window's corner.
constexpr int kDialogueX = 0, kDialogueY = 360;
// Where the dialogue window writes its line.
constexpr shot::Box kLineBox{155, 445, 570, 115};

// A partner not met yet: the first or the second kind's card, which look alike.
bool NotMet(int animation)
{
    return animation == 6 || animation == 13;
}

TEST(SubScreensShot, TheRouletteHighlightsOnePlaceWhileItSpinsAndWhereItStops)
{
    shot::Check("roulette-120", {{"SCN_BG_0090.txt", 0, 0, 0, "the board of places"}});
    EXPECT_EQ(HighlightedPlaces("roulette-120"), 1);
    EXPECT_EQ(HighlightedPlaces("roulette-250"), 1);
    // Every place's card stands above the dialogue window's lines (its band from y 436), as a
    // script may speak while the stopped roulette stays on its board; no two cards share a place.
    std::vector<shot::Box> cards;
    for (int p = 0; p < 18; ++p) {
        const shot::Box card =
            shot::WorldSheets().Covers("SCN_SE_0003.txt", p, 69 + 108 * (p % 3), 51 + 84 * (p / 3));
        EXPECT_LE(card.y + card.h, 436) << "place " << p + 1 << " under the dialogue's lines";
        for (const shot::Box& other : cards)
            EXPECT_FALSE(card.x < other.x + other.w && other.x < card.x + card.w &&
                         card.y < other.y + other.h && other.y < card.y + card.h)
                << "place " << p + 1 << " over another";
        cards.push_back(card);
    }
}

TEST(SubScreensShot, TheBonusPointsShowThreeGivenToEachOfThreeStats)
{
    shot::Check("bonus-105", {{"MNU_13_0.txt", 0, 0, 0, "the page"},
                              {"MNU_13_1.txt", 356, 136, 2, "a bar of three for vitality"},
                              {"MNU_13_1.txt", 356, 230, 2, "a bar of three for charm"},
                              {"MNU_13_1.txt", 356, 371, 2, "a bar of three for talent"},
                              {"MNU_13_1.txt", 356, 183, -1, "no bar for intelligence"},
                              {"MNU_13_2.txt", 283, 139, 3, "three given"},
                              {"MNU_13_2.txt", 283, 186, 0, "none given"},
                              {"MNU_13_2.txt", 410, 435, 0, "no points left"},
                              {"MNU_13_4.txt", 637, 358, 1, "talent's give arrow under the mouse"}});
    // The page is the new-game one, in the middle of the season as well: its header says what it
    // does, not where it comes from.
    const plat::Image page = shot::Read(shot::Path("bonus-105"));
    const shot::Box header{44, 50, 712, 44};
    EXPECT_TRUE(shot::ShowsText(page, header, "分配獎勵點數", 26, kWhite)) << "the header";
    EXPECT_FALSE(shot::ShowsText(page, header, "新遊戲", 26, kWhite))
        << "a new game in the mid-season header";
    // Each bar's "+3" in white strokes at least 12 px tall.
    for (const int y : {136, 230, 371})
        EXPECT_GE(shot::Extent(page, shot::WorldSheets().Covers("MNU_13_1.txt", 2, 356, y), 0xFFFFFFFF).h, 12)
            << "the label of the bar at y " << y;
}

TEST(SubScreensShot, TheResultsBoardsStampAndRankEveryPlayer)
{
    // The mid-term board: the human passes with 72 and ranks first, the three computers fail.
    shot::Check("results-150", {{"SCN_SE_0007.txt", 46, 120, 0, "the mid-term board"},
                                {"SCN_SE_0008.txt", 61, 33, 0, "its title"},
                                {"SCN_SE_0004.txt", 233, 360, 0, "the human's pass stamp"},
                                {"SCN_SE_0005.txt", 355, 360, 0, "a computer's fail stamp"},
                                {"SCN_SE_0005.txt", 599, 360, 0, "the last computer's fail stamp"},
                                {"SCN_SE_0006.txt", 216, 300, 7, "72"},
                                {"SCN_SE_0006.txt", 240, 300, 2, "72"},
                                {"SCN_SE_0006.txt", 257, 413, 1, "first"},
                                {"SCN_SE_0006.txt", 379, 413, 2, "second"},
                                {"MD_SBODY_0002.txt", 326, 116, 1, "computer 2's small portrait"}});
    EXPECT_GT(shot::WhitePixels(shot::Read(shot::Path("results-150")), 222, 251, 70, 22), 20) << "the name";
    // The board of the year: the four scores and their total in rows.
    shot::Check("results-of-the-year-150", {{"SCN_SE_0009.txt", 46, 120, 0, "the board of the year"},
                                            {"SCN_SE_0014.txt", 223, 288, 6, "60"},
                                            {"SCN_SE_0014.txt", 243, 288, 0, "60"},
                                            {"SCN_SE_0014.txt", 223, 436, 1, "190"},
                                            {"SCN_SE_0014.txt", 243, 436, 9, "190"},
                                            {"SCN_SE_0014.txt", 263, 436, 0, "190"},
                                            {"SCN_SE_0014.txt", 348, 288, 0, "a computer's 0"},
                                            {"SCN_SE_0014.txt", 251, 466, 1, "first"}});
    // Past the board, its summary runs in the dialogue box.
    shot::Check("results-240", {{"SCN_SE_0007.txt", 46, 120, -1, "the board closed"}});
    // The columns stand in the party's order, which the setup deals apart from the colours: neither
    // board tells its columns apart by a colour, which would be another player's as often as not.
    for (const char* name : {"results-150", "results-of-the-year-150"}) {
        const plat::Image board = shot::Read(shot::Path(name));
        const plat::Argb first = shot::Mean(board, 212, 505, 90, 35);
        for (int p = 1; p < 4; ++p) {
            const plat::Argb column = shot::Mean(board, 212 + 124 * p, 505, 90, 35);
            EXPECT_TRUE(shot::Near(column, first, 8)) << name << ": column " << p << " " << std::hex << column
                                                      << ", column 0 " << first << std::dec;
        }
    }
}

TEST(SubScreensShot, TheMidTermBoardShowsEveryPlayersPortraitAtOneSizeOverANamePlate)
{
    // The human's composed face (column 0) and the three computers' portraits: what stands on
    // each column between its wooden top and the name (the portraits reach past the column's right
    // edge) starts at the same place and has the same size, and each name stands on a plate that
    // runs whole above the name's letters.
    const plat::Image board = shot::Read(shot::Path("results-150"));
    std::vector<shot::Box> frames;
    for (int s = 0; s < 4; ++s) {
        const int x = 202 + 124 * s;
        frames.push_back(shot::ExtentOn(board, {x - 4, 140, 110, 106}, shot::At(board, x + 50, 278)));
        EXPECT_GE(shot::PixelsNear(board, x + 20, 251 - 3, 80, 2, sampleportraits::kNamePlate), 150)
            << "no name plate beneath player " << s;
    }
    for (int s = 1; s < 4; ++s) {
        // (The computers' portraits stand at the doll's slots, one pixel right of the column's
        // place in the last two.)
        EXPECT_NEAR(frames[0].x - 202, frames[s].x - (202 + 124 * s), 1)
            << "the left of the human's face and computer " << s << "'s";
        EXPECT_NEAR(frames[0].w, frames[s].w, 2)
            << "the width of the human's face and computer " << s << "'s";
        EXPECT_NEAR(frames[0].y + frames[0].h, frames[s].y + frames[s].h, 2)
            << "the bottom of the human's face and computer " << s << "'s";
    }
}

TEST(SubScreensShot, TheResultsBoardsRuleNoLineThroughTheirDigits)
{
    // A rule crosses the paper left of the players' columns (x 150) where the paper at the
    // board's left edge (x 56), on the same row, shows none. No row of digits or stamps may have
    // one running through it.
    struct Row
    {
        const char* key;
        int x, y;
        const char* what;
    };
    struct Board
    {
        const char* shot;
        std::vector<Row> rows;
    };
    const Board boards[] = {
        {"results-150",
         {{"SCN_SE_0006.txt", 216, 300, "the score"},
          {"SCN_SE_0004.txt", 233, 360, "the stamp"},
          {"SCN_SE_0006.txt", 257, 413, "the rank"}}},
        {"results-of-the-year-150",
         {{"SCN_SE_0014.txt", 223, 288, "the first score"},
          {"SCN_SE_0014.txt", 223, 324, "the second score"},
          {"SCN_SE_0014.txt", 223, 361, "the third score"},
          {"SCN_SE_0014.txt", 223, 399, "the fourth score"},
          {"SCN_SE_0014.txt", 223, 436, "the total"},
          {"SCN_SE_0014.txt", 251, 466, "the rank"}}},
    };
    shot::Sheets& sheets = shot::WorldSheets();
    for (const Board& b : boards) {
        const plat::Image image = shot::Read(shot::Path(b.shot));
        const auto ruled = [&](int y) {
            return !shot::Near(shot::At(image, 150, y), shot::At(image, 56, y), 8);
        };
        int rules = 0;
        for (int y = 280; y < 520; ++y) rules += ruled(y);
        EXPECT_GT(rules, 0) << b.shot << ": no rules between the rows";
        for (const Row& r : b.rows) {
            const int shown = sheets.DrawnAnimation(image, r.key, r.x, r.y);
            ASSERT_GE(shown, 0) << b.shot << ": " << r.what;
            const shot::Box drawn = sheets.Covers(r.key, shown, r.x, r.y);
            for (int y = drawn.y; y < drawn.y + drawn.h; ++y)
                EXPECT_FALSE(ruled(y)) << b.shot << ": a rule through " << r.what << " at y " << y;
        }
    }
}

TEST(SubScreensShot, TheGiftAsksBeforeTheHoveredGiftIsGiven)
{
    shot::Check("gift-25", {{"MNU_5_0.txt", -100, 0, 0, "the gift page"},
                            {"MNU_2_4.txt", -200, 0, 0, "the text box's frame"},
                            {"MNU_2_3.txt", 150, 201, 0, "the first gift under the mouse"},
                            {"MNU_2_i2.txt", 290, 201, 7, "the handkerchief beside it"},
                            {"MNU_2_5.txt", -100, 0, -1, "no question yet"}});
    const plat::Image hovered = shot::Read(shot::Path("gift-25"));
    EXPECT_GT(shot::WhitePixels(hovered, 143, 40, 294, 24), 15) << "the gift's text";
    shot::Check("gift-55", {{"MNU_2_5.txt", -100, 0, 0, "the question"}});
}

TEST(SubScreensShot, TheShopBuysSellsAndPagesWithTheButtonsTheSaveMenuShares)
{
    shot::Check("shop-35", {{"MNU_4_0.txt", 20, 0, 0, "the shop's page"},
                            {"MNU_4_1.txt", 20, 0, 0, "the buy tab"},
                            {"MNU_4_2.txt", -100, 0, 1, "the first page"},
                            {"MNU_2_3.txt", 150, 201, 0, "the bouquet under the mouse"},
                            {"MNU_2_i2.txt", 290, 201, 4, "the chocolate beside it"}});
    shot::Check("shop-65", {{"MNU_2_5.txt", -100, 0, 0, "the question to buy"}});
    shot::Check("shop-125", {{"MNU_4_1.txt", 20, 0, 1, "the sell tab"},
                             {"MNU_2_3.txt", 150, 201, 0, "the bought bouquet offered back"},
                             {"MNU_4_4.txt", -100, 0, 0, "the next button"}});
    // The next button under the mouse, pressed: lit where the shop's map has it, the second page.
    shot::Check("shop-135", {{"MNU_4_2.txt", -100, 0, 2, "the second page"},
                             {"MNU_4_4.txt", -100, 0, 1, "the next button lit"},
                             {"MNU_4_3.txt", -100, 0, 0, "the previous button unlit"},
                             {"MNU_2_i2.txt", 150, 201, -1, "no item on the second page"}});
    // Bought with yes, the mouse stays where the button was, over an empty cell: the bouquet's
    // price has gone with it and the chocolate beside the bouquet shows whole.
    const plat::Image bought = shot::Read(shot::Path("shop-85"));
    const shot::Sheets::Match chocolate = shot::WorldSheets().Compare(bought, "MNU_2_i2.txt", 4, 290, 201);
    EXPECT_EQ(chocolate.matching, chocolate.solid) << "the chocolate under a price tip left behind";
    shot::CheckItemTextBox("shop-35", -200, 143);
    const auto [mx, my] = sample::RegionCentre(sample::kShopMap, 4);
    EXPECT_TRUE(shot::WorldSheets()
                    .Covers("MNU_4_4.txt", 1, -100, 0)
                    .Contains(mx + sample::kShopMapX, my + sample::kShopMapY))
        << "the next button's region lies outside its picture";
}

TEST(SubScreensShot, ThePartnerChoiceShowsMetPartnersAndAsks)
{
    // A boy's choice: the first and third partners met, the others unknown; the third hovered.
    shot::Check("partner-choice-50", {{"SCN_SE_0012.txt", 0, 0, 0, "the backdrop"},
                                      {"SCN_SE_0010.txt", 92, 114, 7, "the first partner"},
                                      {"SCN_SE_0010.txt", 362, 114, 9, "the third partner"},
                                      {"SCN_SE_0011.txt", 362, 114, 0, "the third under the mouse"}});
    const plat::Image choosing = shot::Read(shot::Path("partner-choice-50"));
    EXPECT_TRUE(NotMet(shot::WorldSheets().DrawnAnimation(choosing, "SCN_SE_0010.txt", 227, 114)))
        << "the second";
    EXPECT_TRUE(NotMet(shot::WorldSheets().DrawnAnimation(choosing, "SCN_SE_0010.txt", 92, 302)))
        << "the fourth";
    const plat::Image asked = shot::Read(shot::Path("partner-choice-80"));
    EXPECT_EQ(shot::WorldSheets().DrawnAnimation(asked, "SCN_SE_0010.txt", 92, 114), 7)
        << "the first partner";
    EXPECT_GT(shot::WhitePixels(asked, 280, 385, 220, 30), 40) << "the question";
    // The hint beneath names the yes button by the label it wears.
    const shot::Box hint{100, 488, 600, 36};
    EXPECT_TRUE(shot::ShowsText(asked, hint, "「確定」", 20, kInk)) << "the hint quotes the yes button";
    EXPECT_FALSE(shot::ShowsText(asked, hint, "「是」", 20, kInk)) << "the hint quotes a button nobody shows";
}

TEST(SubScreensShot, EveryLineShowsTheFaceOfItsSpeakersSex)
{
    // The player's own line shows none (a player may be a boy or a girl); then a girl's line, a
    // boy's line, and a street meeting of the year, where a boy meets a girl partner. The window's
    // faces stand on its band, which every one of its frames holds: a face is told by the pixels its
    // frame holds beyond the band alone (frame kNoFace) matching (nearly) all.
    const auto face = [](const char* name) {
        const plat::Image shown = shot::Read(shot::Path(name));
        shot::Sheets& sheets = shot::WorldSheets();
        const shot::Sheets::Match band =
            sheets.Compare(shown, "GUI_0001.txt", samplecast::kNoFace, kDialogueX, kDialogueY);
        int found = 0;
        for (const int f : {samplecast::kGirlFace, samplecast::kBoyFace}) {
            const shot::Sheets::Match m = sheets.Compare(shown, "GUI_0001.txt", f, kDialogueX, kDialogueY);
            if ((m.matching - band.matching) * 10 >= (m.solid - band.solid) * 9) found = f;
        }
        return found;
    };
    EXPECT_EQ(face("faces-30"), 0) << "a face beside the player's own line";
    EXPECT_EQ(face("faces-90"), samplecast::kGirlFace) << "a girl's face for a girl";
    EXPECT_EQ(face("faces-150"), samplecast::kBoyFace) << "a boy's face for a boy";
    EXPECT_EQ(face("street-100"), samplecast::kGirlFace) << "a girl's face for the partner who meets a boy";
    shot::Check("street-100", {{"SCN_BG_0002.txt", 0, 0, 0, "the street"}});
    for (const char* name : {"faces-90", "street-100"})
        EXPECT_GT(shot::WhitePixels(shot::Read(shot::Path(name)), kLineBox.x, kLineBox.y, 300, 24), 40)
            << name << ": the line";
}

TEST(SubScreensShot, AnEndingsLineStandsClearOfItsCaption)
{
    // The ending with the first partner: its picture's caption stands above the dialogue's line,
    // which runs over a quiet band.
    const plat::Image ending = shot::Read(shot::Path("ending-150"));
    shot::Check("ending-150", {{"SCN_ED_1001.txt", 0, 0, 0, "the picture of ending 1001"}});
    EXPECT_GT(shot::WhitePixels(ending, kLineBox.x, kLineBox.y, 200, 24), 40) << "the line";
    const shot::Box above{0, 0, 800, kLineBox.y - 10};
    // The caption names the ending, never the picture's number.
    EXPECT_TRUE(shot::ShowsText(ending, above, "～ 結局 ～", 26, kInkSoft)) << "the caption's title";
    EXPECT_FALSE(shot::ShowsText(ending, above, "1001", 26, kInkSoft)) << "the picture's number";
    EXPECT_TRUE(shot::ShowsText(ending, above, "和李安琪在一起", 36, kInk)) << "the caption";
    const shot::Box line{kLineBox.x - 10, kLineBox.y - 10, kLineBox.w + 20, kLineBox.h + 20};
    EXPECT_FALSE(shot::ShowsText(ending, line, "～ 結局 ～", 26, kInkSoft))
        << "the caption's title in the line";
    EXPECT_FALSE(shot::ShowsText(ending, line, "和李安琪在一起", 36, kInk)) << "the caption in the line";
}

TEST(SubScreensShot, TheProfileShowsThePlayersValuesAndThePartner)
{
    shot::Check("profile-60", {{"SCN_SE_0016.txt", 0, 44, 0, "the page"},
                               {"SCN_SE_0015.txt", 90, 99, 6, "vitality 6"},
                               {"SCN_SE_0015.txt", 282, 99, 1, "intelligence 10"},
                               {"SCN_SE_0015.txt", 294, 99, 0, "intelligence 10"},
                               {"SCN_SE_0015.txt", 282, 141, 7, "charm 7"},
                               {"SCN_SE_0015.txt", 90, 183, 8, "luck 8"},
                               {"SCN_SE_0015.txt", 242, 516, 0, "no affection"},
                               {"MNU_20_i0.txt", 556, 142, 0, "the boy's face"},
                               {"SCN_SE_0017.txt", 14, 436, -1, "no partner"}});
    EXPECT_GT(shot::WhitePixels(shot::Read(shot::Path("profile-60")), 576, 277, 70, 22), 20) << "the name";
    // After the partner choice, a computer's profile with the partner it chose.
    shot::Check("profile-after-choice-150",
                {{"SCN_SE_0017.txt", 14, 436, 7, "the first of a boy's partners"}});
}

TEST(SubScreensShot, TheHairstyleSlidesInAndStands)
{
    shot::Check("hairstyle-20", {{"SCN_SE_0018.txt", 0, 0, 0, "the backdrop"},
                                 {"SCN_SE_0019.txt", 144, 44, -1, "the panel not in yet"}});
    shot::Check("hairstyle-120", {{"SCN_SE_0019.txt", 144, 44, 0, "the boy's panel in place"},
                                  {"SCN_SE_HAIR_0000.txt", 144 + 62, 44 - 75, 0, "his hair on it"}});
    // The hair stands on a hairdresser's head, not on a face of someone else: between the eyes'
    // row and the chin the head is bare, in the head's own shading.
    const plat::Image panel = shot::Read(shot::Path("hairstyle-120"));
    int bare = 0, all = 0;
    for (int y = 170; y < 262; y += 2)
        for (int x = 300; x < 410; x += 2) {
            ++all;
            for (int k = 0; k <= 10; ++k)
                if (shot::Near(shot::At(panel, x, y), qvart::Shade(samplestage::kHairdresserHead, 0.025 * k),
                               14)) {
                    ++bare;
                    break;
                }
        }
    EXPECT_GE(bare * 100, all * 95) << "a face on the hairdresser's head";
}

} // namespace
