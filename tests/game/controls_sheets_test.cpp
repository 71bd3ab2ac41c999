// The controls page's tables: each row's keyboard and controller columns as the screens' own
// layouts and keys make them, and the board's slant as the walk's arrows map to the keypad.
#include "game/ControlsSheets.h"

#include "engine/ScanCodes.h"
#include "platform/Words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using plat::GameWord;

// The narrowest row of `screen` whose binding holds `key` (or, for key 0, mouse button `mouse`).
S_ControlsRow RowOf(E_ControlsScreen screen, int key, int mouse = -1, int pad = 0)
{
    const std::vector<S_ControlsBinding> bindings = ControlsBindings(screen);
    const S_ControlsBinding* best = nullptr;
    const auto width = [](const S_ControlsBinding& b) { return b.keys.size() + b.mouseButtons.size(); };
    for (const S_ControlsBinding& b : bindings) {
        const bool holds =
            key != 0 ? std::find(b.keys.begin(), b.keys.end(), key) != b.keys.end()
                     : std::find(b.mouseButtons.begin(), b.mouseButtons.end(), mouse) != b.mouseButtons.end();
        if (b.pad == pad && holds && (!best || width(b) < width(*best))) best = &b;
    }
    return best ? DeriveRow(*best, ControlsLayout(screen)) : S_ControlsRow{};
}

TEST(ControlsSheetsTest, EachRowNamesTheKeysAndTheButtonsThatHoldThem)
{
    const std::string dpad = GameWord("d-pad");
    struct Case
    {
        E_ControlsScreen screen;
        int key;   // the row's key, or 0 for a mouse row
        int mouse; // the row's mouse button when key is 0
        int pad;
        std::string keyboard;
        std::string controller;
    };
    using S = E_ControlsScreen;
    const Case cases[] = {
        {S::Board, kKeySpace, -1, 0, "Space", "X"},
        {S::Board, kKeyF, -1, 0, "F", "Start"},
        {S::Board, kKeyS, -1, 0, "S", "Back"},
        {S::Board, kKeyA, -1, 0, "A", ""},
        {S::Board, 0, 0, 0, "", "A"},
        {S::Board, 0, 1, 0, "", "B"},
        {S::Board, kKeyRightControl, -1, 0, "Ctrl", "RT"},
        {S::Board, kKeyF1, -1, 0, "F1", GameWord("hold Back")},
        // On a walk B is the step back, not the right button.
        {S::Walk, kKeyPadBack, -1, 0, "", "B"},
        {S::Walk, 0, 1, 0, "", ""},
        {S::Walk, kKeyUp, -1, 0, GameWord("keypad 9 3 1 7, arrows"), dpad},
        {S::Walk, kKeySpace, -1, 0, "Space", "X"},
        {S::Stage, kKeyPadYes, -1, 0, "Enter", "A"},
        {S::Stage, kKeyUp, -1, 0, "\xA1\xF4 \xA1\xF5", dpad + "\xA1\xF4\xA1\xF5"},
        {S::Stage, kKeyF2, -1, 0, "F2", "Y"},
        {S::Stage, kKeyF3, -1, 0, "F3", "R3"},
        {S::Stage, kKeyPageUp, -1, 0, "PgUp", "LT"},
        // Ctrl and Shift together: no button holds both.
        {S::Stage, kKeyLeftShift, -1, 0, "Ctrl+Shift", ""},
        {S::Menus, kKeyPadNo, -1, 0, "Esc", "B"},
        {S::Menus, kKeyPadPrevPage, -1, 0, "", "LB RB"},
        {S::Menus, 0, 0, 0, "", "A"},
        {S::Catching, kKeyLeft, -1, 0, "\xA1\xF6 \xA1\xF7", "A B " + dpad + "\xA1\xF6\xA1\xF7"},
        {S::Quiz, kKeyEnter, -1, 0, "Enter", "A"},
        {S::Quiz, kKeyDown, -1, 0, "\xA1\xF4 \xA1\xF5 \xA1\xF6 \xA1\xF7", dpad},
        {S::Sums, kKeyRight, -1, 0, "\xA1\xF6 \xA1\xF7", dpad + "\xA1\xF6\xA1\xF7"},
        {S::HiddenItems, 0, 0, 0, "", "A"},
        {S::Duel, kKeyX, -1, 0, "Z X C", dpad + "\xA1\xF4\xA1\xF6\xA1\xF7"},
        {S::Duel, kKeyW, -1, 0, "W", "A"},
        {S::Duel, kKeyQ, -1, 0, "Q", "B"},
        {S::Duel, kKeyPeriod, -1, 1, ", . /", dpad + "\xA1\xF4\xA1\xF6\xA1\xF7"},
        {S::Duel, kKeyO, -1, 1, "O", "A"},
        {S::Duel, kKeyP, -1, 1, "P", "B"},
        {S::Duel, kKeySpace, -1, 0, "Space Enter", "A X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << int(c.screen) << " key " << c.key << " mouse "
                                        << c.mouse << " pad " << c.pad);
        const S_ControlsRow row = RowOf(c.screen, c.key, c.mouse, c.pad);
        ASSERT_FALSE(row.action.empty()) << "no such row";
        EXPECT_EQ(row.keyboard, c.keyboard);
        EXPECT_EQ(row.controller, c.controller);
    }
}

TEST(ControlsSheetsTest, EverySheetEndsWithThisPageAndOnlyTheBoardsDrawTheSlant)
{
    const std::string dpad = GameWord("d-pad");
    for (int s = int(E_ControlsScreen::Board); s <= int(E_ControlsScreen::Duel); ++s) {
        const auto screen = E_ControlsScreen(s);
        SCOPED_TRACE(s);
        const S_ControlsSheet sheet = ControlsSheet(screen, ControlsLayout(screen));
        EXPECT_FALSE(sheet.title.empty());
        ASSERT_FALSE(sheet.rows.empty());
        EXPECT_EQ(sheet.rows.back().keyboard, "F1");
        for (const S_ControlsRow& row : sheet.rows) EXPECT_FALSE(row.action.empty());
        const bool board = screen == E_ControlsScreen::Board || screen == E_ControlsScreen::Walk;
        if (!board) {
            EXPECT_TRUE(sheet.slant[0].empty());
            continue;
        }
        // North-east, south-east, south-west, north-west: the keypad's 9, 3, 1, 7, which the
        // d-pad's up, right, down and left hold on a walk.
        EXPECT_EQ(sheet.slant[0], dpad + "\xA1\xF4");
        EXPECT_EQ(sheet.slant[1], dpad + "\xA1\xF7");
        EXPECT_EQ(sheet.slant[2], dpad + "\xA1\xF5");
        EXPECT_EQ(sheet.slant[3], dpad + "\xA1\xF6");
    }
}

} // namespace
