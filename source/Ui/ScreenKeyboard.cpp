/*
 * Lets a player pick characters from pages of a 10-column grid and hands each one to the caller.
 * The constructor builds the pages once; after that only page and cell change, and together they
 * must always point at an existing cell, which Move and TurnPage ensure. Open resets both and
 * makes Update wait until the watched keys are let go. Each Update then returns at most one
 * action, and Draw shows the current page with its lit cell.
 */
#include "Ui/ScreenKeyboard.h"

#include "Ui/NameCharacters.h"
#include "Ui/UiBackend.h"
#include "engine/InputState.h"
#include "engine/ScanCodes.h"
#include "platform/Words.h"

#include <algorithm>
#include <span>

using plat::PadButton;

namespace {

// The dialogue window's blue and its bar of the lit row.
constexpr uint32_t kBackColour = 0xE0005096u;
constexpr uint32_t kLitColour = 0x80ED9DADu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The keys that must be up before a newly opened keyboard reacts. A key handled in Update but
// absent here could act on the very press that opened the keyboard.
constexpr int kKeys[] = {kKeyEnter, kKeyDelete, kKeyEnd,  kKeyPageUp, kKeyPageDown,
                         kKeyUp,    kKeyDown,   kKeyLeft, kKeyRight,  kKeyEscape};

// The characters in pages of a grid, each titled with `title` and its number.
void AddPages(std::vector<C_ScreenKeyboard::Page>& pages, const char* title,
              std::span<const char* const> chars)
{
    // Rounds up: 61 characters give (61 + 59) / 60 = 2 pages, 60 give 1, and an empty list adds no
    // page.
    const size_t count =
        (chars.size() + C_ScreenKeyboard::kCellsPerPage - 1) / C_ScreenKeyboard::kCellsPerPage;
    for (size_t p = 0; p < count; ++p) {
        C_ScreenKeyboard::Page page;
        page.title = std::string(title) + " " + std::to_string(p + 1) + "/" + std::to_string(count);
        const size_t from = p * C_ScreenKeyboard::kCellsPerPage;
        const size_t to = std::min(chars.size(), from + C_ScreenKeyboard::kCellsPerPage);
        for (size_t i = from; i < to; ++i) page.cells.emplace_back(chars[i]);
        pages.push_back(std::move(page));
    }
}

C_ScreenKeyboard::Page Letters(const char* title, char first, char last, const char* more = "")
{
    C_ScreenKeyboard::Page page{title, {}};
    // Each cell is a one-byte string, which is how Draw tells letters from double-byte characters.
    // A to Z plus ten digits makes 36 cells.
    for (char c = first; c <= last; ++c) page.cells.emplace_back(1, c);
    for (const char* m = more; *m; ++m) page.cells.emplace_back(1, *m);
    return page;
}

} // namespace

C_ScreenKeyboard::C_ScreenKeyboard() : quad(C_UiBackend::Get().MakeTemplateSprite("C_0001.txt"))
{
    pages.push_back(Letters("A-Z 0-9", 'A', 'Z', "0123456789"));
    pages.push_back(Letters("a-z", 'a', 'z'));
    AddPages(pages, plat::GameWord("Family names").c_str(), NameFamilyCharacters());
    AddPages(pages, plat::GameWord("Given names").c_str(), NameGivenCharacters());
}

C_ScreenKeyboard::~C_ScreenKeyboard() = default;

const C_PadLayout& C_ScreenKeyboard::Layout()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const C_PadLayout layout = [] {
        C_PadLayout l;
        l.AddKey(PadButton::A, kKeyEnter)
            .AddKey(PadButton::B, kKeyDelete)
            .AddKey(PadButton::Start, kKeyEnd)
            .AddKey(PadButton::LeftShoulder, kKeyPageUp)
            .AddKey(PadButton::RightShoulder, kKeyPageDown)
            .AddKey(PadButton::DpadUp, kKeyUp)
            .AddKey(PadButton::DpadDown, kKeyDown)
            .AddKey(PadButton::DpadLeft, kKeyLeft)
            .AddKey(PadButton::DpadRight, kKeyRight);
        return l;
    }();
    return layout;
}

void C_ScreenKeyboard::Open()
{
    open = true;
    page = cell = 0;
    waitForRelease = true;
}

int C_ScreenKeyboard::CellCount() const
{
    return static_cast<int>(pages[static_cast<size_t>(page)].cells.size());
}

const std::string& C_ScreenKeyboard::GetCellText() const
{
    return pages[static_cast<size_t>(page)].cells[static_cast<size_t>(cell)];
}

void C_ScreenKeyboard::Move(int dx, int dy)
{
    const int n = CellCount();
    int row = cell / kColumns;
    int column = cell % kColumns;
    if (dx != 0) {
        // The last row may be short. On a page of 36 cells row 3 holds 6, so Right from cell 35
        // wraps to cell 30.
        const int inRow = std::min(kColumns, n - row * kColumns);
        // C++ gives a negative remainder for a negative number, so the row length is added before
        // the second modulo: Left from column 0 of 6 gives -1, then 5.
        column = ((column + dx) % inRow + inRow) % inRow;
    }
    if (dy != 0) {
        // The rows that have a cell in this column.
        const int inColumn = n / kColumns + (column < n % kColumns ? 1 : 0);
        // On the same page column 7 exists in 3 rows only, so Down from cell 27 goes to cell 7 and
        // not into the gap at 37.
        row = ((row + dy) % inColumn + inColumn) % inColumn;
    }
    cell = row * kColumns + column;
}

void C_ScreenKeyboard::TurnPage(int delta)
{
    const int count = static_cast<int>(pages.size());
    page = ((page + delta) % count + count) % count;
    // Runs after page has changed, because CellCount reads the new page. Turning from cell 35 to
    // the 26 small letters lands on cell 25.
    cell = std::min(cell, CellCount() - 1);
}

C_ScreenKeyboard::Action C_ScreenKeyboard::Update(std::string& typed)
{
    if (!open) return Action::None;
    C_UiBackend& ui = C_UiBackend::Get();
    if (waitForRelease) {
        // The press that opened the keyboard (A, which now reads Enter) takes nothing.
        const bool held = std::any_of(std::begin(kKeys), std::end(kKeys), [&](int key) {
            const int state = ui.GetKeyState(key);
            return state == kInputHeld || state == kInputPressed;
        });
        if (held) return Action::None;
        // A key released in this very frame does nothing below, as only fresh presses count there.
        waitForRelease = false;
    }
    const auto pressed = [&](int key) { return ui.GetKeyState(key) == kInputPressed; };
    // Checked first, so finishing wins over any other key pressed in the same frame.
    if (pressed(kKeyEnd) || pressed(kKeyEscape) || ui.GetMouseButtonState(1) == kInputPressed) {
        open = false;
        return Action::Done;
    }
    // Turns and moves come before Delete and Enter, so Enter takes the cell reached in this frame.
    // Delete wins if both are pressed.
    if (pressed(kKeyPageUp)) TurnPage(-1);
    if (pressed(kKeyPageDown)) TurnPage(1);
    if (pressed(kKeyLeft)) Move(-1, 0);
    if (pressed(kKeyRight)) Move(1, 0);
    if (pressed(kKeyUp)) Move(0, -1);
    if (pressed(kKeyDown)) Move(0, 1);
    if (pressed(kKeyDelete)) return Action::Delete;
    if (pressed(kKeyEnter)) {
        typed = GetCellText();
        return Action::Type;
    }
    return Action::None;
}

void C_ScreenKeyboard::Draw()
{
    if (!open) return;
    C_UiBackend& ui = C_UiBackend::Get();
    quad->DrawEx(kLeft, kTop, kWidth, kHeight, kBackColour);
    const Page& shown = pages[static_cast<size_t>(page)];
    ui.DrawString(kLeft + 16, kTop + 10, 0, shown.title, kWhite);
    // Cell 23 is column 3, row 2: x 100 + 180 = 280 and y 276 + 96 = 372. The bar is inset by 4 on
    // each side and drawn before the characters so that they stay readable.
    const double litX = kLeft + kCellWidth * (cell % kColumns);
    const double litY = kGridTop + kCellHeight * (cell / kColumns);
    quad->DrawEx(litX + 4, litY + 4, kCellWidth - 8, kCellHeight - 8, kLitColour);
    for (size_t i = 0; i < shown.cells.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        // A double-byte character is two cells of the font wide, a letter one.
        const double textWidth = shown.cells[i].size() > 1 ? 20.0 : 10.0;
        // Centres the text in its 60-pixel cell: 20 pixels in for a double-byte character, 25 for
        // a letter.
        ui.DrawString(kLeft + kCellWidth * column + (kCellWidth - textWidth) / 2,
                      kGridTop + kCellHeight * row + 14, 0, shown.cells[i], kWhite);
    }
    // Looked up once, not in every frame the keyboard is drawn.
    static const std::string kHint = plat::GameWord("B delete  Start done  LB RB page");
    ui.DrawString(kLeft + 16, kTop + kHeight - 28, 0, kHint, kWhite);
}
