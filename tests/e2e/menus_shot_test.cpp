// The screenshots of the title and the new-game pages (checks/qvplay_title_menus.cmake): at each
// shot, the sheet under a named point shows the state the scripted input put the page in.
#include "ShotProbe.h"
#include "ShotText.h"
#include "art/Palette.h"
#include "art/People.h"

#include "sampleworld/SampleMenuLayout.h"
#include "sampleworld/SamplePortraits.h"
#include "sampleworld/SampleStage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(TitleMenusShot, TheTitleLightsTheOptionUnderTheMouseOnly)
{
    shot::Check("title_setup-title", {{"MNU_0_0.txt", 0, 0, 0, "the title"},
                                      {"MNU_0_1.txt", 0, 0, 0, "New game lit under the mouse"},
                                      {"MNU_0_2.txt", 0, 0, -1, "Load unlit"},
                                      {"MNU_0_4.txt", 0, 0, -1, "Quit unlit"}});
    // Back from the gallery with the mouse beside the options: none is lit.
    shot::Check("title_gallery-title", {{"MNU_0_0.txt", 0, 0, 0, "the title"},
                                        {"MNU_0_1.txt", 0, 0, -1, "New game unlit"},
                                        {"MNU_0_3.txt", 0, 0, -1, "Gallery unlit"}});
}

TEST(TitleMenusShot, ThePlayersPageMarksTheChosenYearAndCounts)
{
    // The defaults: the first year, one human, one computer.
    shot::Check("title_setup-players", {{"MNU_11_0.txt", 0, 0, 0, "the page"},
                                        {"MNU_11_1.txt", 102, 171, 0, "the first year"},
                                        {"MNU_11_1.txt", 249, 171, -1, "not the second year"},
                                        {"MNU_11_1.txt", 102, 277, 0, "one human"},
                                        {"MNU_11_1.txt", 215, 390, 0, "one computer"},
                                        {"MNU_11_2.txt", 0, 0, 0, "OK unlit"}});
    // The second year and two humans chosen; the computers stay one.
    shot::Check("title_setup-players-chosen", {{"MNU_11_1.txt", 249, 171, 0, "the second year"},
                                               {"MNU_11_1.txt", 102, 171, -1, "not the first year"},
                                               {"MNU_11_1.txt", 215, 277, 0, "two humans"},
                                               {"MNU_11_1.txt", 102, 277, -1, "not one human"},
                                               {"MNU_11_1.txt", 215, 390, 0, "one computer"}});
}

TEST(TitleMenusShot, TheProfilePageShowsTheTypedNamesTheChoicesAndTheBirthday)
{
    const plat::Image page = shot::Read(shot::Path("title_setup-profile"));
    shot::Check("title_setup-profile", {{"MNU_12_0.txt", 0, 0, 0, "the page"},
                                        {"MNU_12_8.txt", 340, 243, 0, "the first kind"},
                                        {"MNU_12_8.txt", 329, 291, 0, "the first type"},
                                        {"MNU_12_10.txt", 327, 348, 0, "month 0"},
                                        {"MNU_12_10.txt", 351, 348, 1, "month 1"},
                                        {"MNU_12_10.txt", 411, 348, 0, "day 0"},
                                        {"MNU_12_10.txt", 435, 348, 1, "day 1"}});
    // The three names in white in their fields (the family and given names typed in Big5).
    for (const int x : {294, 421, 566})
        EXPECT_GT(shot::WhitePixels(page, x, 196, 100, 24), 25) << "no name in the field at x " << x;
    // Nothing in white between the fields.
    EXPECT_LT(shot::WhitePixels(page, 412, 232, 150, 20), 5);
}

TEST(TitleMenusShot, TheFaceViewLightsTheArrowUnderTheMouseAndNumbersEveryPart)
{
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image face = shot::Read(shot::Path("title_setup-face"));
    EXPECT_EQ(sheets.DrawnAnimation(face, "MNU_12_1.txt", 0, 0), 0) << "the face panel";
    EXPECT_EQ(sheets.DrawnAnimation(face, "MNU_12_7.txt", 473, 163), 1) << "the next hairstyle lit";
    EXPECT_EQ(sheets.DrawnAnimation(face, "MNU_12_6.txt", 365, 163), 0)
        << "the previous one as the panel has it";
    // Each part's number is one digit of its variants (a single digit stands 12 to the right).
    const int variants[5] = {10, 5, 8, 5, 7};
    for (int p = 0; p < 4; ++p) {
        const int digit = sheets.DrawnAnimation(face, "MNU_12_9.txt", 421 + 12, 167 + 62 * p);
        EXPECT_GE(digit, 1) << "part " << p;
        EXPECT_LE(digit, variants[p]) << "part " << p;
    }
}

TEST(TitleMenusShot, TheFaceViewsPanelFramesItsRowsAndCoversTheNameView)
{
    const plat::Image face = shot::Read(shot::Path("title_setup-face"));
    // The face stays in sight beside the panel.
    EXPECT_EQ(shot::WorldSheets().DrawnAnimation(face, "MNU_12_n0.txt", 0, 0), 0) << "the face";
    // The panel's frame runs down its right edge past every part's row: no row stands out of it.
    const shot::Box panel = shot::WorldSheets().Covers("MNU_12_1.txt", 0, 0, 0);
    const int x = panel.x + panel.w - 4;
    for (int p = 0; p < 5; ++p) {
        const int y = sample::kFaceViewY + sample::kFacePartY[p] + 14;
        EXPECT_TRUE(shot::Near(shot::At(face, x, y), shot::At(face, x, y - 30)))
            << "part " << p << "'s row over the frame at " << x << "," << y;
    }
    // The name view's fields, which this view leaves unwritten, lie under the panel: none of them
    // shows empty.
    constexpr plat::Argb kField = 0xFF305070;
    for (int f = 1; f <= 3; ++f) {
        const sample::MenuRect r = sample::FindRegion("images/menu12/TestInput.pcx", f);
        int field = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) field += shot::Near(shot::At(face, x, y), kField, 4);
        EXPECT_EQ(field, 0) << "name field " << f << " shows empty";
    }
}

TEST(TitleMenusShot, TheBonusPageShowsThePointsGivenAsBarsAndDigits)
{
    // Five points on the first stat, four on the fifth, none left; the fifth's give arrow hovered.
    shot::Check("title_setup-bonus", {{"MNU_13_0.txt", 0, 0, 0, "the page"},
                                      {"MNU_13_1.txt", 356, 136, 4, "a bar of five"},
                                      {"MNU_13_1.txt", 356, 324, 3, "a bar of four"},
                                      {"MNU_13_2.txt", 283, 139, 5, "five given"},
                                      {"MNU_13_2.txt", 283, 327, 4, "four given"},
                                      {"MNU_13_2.txt", 283, 186, 0, "none given"},
                                      {"MNU_13_2.txt", 410, 435, 0, "no points left"},
                                      {"MNU_13_4.txt", 637, 312, 1, "the fifth give arrow lit"},
                                      {"MNU_13_4.txt", 637, 128, 0, "the first give arrow unlit"}});
}

TEST(TitleMenusShot, TheBonusArrowsStandOnTheirRowsClearOfTheDigitsAndTheBars)
{
    // Row i: the digits of the points given in a cell of 20 x 28 at (283, 139 + 47i), the bar of 24
    // from (356, 136 + 47i); the arrows drawn at (303, 128 + 46i) and (637, 128 + 46i), 28 x 28.
    // The row's middle lies between the bar's and the digits'.
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image page = shot::Read(shot::Path("title_setup-bonus"));
    for (int i = 0; i < 6; ++i) {
        const int rowMiddle = 139 + 47 * i + 12, arrowY = 128 + 46 * i;
        EXPECT_EQ(sheets.DrawnAnimation(page, "MNU_13_3.txt", 303, arrowY), 0) << "row " << i;
        const shot::Box back = sheets.Covers("MNU_13_3.txt", 0, 303, arrowY);
        const shot::Box give = sheets.Covers("MNU_13_4.txt", 0, 637, arrowY);
        EXPECT_GE(back.x, 283 + 20 + 4) << "row " << i << ": the take-back arrow over the digits";
        EXPECT_LE(back.x + back.w, 356 - 4) << "row " << i << ": the take-back arrow over the bar";
        for (const shot::Box& arrow : {back, give})
            EXPECT_LE(std::abs(arrow.y + arrow.h / 2 - rowMiddle), 4)
                << "row " << i << ": an arrow at " << arrow.x << "," << arrow.y
                << " beside a row whose middle is " << rowMiddle;
    }
}

TEST(TitleMenusShot, TheBonusBarsLabelTheirPointsLargeEnoughToRead)
{
    // "+5" and "+4" in white strokes at least 12 px tall inside their bars.
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image page = shot::Read(shot::Path("title_setup-bonus"));
    for (const auto& [y, points] : {std::pair{136, 5}, {324, 4}})
        EXPECT_GE(shot::Extent(page, sheets.Covers("MNU_13_1.txt", points - 1, 356, y), 0xFFFFFFFF).h, 12)
            << "the label of " << points << " points";
}

TEST(TitleMenusShot, TheOpponentsPageTicksThePickedCandidate)
{
    shot::Check("title_setup-rivals", {{"MNU_14_0.txt", 0, 0, 0, "the page"},
                                       {"MNU_14_2.txt", 52, 142, -1, "nobody picked"},
                                       {"MNU_11_2.txt", 0, 0, 1, "OK lit under the mouse"}});
    shot::Check("title_setup-rivals-picked", {{"MNU_14_2.txt", 52, 142, 0, "the first candidate picked"},
                                              {"MNU_14_2.txt", 210, 142, -1, "the second not"},
                                              {"MNU_14_1.txt", 0, 0, 0, "the first candidate's highlight"}});
}

TEST(TitleMenusShot, TheOrderPageNamesEveryMemberUnderItsFace)
{
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image order = shot::Read(shot::Path("title_setup-order"));
    EXPECT_EQ(sheets.DrawnAnimation(order, "MNU_15_0.txt", 0, 0), 0) << "the page";
    // Two humans with their faces, then the computer (profile 1) with its portrait.
    EXPECT_EQ(sheets.DrawnAnimation(order, "MNU_15_5.txt", 401, 115), 0) << "the computer's portrait";
    // Every member's name in white beneath its face: the humans' by the page, the computer's in
    // its portrait.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(shot::WhitePixels(order, 103 + 149 * i, 248, 110, 24), 25) << "no name under member " << i;
    EXPECT_LT(shot::WhitePixels(order, 103 + 149 * 3, 248, 110, 24), 5) << "a name for a fourth member";
    // Three different turn numbers and three different colours.
    std::set<int> turns, colours;
    for (int i = 0; i < 3; ++i) {
        turns.insert(sheets.DrawnAnimation(order, "MNU_15_3.txt", 145 + 142 * i, 317));
        colours.insert(sheets.DrawnAnimation(order, "MNU_15_1.txt", 126 + 145 * i, 391));
    }
    EXPECT_EQ(turns, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours.count(-1), 0u);
}

TEST(TitleMenusShot, TheOrderPageShowsEveryMembersPortraitAtOneSizeOverANamePlate)
{
    // Two humans' composed faces and a computer's portrait: what stands on each member's column
    // above its name has the same size, and each name stands on a plate that runs whole above the
    // name's letters.
    const plat::Image order = shot::Read(shot::Path("title_setup-order"));
    std::vector<shot::Box> frames;
    for (int i = 0; i < 3; ++i) {
        const int x = 103 + 149 * i;
        frames.push_back(shot::ExtentOn(order, {x - 4, 106, 128, 136}, shot::At(order, x + 60, 295)));
        EXPECT_GE(shot::PixelsNear(order, x, 248 - 3, 110, 2, sampleportraits::kNamePlate), 200)
            << "no name plate beneath member " << i;
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(frames[i].w, frames[2].w, 2)
            << "the width of human " << i << "'s face and the computer's";
        EXPECT_NEAR(frames[i].h, frames[2].h, 2)
            << "the height of human " << i << "'s face and the computer's";
        EXPECT_EQ(frames[i].y, frames[2].y) << "the top of human " << i << "'s face and the computer's";
    }
}

// One human and three computers: the turn order and colour page deals the four colours, and each
// player shows its colour alike as its swatch there, as its pawn on the board (the four stacked on
// the start cell at the first turn: player 0 left, 1 right, 2 behind, 3 in front) and as its square
// on the town map's panel. The party takes the page's turn order, so the member in turn position t
// is player t.
TEST(TitleMenusShot, TheTownMapShowsItsTitle)
{
    // Whatever the board keeps over the opened map (its status panel at the upper left), the map's
    // title stays in view.
    const plat::Image map = shot::Read(shot::Path("title_colours-map"));
    EXPECT_TRUE(shot::ShowsText(map, {0, 0, 800, 600}, "城鎮地圖", 30, qvart::palette::kPaper));
}

TEST(TitleMenusShot, EachPlayerHasOneColourOnTheSetupTheBoardAndTheTownMap)
{
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image order = shot::Read(shot::Path("title_colours-order"));
    const plat::Image board = shot::Read(shot::Path("title_colours-board"));
    const plat::Image map = shot::Read(shot::Path("title_colours-map"));
    EXPECT_EQ(sheets.DrawnAnimation(order, "MNU_15_0.txt", 0, 0), 0) << "the order page";
    constexpr int kPawnX[4] = {372, 430, 400, 400}, kPawnY[4] = {276, 276, 256, 292};
    constexpr int kSquareX[4] = {313, 524, 313, 524}, kSquareY[4] = {14, 14, 59, 59};
    // Pixels of the w x h box at (x, y) of the swatch's colour, give or take the figures' shading.
    const auto alike = [](const plat::Image& shot, int x, int y, int w, int h, plat::Argb colour) {
        int n = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) n += shot::Near(shot::At(shot, px, py), colour, 48);
        return n;
    };
    std::set<int> colours;
    for (int i = 0; i < 4; ++i) {
        const int colour = sheets.DrawnAnimation(order, "MNU_15_1.txt", 126 + 145 * i, 391);
        const int player = sheets.DrawnAnimation(order, "MNU_15_3.txt", 145 + 142 * i, 317);
        colours.insert(colour);
        ASSERT_GE(player, 0) << "member " << i << "'s turn";
        // The swatch's lower left, clear of its name; the pawn's coat; the square's lower left,
        // clear of its letter: each a few pixels of one colour.
        const plat::Argb swatch = shot::Mean(order, 126 + 145 * i + 6, 391 + 20, 8, 5);
        const int pawn = alike(board, kPawnX[player] - 3, kPawnY[player] - 3, 7, 7, swatch);
        const int square = alike(map, kSquareX[player] + 2, kSquareY[player] + 13, 5, 4, swatch);
        EXPECT_GE(pawn, 4) << "member " << i << " (swatch " << colour << ", " << std::hex << swatch
                           << ") is player " << player << ", whose pawn is "
                           << shot::At(board, kPawnX[player], kPawnY[player]) << std::dec;
        EXPECT_GE(square, 4) << "member " << i << " (swatch " << colour << ", " << std::hex << swatch
                             << ") is player " << player << ", whose square on the town map is "
                             << shot::At(map, kSquareX[player] + 4, kSquareY[player] + 15) << std::dec;
    }
    EXPECT_EQ(colours, (std::set<int>{0, 1, 2, 3})) << "four colours dealt";
}

TEST(TitleMenusShot, TheOrderPagesStartButtonStandsInsideThePanel)
{
    // The panel's wooden rim runs whole beneath and beside the button: at the button's columns
    // and rows it has the colour it has elsewhere on the same row or column.
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image order = shot::Read(shot::Path("title_setup-order"));
    const int shown = sheets.DrawnAnimation(order, "MNU_15_4.txt", 0, 0);
    ASSERT_GE(shown, 0) << "the start button";
    const shot::Box button = sheets.Covers("MNU_15_4.txt", shown, 0, 0);
    const int rimBottom = 566, rimRight = 766, rimLeft = 34; // the middle of the rim's 8 px
    for (int x = button.x; x < button.x + button.w; x += 2)
        EXPECT_TRUE(shot::Near(shot::At(order, x, rimBottom), shot::At(order, 400, rimBottom), 8))
            << "the rim beneath the button at x " << x;
    for (int y = button.y; y < button.y + button.h; y += 2)
        EXPECT_TRUE(shot::Near(shot::At(order, rimRight, y), shot::At(order, rimLeft, y), 8))
            << "the rim beside the button at y " << y;
}

TEST(TitleMenusShot, ABoysFaceIsABoysWhateverItsHair)
{
    // The name view with 男 chosen shows the boys' set (its hair over the base of the set), and
    // none of that set's ten cuts hangs beside the face or stands above the crown as the girls'
    // long hair, tails and bun do: each keeps to the crown of the face box at (70, 148).
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image name = shot::Read(shot::Path("title_boy-name"));
    EXPECT_EQ(sheets.DrawnAnimation(name, "MNU_12_i0.txt", 0, 0), 0) << "the boys' face base";
    EXPECT_GE(sheets.DrawnAnimation(name, "MNU_12_i1.txt", 0, -2), 0) << "a cut of the boys' set";
    for (int cut = 0; cut < 10; ++cut) {
        const shot::Box hair = sheets.Covers("MNU_12_i1.txt", cut, 0, -2);
        EXPECT_GE(hair.y, 148 + 6) << "cut " << cut << " stands above the crown";
        EXPECT_LE(hair.y + hair.h, 148 + 62) << "cut " << cut << " hangs beside the face";
    }
}

// Whether p lies on the faces' shading of `colour`: from the colour itself up to a quarter of the
// way to white (their gradients), each channel within 14.
bool OnShade(plat::Argb p, plat::Argb colour)
{
    for (int k = 0; k <= 10; ++k)
        if (shot::Near(p, qvart::Shade(colour, 0.025 * k), 14)) return true;
    return false;
}

TEST(TitleMenusShot, ABoysDollWearsHisOwnFaceAndClothes)
{
    // The boy (kind 0) on his first turn: the doll slid in at x 600 wears the boys' school jacket
    // (no sailor scarf), trousers and shoes, and nothing is written at its feet.
    const plat::Image board = shot::Read(shot::Path("title_boy-board"));
    const int knotX = samplestage::DollKnotX(0, 600), knotY = samplestage::DollKnotY(0, 0);
    EXPECT_EQ(shot::PixelsNear(board, knotX - 8, knotY - 8, 16, 16, qvart::kDollScarf), 0) << "a scarf";
    const int legs = 600 + samplestage::kDollShiftX[0] + samplestage::kDollHead[0][0];
    for (int side : {-22, 22}) {
        EXPECT_GE(shot::PixelsNear(board, legs + side - 10, 460, 20, 90, qvart::kDollTrousers),
                  20 * 90 * 9 / 10)
            << "the trousers at x " << legs + side;
        EXPECT_GE(shot::PixelsNear(board, legs + side - 10, 574, 20, 12, qvart::kDollShoes), 20 * 12 * 9 / 10)
            << "a shoe at x " << legs + side;
    }
    // His head is the face he composed, enlarged 1.2 times onto the doll: wherever the face view's
    // face shows hair or skin, the doll shows hair exactly where the face does (the second cut, in
    // the second hair colour).
    const plat::Image face = shot::Read(shot::Path("title_boy-face"));
    const plat::Argb hair = qvart::palette::kHairs[1], skin = qvart::palette::kSkins[0];
    const double fx = 600 + samplestage::kDollShiftX[0] + samplestage::kDollHead[0][0] - 60 * 1.2,
                 fy = samplestage::kDollHead[0][1] - 58 * 1.2 - 2 * 1.2;
    long head = 0, hairs = 0, agree = 0;
    for (int v = 0; v < 110; v += 2)
        for (int u = 0; u < 120; u += 2) {
            const plat::Argb p = shot::At(face, 70 + u, 148 + v);
            const bool composed = OnShade(p, hair);
            if (!composed && !OnShade(p, skin)) continue;
            const plat::Argb d =
                shot::At(board, static_cast<int>(fx + 1.2 * u + 0.5), static_cast<int>(fy + 1.2 * v + 0.5));
            ++head, hairs += composed, agree += composed == OnShade(d, hair);
        }
    ASSERT_GT(hairs, 100) << "no hair on the face view";
    EXPECT_GE(agree * 100, head * 88) << "the doll's hair stands elsewhere than the composed face's";
}

TEST(TitleMenusShot, ANewWorldsGalleryHasNothingReached)
{
    shot::Check("title_gallery-fresh", {{"MNU_16_1.txt", 80, 191, 46, "ending 1 locked"},
                                        {"MNU_16_1.txt", 80, 266, 46, "ending 6 locked"},
                                        {"MNU_16_2.txt", 578, 127, 0, "none reached"}});
    shot::Check("title_gallery-fresh-tab2", {{"MNU_16_5.txt", 0, 0, 1, "the second tab"},
                                             {"MNU_16_1.txt", 80, 191, 46, "entry 32 locked"},
                                             {"MNU_16_2.txt", 578, 127, 0, "none reached"}});
}

TEST(TitleMenusShot, TheGalleryShowsReachedEndingsAndTheirCount)
{
    // Tab 0, page 1: ending 1 reached, ending 2 locked; four of 32 reached.
    shot::Check("title_gallery-gallery", {{"MNU_16_5.txt", 0, 0, 0, "the first tab"},
                                          {"MNU_16_1.txt", 80, 191, 0, "ending 1"},
                                          {"MNU_16_1.txt", 190, 191, 46, "ending 2 locked"},
                                          {"MNU_16_1.txt", 80, 266, 5, "ending 6"},
                                          {"MNU_16_2.txt", 578, 127, 4, "four reached"},
                                          {"MNU_16_2.txt", 638, 127, 3, "of 32"},
                                          {"MNU_16_2.txt", 658, 127, 2, "of 32"}});
    // The back button stands on the page: the paper shows all round it, not the page's rim.
    const plat::Image gallery = shot::Read(shot::Path("title_gallery-gallery"));
    const shot::Box back = shot::WorldSheets().Covers("MNU_16_3.txt", 0, 0, 0);
    const plat::Argb paper = shot::At(gallery, back.x - 20, back.y + back.h / 2);
    for (const shot::Box& around : {shot::Box{back.x, back.y - 6, back.w, 4},
                                    {back.x, back.y + back.h + 2, back.w, 4},
                                    {back.x - 6, back.y, 4, back.h},
                                    {back.x + back.w + 2, back.y, 4, back.h}})
        EXPECT_TRUE(shot::Near(shot::Mean(gallery, around.x, around.y, around.w, around.h), paper))
            << "beside the back button at " << around.x << "," << around.y;
    shot::Check("title_gallery-ending", {{"SCN_ED_0001.txt", 0, 0, 0, "the picture of ending 1"}});
    // Ending 1 is the lost ending, whose caption holds whether the other chooser reached the
    // partner or failed the partner's test.
    EXPECT_TRUE(shot::ShowsText(shot::Read(shot::Path("title_gallery-ending")), {140, 70, 520, 70},
                                "對方心裡另有其人", 36, qvart::palette::kInk))
        << "the lost ending's caption";
    // Ending 1's thumbnail is its picture, an eighth of its size: the sky at the picture's left
    // and right, below the caption's window and above the thumbnail's label.
    const plat::Image ending = shot::Read(shot::Path("title_gallery-ending"));
    for (const shot::Box& area : {shot::Box{16, 160, 112, 96}, shot::Box{672, 216, 112, 96}})
        EXPECT_TRUE(shot::Near(shot::Mean(gallery, 80 + area.x / 8, 191 + area.y / 8, area.w / 8, area.h / 8),
                               shot::Mean(ending, area.x, area.y, area.w, area.h), 40))
            << "ending 1's thumbnail at " << area.x << "," << area.y << " of its picture";
    // The second page: entries 20 to 31 only, 26 and 27 reached.
    shot::Check("title_gallery-page2", {{"MNU_16_1.txt", 80, 191, 46, "entry 20 locked"},
                                        {"MNU_16_1.txt", 190, 266, 26, "entry 26"},
                                        {"MNU_16_1.txt", 300, 266, 27, "entry 27"},
                                        {"MNU_16_1.txt", 410, 341, -1, "no entry 33"},
                                        {"MNU_16_4.txt", 0, 0, 1, "the page toggle lit"}});
    // The second tab: its first entry reached, one of 14.
    shot::Check("title_gallery-tab2", {{"MNU_16_5.txt", 0, 0, 1, "the second tab"},
                                       {"MNU_16_1.txt", 80, 191, 32, "entry 32"},
                                       {"MNU_16_1.txt", 190, 191, 46, "entry 33 locked"},
                                       {"MNU_16_2.txt", 578, 127, 1, "one reached"},
                                       {"MNU_16_2.txt", 638, 127, 1, "of 14"},
                                       {"MNU_16_2.txt", 658, 127, 4, "of 14"}});
}

} // namespace
