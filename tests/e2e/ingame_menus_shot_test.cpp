// The screenshots of the in-game screens (checks/qvplay_ingame_menus.cmake): the status pages, the
// system menu's adjust, save and load pages (and a refused load), the item bag and the date
// choice, and an outfit worn from the bag on the portrait doll, each as the scripted input left it.
// Values that the season's events may change (stats, scores, money) are judged as "a digit stands
// here"; what the input did (a tab, a slider step, a scroll) exactly.
#include "ShotText.h"

#include "art/Palette.h"
#include "sampleworld/ArtSymbols.h"
#include "sampleworld/SampleCast.h"
#include "sampleworld/SampleInGameLayout.h"
#include "sampleworld/SampleMenuLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace {

constexpr plat::Argb kCyan = 0xFF00FFFF;

bool IsDigit(int animation)
{
    return animation >= 0 && animation <= 9;
}

TEST(InGameMenusShot, TheStatusPagesShowTheirTabTheMemberAndItsValues)
{
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image profile = shot::Read(shot::Path("save-status-profile"));
    EXPECT_EQ(sheets.DrawnAnimation(profile, "MNU_9_00.txt", 0, 0), 0) << "the profile page";
    EXPECT_EQ(sheets.DrawnAnimation(profile, "MNU_9_1.txt", 0, 0), 0) << "its tab";
    EXPECT_GE(sheets.DrawnAnimation(profile, "MNU_9_6.txt", 552, 184), 0) << "the first member's tab lit";
    // The human's face, its names in cyan, its stats, the HP bar.
    EXPECT_EQ(sheets.DrawnAnimation(profile, "MNU_20_n0.txt", 251, 204), 0) << "the face";
    EXPECT_GT(shot::PixelsNear(profile, 386, 207, 90, 22, kCyan), 20) << "the full name";
    EXPECT_GT(shot::PixelsNear(profile, 420, 248, 40, 22, kCyan), 10) << "the third name";
    for (const auto& [x, y] :
         {std::pair{287, 336}, {362, 336}, {287, 366}, {362, 366}, {287, 396}, {362, 396}})
        EXPECT_TRUE(IsDigit(sheets.DrawnAnimation(profile, "MNU_9_3.txt", x, y)))
            << "a stat at " << x << "," << y;
    EXPECT_GE(sheets.DrawnAnimation(profile, "MNU_1_9.txt", 271, 431), 0) << "the HP bar";
    // Both members' names down the member tabs.
    for (int i = 0; i < 2; ++i)
        EXPECT_GT(shot::WhitePixels(profile, 567, 192 + 50 * i, 80, 22), 20) << "member " << i << "'s name";

    const plat::Image records = shot::Read(shot::Path("save-status-records"));
    EXPECT_EQ(sheets.DrawnAnimation(records, "MNU_9_01.txt", 0, 0), 0) << "the records page";
    EXPECT_EQ(sheets.DrawnAnimation(records, "MNU_9_1.txt", 0, 0), 1) << "its tab";
    for (int k = 0; k < 5; ++k) {
        const int y = k < 4 ? 270 + 32 * k : 398;
        EXPECT_TRUE(IsDigit(sheets.DrawnAnimation(records, "MNU_9_3.txt", 369, y))) << "score row " << k;
        const int rank = sheets.DrawnAnimation(records, "MNU_9_3.txt", 410, y);
        EXPECT_TRUE(rank == 1 || rank == 2) << "the rank of row " << k << " among two: " << rank;
    }

    // The relations of a girl (kind 1).
    const plat::Image relations = shot::Read(shot::Path("save-status-relations"));
    EXPECT_EQ(sheets.DrawnAnimation(relations, "MNU_9_021.txt", 0, 0), 0) << "a girl's relations page";
    EXPECT_EQ(sheets.DrawnAnimation(relations, "MNU_9_1.txt", 0, 0), 2) << "its tab";
    // The partners met so far, each its own face: their hair (the top of each bust) differs.
    const int busts[3][2] = {{440, 201}, {248, 330}, {344, 330}};
    plat::Argb hair[3];
    for (int b = 0; b < 3; ++b) hair[b] = shot::Mean(relations, busts[b][0] + 30, busts[b][1] + 3, 30, 8);
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            EXPECT_FALSE(shot::Near(hair[a], hair[b], 16)) << "busts " << a << " and " << b << " look alike";
}

TEST(InGameMenusShot, TheLitMemberTabLeavesTheTypeAndTheStarSignWhole)
{
    // The second member's lit tab stands beside the type, the third's beside the star sign: the
    // frame stands whole with nothing written over it, and the label whole at its left.
    struct Case
    {
        const char* shot;
        int tab;
        const char* key;
        int x, y;
        const char* what;
    };
    shot::Sheets& sheets = shot::WorldSheets();
    for (const Case& c : {Case{"status-second", 1, "MNU_9_2.txt", 507, 248, "the type"},
                          Case{"status-third", 2, "MNU_9_7.txt", 505, 278, "the star sign"}}) {
        const plat::Image page = shot::Read(shot::Path(c.shot));
        const int tabY = 184 + 50 * c.tab;
        EXPECT_GE(sheets.DrawnAnimation(page, "MNU_9_6.txt", 552, tabY), 0) << c.shot << ": the lit tab";
        const shot::Sheets::Match frame = sheets.Compare(page, "MNU_9_6.txt", 1, 552, tabY);
        EXPECT_EQ(frame.matching, frame.solid) << c.shot << ": " << c.what << " written over the lit tab";
        const int shown = sheets.DrawnAnimation(page, c.key, c.x, c.y);
        ASSERT_GE(shown, 0) << c.shot << ": " << c.what;
        const shot::Sheets::Match label = sheets.Compare(page, c.key, shown, c.x, c.y);
        EXPECT_EQ(label.matching, label.solid) << c.shot << ": " << c.what << " drawn whole";
        const shot::Box text = sheets.Covers(c.key, shown, c.x, c.y);
        EXPECT_LE(text.x + text.w + 4, sheets.Covers("MNU_9_6.txt", 1, 552, tabY).x)
            << c.shot << ": " << c.what << " runs up to the lit tab";
        if (c.key == std::string("MNU_9_7.txt")) {
            EXPECT_TRUE(shot::ShowsText(page, {text.x - 6, text.y - 6, text.w + 12, text.h + 12},
                                        samplecast::kStarSigns[shown], 14, qvart::palette::kInk))
                << c.shot << ": the star sign " << shown << " by its name";
        }
    }
}

TEST(InGameMenusShot, EachGiftShowsWhatItsNameSays)
{
    // The gift screen's entries (cells of 140 x 50 from (150, 201), two to a row): each icon, found
    // by the item it stands for, shows that thing in its own colour round the icon's middle.
    struct Gift
    {
        int id;
        plat::Argb colour;
        const char* what;
    };
    const Gift gifts[] = {{artsheet::kGiftMusicBox, qvart::palette::kWood, "the music box's wood"},
                          {artsheet::kGiftHandkerchief, artsheet::kGiftLinen, "the handkerchief's linen"},
                          {artsheet::kGiftBookmark, artsheet::kGiftBookmarkGreen, "the bookmark's card"}};
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image screen = shot::Read(shot::Path("gift-screen"));
    std::set<int> seen;
    for (int i = 0; i < 10; ++i) {
        const int x = 150 + 140 * (i % 2), y = 201 + 50 * (i / 2);
        const int icon = sheets.DrawnAnimation(screen, "MNU_2_i2.txt", x, y);
        if (icon < 0) continue;
        for (const Gift& g : gifts)
            if (icon == g.id % 1000 - 1) {
                seen.insert(g.id);
                EXPECT_GE(shot::PixelsNear(screen, x + 26 - 9, y + 25 - 9, 18, 18, g.colour), 40)
                    << "entry " << i << ": " << g.what;
            }
    }
    EXPECT_EQ(seen.size(), std::size(gifts)) << "not every gift of the screen was found";
}

TEST(InGameMenusShot, TheAdjustPageStepsTheMusicSliderUnderTheMouse)
{
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image before = shot::Read(shot::Path("save-system-adjust"));
    const plat::Image after = shot::Read(shot::Path("save-system-music-up"));
    for (const plat::Image* page : {&before, &after}) {
        EXPECT_EQ(sheets.DrawnAnimation(*page, "MNU_3_03.txt", 0, 0), 0) << "the adjust page";
        EXPECT_EQ(sheets.DrawnAnimation(*page, "MNU_3_13.txt", 0, 0), 2) << "its tab";
    }
    int bars[2][4];
    for (int k = 0; k < 4; ++k) {
        bars[0][k] = sheets.DrawnAnimation(before, "MNU_3_3.txt", 354, 226 + 45 * k);
        bars[1][k] = sheets.DrawnAnimation(after, "MNU_3_3.txt", 354, 226 + 45 * k);
        EXPECT_GE(bars[0][k], 0) << "slider " << k;
    }
    EXPECT_EQ(bars[1][0], bars[0][0] + 1) << "the music one step up";
    for (int k = 1; k < 4; ++k) EXPECT_EQ(bars[1][k], bars[0][k]) << "slider " << k << " as it was";
    EXPECT_EQ(sheets.DrawnAnimation(after, "MNU_3_7.txt", 490, 221), 1) << "the music's plus lit";
    EXPECT_NE(sheets.DrawnAnimation(after, "MNU_3_7.txt", 490, 266), 1) << "the sound's plus unlit";
}

TEST(InGameMenusShot, TheSavePageShowsTheNewSaveOnTheSecondPageOfSlots)
{
    // Slot 3's preview: the girl's face, her name, the day in three digits; slot 4 empty.
    shot::Check("save-system-saved", {{"MNU_3_01.txt", 0, 0, 0, "the save page"},
                                      {"MNU_3_11.txt", 0, 0, 0, "its tab"},
                                      {"MNU_4_2.txt", 0, 0, 2, "slots 3-4: the second page"},
                                      {"MNU_4_4.txt", 0, 0, 0, "the next button, the mouse gone"},
                                      {"MNU_3_2.txt", 246, 204, 0, "the first row under the mouse"},
                                      {"MNU_20_n0.txt", 247, 205, 0, "the saved player's face"},
                                      {"MNU_3_5.txt", 466, 210, 0, "the day's hundreds"},
                                      {"MNU_20_n0.txt", 247, 327, -1, "slot 4 is empty"}});
    const plat::Image saved = shot::Read(shot::Path("save-system-saved"));
    EXPECT_GT(shot::WhitePixels(saved, 380, 210, 60, 22), 20) << "the saved player's name";
    EXPECT_TRUE(IsDigit(shot::WorldSheets().DrawnAnimation(saved, "MNU_3_5.txt", 494, 210)))
        << "the day's units";
}

// Row r of the save and load pages, as the page frames it.
shot::Box SlotRow(int r)
{
    return {sample::kSlotRowX, sample::kSlotRowY + sample::kSlotRowPitch * r, sample::kSlotRowW,
            sample::kSlotRowH};
}

TEST(InGameMenusShot, EverySlotRowSaysItsNumberAndHoldsItsPreviewInside)
{
    // Slots 3 and 4, one saved, one empty: each row says its number.
    shot::Sheets& sheets = shot::WorldSheets();
    for (const char* name : {"save-system-saved", "load-load-scrolled"}) {
        const plat::Image rows = shot::Read(shot::Path(name));
        for (int r = 0; r < 2; ++r) {
            const int y = 244 + 122 * r + 61;
            // A "6" would match more pixels where a "0" stands: the 0 must match whole.
            const shot::Sheets::Match tens = sheets.Compare(rows, "MNU_3_4.txt", 0, sample::kSlotNumberX, y);
            EXPECT_TRUE(tens.solid > 0 && tens.matching == tens.solid)
                << name << ": row " << r << "'s slot number, tens: " << tens.matching << " of " << tens.solid;
            EXPECT_EQ(sheets.DrawnAnimation(rows, "MNU_3_4.txt", sample::kSlotNumberX + 9, y), 3 + r)
                << name << ": row " << r << "'s slot number, units";
        }
    }
    // Slot 3's row, not under the mouse: its face, its name and its play time all stand within
    // the row's frame, whose top and bottom run unbroken from corner to corner.
    const plat::Image scrolled = shot::Read(shot::Path("load-load-scrolled"));
    const shot::Box row = SlotRow(0);
    EXPECT_EQ(sheets.DrawnAnimation(scrolled, "MNU_20_n0.txt", 247, 205), 0) << "slot 3's face";
    EXPECT_TRUE(IsDigit(sheets.DrawnAnimation(scrolled, "MNU_3_4.txt", 458, 305))) << "its play time";
    for (const int y : {row.y, row.y + row.h - 1}) {
        int broken = 0;
        for (int x = row.x + 8; x < row.x + row.w - 8; ++x)
            broken += !shot::Near(shot::At(scrolled, x, y), qvart::palette::kWood, 12);
        EXPECT_EQ(broken, 0) << "pixels of the row's frame at y " << y << " drawn over";
    }
}

TEST(InGameMenusShot, ASlotRowLabelsItsValuesOnlyWhenItHoldsASave)
{
    // The labels of a row's values stand beside the day's digits ("第" before them): in slot 3's
    // row, which holds a save, and in neither of the empty rows of slots 1-2 nor in slot 4's.
    const shot::Box day{440, 244 - 36, 24, 22};
    const auto labelled = [&](const char* name, int row) {
        const plat::Image rows = shot::Read(shot::Path(name));
        return shot::ShowsText(rows, {day.x, day.y + 122 * row, day.w, day.h}, "第", 14,
                               qvart::palette::kInk);
    };
    EXPECT_TRUE(labelled("load-load-scrolled", 0)) << "slot 3's labels";
    EXPECT_FALSE(labelled("load-load-scrolled", 1)) << "labels on slot 4, which is empty";
    EXPECT_FALSE(labelled("load-load-page", 0)) << "labels on slot 1, which is empty";
    EXPECT_FALSE(labelled("load-load-page", 1)) << "labels on slot 2, which is empty";
}

TEST(InGameMenusShot, TheTitlesLoadPageShowsItsOtherTabsOutOfReach)
{
    // Opened from the title, the menu loads and nothing else: the Save and Adjust tabs are veiled
    // grey, the Load tab shows as it is.
    const plat::Image page = shot::Read(shot::Path("load-load-page"));
    shot::Sheets& sheets = shot::WorldSheets();
    const shot::Sheets::Match strip = sheets.Compare(page, "MNU_3_12.txt", 1, 0, 0);
    EXPECT_LT(strip.matching, strip.solid * 60 / 100) << "the whole tab strip shows as in game";
    const shot::Box load = sheets.Covers("MNU_3_12.txt", 1, 0, 0);
    for (int tab = 0; tab < 3; ++tab) {
        const int y = sample::kPageOriginY + 20 + 58 * tab + 26; // the middle of the tab
        // A tab's face is blue or orange; under the veil it is nearly grey.
        const plat::Argb m = shot::Mean(page, load.x + 10, y - 10, 40, 20);
        const int r = int(m >> 16 & 0xFF), g = int(m >> 8 & 0xFF), b = int(m & 0xFF);
        const int spread = std::max({r, g, b}) - std::min({r, g, b});
        EXPECT_EQ(spread < 48, tab != 1) << "tab " << tab << ": colour spread " << spread;
    }
}

TEST(InGameMenusShot, APageOverTheBoardSetsThePanelBehindItsFrame)
{
    // The system menu opened on the board: the panel's corner outside the page's frame is veiled,
    // so its white name label no longer stands out as if it lay over the frame.
    const plat::Image page = shot::Read(shot::Path("save-system-adjust"));
    EXPECT_EQ(shot::WhitePixels(page, 0, 0, 28, 38), 0) << "the panel's label unveiled beside the frame";
    EXPECT_EQ(shot::WhitePixels(page, 60, 10, 80, 28), 0) << "the member's name unveiled above the frame";
}

TEST(InGameMenusShot, TheDialoguesBandStandsInFrontOfFiguresAndTheBoard)
{
    // The opening's hostess stands across the band: the band's rim runs unbroken in front of her,
    // and the board's message (the date made) stands on the same band over the town.
    for (const char* name : {"save-opening", "save-board-message"}) {
        const plat::Image shown = shot::Read(shot::Path(name));
        int broken = 0;
        for (int x = 80; x < 720; ++x)
            broken += !shot::Near(shot::At(shown, x, 436), qvart::palette::kWood, 40);
        EXPECT_EQ(broken, 0) << name << ": pixels of the band's rim covered";
        EXPECT_GT(shot::WhitePixels(shown, 155, 445, 400, 24), 40) << name << ": the line on the band";
    }
}

TEST(InGameMenusShot, TheLoadPageScrollsWithTheShopsPageButtonsAndAsks)
{
    shot::Check("load-load-page", {{"MNU_3_02.txt", 0, 0, 0, "the load page"},
                                   {"MNU_4_2.txt", 0, 0, 1, "slots 1-2"},
                                   {"MNU_3_2.txt", 246, 326, 0, "the second row under the mouse"},
                                   {"MNU_20_n0.txt", 247, 205, -1, "slot 1 is empty"}});
    // The next-page button under the mouse is lit where the save map has it, and scrolled.
    shot::Check("load-load-scrolled", {{"MNU_4_2.txt", 0, 0, 2, "slots 3-4"},
                                       {"MNU_4_4.txt", 0, 0, 1, "the next button lit"},
                                       {"MNU_4_3.txt", 0, 0, 0, "the previous button unlit"},
                                       {"MNU_20_n0.txt", 247, 205, 0, "slot 3's face"}});
    const auto [mx, my] = sample::RegionCentre(sample::kSaveLoadMap, 5);
    EXPECT_TRUE(shot::WorldSheets()
                    .Covers("MNU_4_4.txt", 1, 0, 0)
                    .Contains(mx + sample::kPageOriginX, my + sample::kPageOriginY))
        << "the next button's region lies outside its picture";
    shot::Check("load-load-ask", {{"MNU_2_5.txt", 0, 0, 0, "the confirmation"}});
    EXPECT_GT(shot::WhitePixels(shot::Read(shot::Path("load-load-ask")), 287, 304, 235, 30), 40)
        << "its question";
    shot::Check("load-loaded", {{"MNU_3_02.txt", 0, 0, -1, "the menu closed after the load"}});
}

TEST(InGameMenusShot, ASaveTheLoaderRefusesIsMarkedAndItsLoadShowsTheMessageBox)
{
    // Slot 3 (sound) and slot 4 (cut short): both show their preview, only slot 4 the red mark over
    // the foot of its face.
    constexpr plat::Argb kMark = 0xFFFF5050;
    const plat::Image marked = shot::Read(shot::Path("refused-marked"));
    shot::Check("refused-marked", {{"MNU_4_2.txt", 0, 0, 2, "slots 3-4"},
                                   {"MNU_20_n0.txt", 247, 205, 0, "slot 3's face"},
                                   {"MNU_20_n0.txt", 247, 327, 0, "slot 4's face"}});
    // The mark stands inside slot 4's face, off the row's frame: every pixel it changes (its
    // outline too) where slot 3's row, the same save, shows the face column unmarked.
    const shot::Box face = shot::WorldSheets().Covers("MNU_20_n0.txt", 0, 247, 327);
    const shot::Box row = SlotRow(1);
    int left = 800, top = 600, right = -1, bottom = -1;
    for (int y = row.y; y < row.y + row.h; ++y)
        for (int x = row.x; x < 380; ++x)
            if (!shot::Near(shot::At(marked, x, y), shot::At(marked, x, y - sample::kSlotRowPitch), 8)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The mark's four characters: their red strokes span more than 50 of their 80 pixels.
    EXPECT_GT(shot::Extent(marked, row, kMark).w, 50) << "slot 4's mark";
    EXPECT_TRUE(right >= 0 && face.Contains(left, top) && face.Contains(right, bottom))
        << "the mark covers " << left << "," << top << " to " << right << "," << bottom
        << ", beyond the face at " << face.x << "," << face.y << " " << face.w << "x" << face.h;
    EXPECT_EQ(shot::Extent(marked, SlotRow(0), kMark).w, 0) << "no mark on slot 3";
    EXPECT_GT(shot::WhitePixels(marked, 380, 332, 60, 22), 20) << "slot 4's name";
    // Its load: the message box with its line over the load page.
    shot::Check("refused-box", {{"MNU_3_02.txt", 0, 0, 0, "the load page under it"},
                                {"MNU_2_5.txt", 0, 0, 0, "the message box"}});
    EXPECT_GT(shot::WhitePixels(shot::Read(shot::Path("refused-box")), 287, 304, 235, 30), 40) << "its line";
    // After its OK the menu is still open, as it was.
    shot::Check("refused-closed", {{"MNU_3_02.txt", 0, 0, 0, "the load page"},
                                   {"MNU_2_5.txt", 0, 0, -1, "the box gone"},
                                   {"MNU_4_2.txt", 0, 0, 2, "still slots 3-4"}});
    EXPECT_GT(shot::Extent(shot::Read(shot::Path("refused-closed")), SlotRow(1), kMark).w, 50)
        << "slot 4 still marked";
}

// A save that failed: the message box with its line over the save page, and slot 3's row (the
// first of the second page) still empty.
TEST(InGameMenusShot, ASaveThatFailsShowsTheMessageBoxAndTheSlotStaysEmpty)
{
    shot::Check("failed-box", {{"MNU_3_01.txt", 0, 0, 0, "the save page under it"},
                               {"MNU_4_2.txt", 0, 0, 2, "slots 3-4"},
                               {"MNU_2_5.txt", 0, 0, 0, "the message box"},
                               {"MNU_20_n0.txt", 247, 205, -1, "slot 3 is empty"}});
    const plat::Image box = shot::Read(shot::Path("failed-box"));
    EXPECT_GT(shot::WhitePixels(box, 287, 304, 235, 30), 40) << "its line";
    // The box's "?" sign stands inside its frame (the panel at (265, 290), its face 6 pixels in,
    // rounded): its orange keeps clear of the frame and the face's gold rim.
    int left = 800, top = 600;
    for (int y = 291; y < 341; ++y)
        for (int x = 266; x < 316; ++x)
            if (shot::Near(shot::At(box, x, y), qvart::palette::kLit, 12))
                left = std::min(left, x), top = std::min(top, y);
    EXPECT_LT(left, 800) << "the sign";
    EXPECT_GE(left, 265 + 9) << "the sign over the frame's left side";
    EXPECT_GE(top, 290 + 9) << "the sign over the frame's top";
}

TEST(InGameMenusShot, TheBagAsksBeforeTheDateCardAndTheDateChoiceFollows)
{
    shot::Check("save-bag", {{"MNU_2_0.txt", 0, 0, 0, "the bag"},
                             {"MNU_2_1.txt", 0, 0, 0, "the cards' tab"},
                             {"MNU_2_4.txt", 0, 0, 0, "the text box's frame"},
                             {"MNU_2_i1.txt", 250, 401, 25, "the date card in cell 8"}});
    EXPECT_GE(
        shot::WorldSheets().DrawnAnimation(shot::Read(shot::Path("save-bag")), "MNU_2_i1.txt", 250, 201), 0)
        << "a card in the first cell";
    // Its close box, not under the mouse, reads as a working button: the white cross of the lit
    // one the shop shows, over its label.
    const plat::Image bag = shot::Read(shot::Path("save-bag"));
    int cross = 0;
    for (int i = 0; i < 23; ++i)
        cross += shot::Near(shot::At(bag, 547 + 25 + i, 404 + 19 + i), 0xFFFFFFFF, 40);
    EXPECT_GE(cross, 20) << "the close box's cross";
    // The date card under the mouse: its description in the box, clear of the box's frame and of
    // the page's title.
    shot::CheckItemTextBox("save-bag-hovered", 0, 343);
    shot::Check("save-bag-confirm", {{"MNU_2_5.txt", 0, 0, 0, "the confirmation"}});
    EXPECT_GT(shot::WhitePixels(shot::Read(shot::Path("save-bag-confirm")), 287, 304, 235, 30), 40)
        << "its question";
    // From the bag the partner step has no way back.
    shot::Check("save-date-partner",
                {{"MNU_10_2.txt", 0, 0, 0, "the partner step"}, {"MNU_10_6.txt", 0, 0, 2, "no back button"}});
    EXPECT_GE(shot::WorldSheets().DrawnAnimation(shot::Read(shot::Path("save-date-partner")), "MNU_10_7.txt",
                                                 234, 297),
              0)
        << "the first candidate's name";
    shot::Check("save-date-place", {{"MNU_10_1.txt", 0, 0, 0, "the place step"},
                                    {"MNU_10_4.txt", 172, 283, 0, "the first place under the mouse"},
                                    {"MNU_10_5.txt", 0, 0, 0, "its back button"}});
}

// The tracksuit bought at the clothes stall: the bag's outfit tab asks before it is worn, and then
// the doll at the right edge (a girl, kind 1, drawn at x 600) wears it instead of the uniform.
TEST(InGameMenusShot, AnOutfitFromTheBagIsWornAndTheDollShowsIt)
{
    shot::Check("outfit-bag", {{"MNU_2_1.txt", 0, 0, 2, "the outfits' tab"},
                               {"MNU_2_i3.txt", 250, 201, 2, "the tracksuit in cell 0"}});
    shot::Check("outfit-ask", {{"MNU_2_5.txt", 0, 0, 0, "the bag asks before it dresses"}});
    // Kind 1 draws its clothes 21 px left of and 4 px below the doll; the tracksuit (3103) is
    // clothes 2, the uniform (3110) clothes 9, each plus 20 for kind 1.
    shot::Check("outfit-worn", {{"MNU_2_0.txt", 0, 0, -1, "the bag closed"},
                                {"MD_CLOTHES_0022.txt", 579, 4, 0, "the tracksuit on the doll"},
                                {"MD_CLOTHES_0029.txt", 579, 4, -1, "the uniform taken off"}});
}

} // namespace
