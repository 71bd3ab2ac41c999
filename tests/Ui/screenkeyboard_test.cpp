// The on-screen keyboard of the name fields: its pages, its moves and its keys.
#include "FakeUiBackend.h"

#include "Ui/FontDrawer.h"
#include "Ui/NameCharacters.h"
#include "Ui/ScreenKeyboard.h"
#include "engine/InputState.h"
#include "engine/ScanCodes.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ScreenKeyboardTest, OffersLettersDigitsAndTheNameCharactersEachOnceAndInTheGamesFaces)
{
    FakeUiBackend ui;
    C_ScreenKeyboard keyboard;
    const auto& pages = keyboard.GetPages();
    ASSERT_GE(pages.size(), 4u);
    EXPECT_EQ(pages[0].cells.size(), 36u);
    EXPECT_EQ(pages[0].cells[0], "A");
    EXPECT_EQ(pages[0].cells[35], "9");
    EXPECT_EQ(pages[1].cells[25], "z");
    EXPECT_GE(NameFamilyCharacters().size(), 100u);
    EXPECT_GE(NameGivenCharacters().size(), 300u);

    std::string why;
    const auto kai = plat::Font::Open(C_FontDrawer::kDefaultFace, 20, 10, why);
    const auto ming = plat::Font::Open(C_FontDrawer::kOtherFace, 20, 10, why);
    ASSERT_TRUE(kai && ming) << why;
    std::set<std::string> seen;
    size_t names = 0;
    for (size_t p = 2; p < pages.size(); ++p) {
        EXPECT_LE(pages[p].cells.size(), size_t{C_ScreenKeyboard::kCellsPerPage});
        for (const std::string& c : pages[p].cells) {
            ++names;
            ASSERT_EQ(c.size(), 2u);
            EXPECT_TRUE(seen.insert(c).second) << "twice: " << c;
            const char32_t code = plat::Cp950CharToCodePoint(uint8_t(c[0]), uint8_t(c[1]));
            ASSERT_NE(code, U'\uFFFD') << c;
            EXPECT_TRUE(kai->HasCharacter(code)) << std::hex << uint32_t(code);
            EXPECT_TRUE(ming->HasCharacter(code)) << std::hex << uint32_t(code);
        }
    }
    EXPECT_EQ(names, NameFamilyCharacters().size() + NameGivenCharacters().size());
    EXPECT_FALSE(kai->HasCharacter(U'\uE000')); // a private-use point has none
}

// Steps wrap round their row or column and never land on an empty cell; a page turn keeps the
// lit cell where the new page has it.
TEST(ScreenKeyboardTest, MovesWrapRoundThePagesCells)
{
    FakeUiBackend ui;
    C_ScreenKeyboard keyboard;
    keyboard.Open();
    struct Step
    {
        int dx, dy, page; // page: a turn of the page instead when not 0
        int cell;
        int onPage;
    };
    // Page 0 has 36 cells: rows of 10, 10, 10 and 6.
    const Step steps[] = {
        {-1, 0, 0, 9, 0},  {1, 0, 0, 0, 0},   {0, -1, 0, 30, 0}, {0, -1, 0, 20, 0}, {0, 1, 0, 30, 0},
        {-1, 0, 0, 35, 0}, {1, 0, 0, 30, 0},  {0, 1, 0, 0, 0},   {1, 0, 0, 1, 0},   {0, 0, 1, 1, 1},
        {0, 0, 0, 1, 1},   {0, -1, 0, 21, 1}, {0, 1, 0, 1, 1},   {-1, 0, 0, 0, 1},  {0, 0, -1, 0, 0},
    };
    // Page 1 has 26: rows of 10, 10 and 6; its column 1 has three rows.
    keyboard.Move(0, 0);
    for (const Step& s : steps) {
        if (s.page)
            keyboard.TurnPage(s.page);
        else
            keyboard.Move(s.dx, s.dy);
        EXPECT_EQ(keyboard.GetCell(), s.cell) << s.dx << "," << s.dy << " page " << s.page;
        EXPECT_EQ(keyboard.GetPage(), s.onPage);
    }
    // Column 6 of page 0 has three rows: up from its top goes to the third.
    for (int i = 0; i < 6; ++i) keyboard.Move(1, 0);
    keyboard.Move(0, -1);
    EXPECT_EQ(keyboard.GetCell(), 26);
    keyboard.Move(0, 1);
    EXPECT_EQ(keyboard.GetCell(), 6);
    for (int i = 0; i < 6; ++i) keyboard.Move(-1, 0);
    // Onto page 1 from cell 35: page 1's last cell.
    for (int i = 0; i < 5; ++i) keyboard.Move(-1, 0);
    keyboard.Move(0, -1);
    ASSERT_EQ(keyboard.GetCell(), 35);
    keyboard.TurnPage(1);
    EXPECT_EQ(keyboard.GetCell(), 25);
    // Round the pages both ways.
    const int count = static_cast<int>(keyboard.GetPages().size());
    keyboard.TurnPage(count);
    EXPECT_EQ(keyboard.GetPage(), 1);
    keyboard.TurnPage(-2);
    EXPECT_EQ(keyboard.GetPage(), count - 1);
}

// The press that opened it takes nothing; then A (Enter) types, B (Delete) deletes, the shoulders
// turn the pages, Start (End), Escape or the right button are done.
TEST(ScreenKeyboardTest, KeysTakeDeleteTurnAndFinish)
{
    FakeUiBackend ui;
    C_ScreenKeyboard keyboard;
    std::string typed;
    EXPECT_EQ(keyboard.Update(typed), C_ScreenKeyboard::Action::None); // closed
    keyboard.Open();
    ui.Key(kKeyEnter, kInputHeld);
    EXPECT_EQ(keyboard.Update(typed), C_ScreenKeyboard::Action::None);
    ui.Key(kKeyEnter, kInputReleased);
    EXPECT_EQ(keyboard.Update(typed), C_ScreenKeyboard::Action::None);
    ui.Key(kKeyEnter, kInputPressed);
    EXPECT_EQ(keyboard.Update(typed), C_ScreenKeyboard::Action::Type);
    EXPECT_EQ(typed, "A");
    ui.ClearInput();
    ui.Key(kKeyPageDown, kInputPressed);
    ui.Key(kKeyPageDown, kInputPressed);
    EXPECT_EQ(keyboard.Update(typed), C_ScreenKeyboard::Action::None);
    ui.ClearInput();
    ui.Key(kKeyPageDown, kInputPressed);
    keyboard.Update(typed);
    EXPECT_EQ(keyboard.GetPage(), 2);
    ui.ClearInput();
    ui.Key(kKeyRight, kInputPressed);
    ui.Key(kKeyEnter, kInputPressed);
    EXPECT_EQ(keyboard.Update(typed), C_ScreenKeyboard::Action::Type);
    EXPECT_EQ(typed, NameFamilyCharacters()[1]);
    ui.ClearInput();
    ui.Key(kKeyDelete, kInputPressed);
    EXPECT_EQ(keyboard.Update(typed), C_ScreenKeyboard::Action::Delete);
    ui.ClearInput();
    ui.Key(kKeyPageUp, kInputPressed);
    keyboard.Update(typed);
    EXPECT_EQ(keyboard.GetPage(), 1);

    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        ui.ClearInput();
        keyboard.Open();
        keyboard.Update(typed); // nothing held: ready
        if (how == 0) ui.Key(kKeyEnd, kInputPressed);
        if (how == 1) ui.Key(kKeyEscape, kInputPressed);
        if (how == 2) ui.buttons[1] = kInputPressed;
        EXPECT_EQ(keyboard.Update(typed), C_ScreenKeyboard::Action::Done);
        EXPECT_FALSE(keyboard.IsOpen());
    }
    // Its layout: nothing on the mouse buttons, the keys above on the buttons.
    const C_PadLayout& layout = C_ScreenKeyboard::Layout();
    for (int b = 0; b < plat::kPadButtonCount; ++b)
        EXPECT_EQ(layout.GetMouseButton(0, plat::PadButton(b)), -1) << b;
    EXPECT_EQ(layout.GetKeys(0, plat::PadButton::A)[0], kKeyEnter);
    EXPECT_EQ(layout.GetKeys(0, plat::PadButton::B)[0], kKeyDelete);
    EXPECT_EQ(layout.GetKeys(0, plat::PadButton::Start)[0], kKeyEnd);
    EXPECT_EQ(layout.GetKeys(0, plat::PadButton::RightShoulder)[0], kKeyPageDown);
}

} // namespace
