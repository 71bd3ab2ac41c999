/*
 * Builds and draws the page that lists each action with its keys, mouse text and controller
 * buttons. DeriveRow turns a binding into a row of texts, and ControlsPadText finds the buttons by
 * searching the pad layout for the binding's keys, so the names follow the layout in use.
 * ControlsSlant does the same for the four diagonal ways. C_ControlsPage holds the finished sheet
 * and only draws it.
 */
#include "Ui/ControlsPage.h"

#include "Ui/UiBackend.h"
#include "engine/ScanCodes.h"
#include "platform/Pad.h"
#include "platform/Words.h"

#include <algorithm>
#include <utility>

namespace {

using plat::PadButton;

// The dialogue window's blue, nearly opaque, as the history of the lines has it; the headings'
// yellow is the arrows'.
constexpr uint32_t kBackColour = 0xE8005096u;
constexpr uint32_t kLineColour = 0x80ED9DADu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The columns: action, keyboard, mouse, controller.
constexpr double kColumnX[4] = {30, 262, 412, 560};
// Each column ends 4 short of the next, as 30 + 228 = 258 before 262, and the last ends at 790 on
// the 800 wide page.
constexpr double kColumnWidth[4] = {228, 146, 144, 230};

// "↑", "↓", "←", "→", and the slant's "↗", "↘", "↙", "↖".
constexpr const char* kUp = "\xA1\xF4";
constexpr const char* kDown = "\xA1\xF5";
constexpr const char* kLeft = "\xA1\xF6";
constexpr const char* kRight = "\xA1\xF7";
// The order is that of kCompass in ControlsSlant and of the position tables in Draw; one index
// runs through them all, so they must change together.
constexpr const char* kSlantArrows[4] = {"\xA1\xF9", "\xA1\xFB", "\xA1\xFA", "\xA1\xF8"};

// Both Ctrl keys share a name, as do both Shift keys; DeriveRow drops the repeat. The digits 1 to
// 9 are not here because ControlsKeyName computes them.
constexpr std::pair<int, const char*> kKeyNames[] = {
    {kKeyEscape, "Esc"},
    {kKeyEnter, "Enter"},
    {kKeySpace, "Space"},
    {kKeyF1, "F1"},
    {kKeyF2, "F2"},
    {kKeyF3, "F3"},
    {kKeyF, "F"},
    {kKeyS, "S"},
    {kKeyA, "A"},
    {kKeyD, "D"},
    {kKeyZ, "Z"},
    {kKeyX, "X"},
    {kKeyC, "C"},
    {kKeyW, "W"},
    {kKeyQ, "Q"},
    {kKeyO, "O"},
    {kKeyP, "P"},
    {kKeyComma, ","},
    {kKeyPeriod, "."},
    {kKeySlash, "/"},
    {kKeyLeftControl, "Ctrl"},
    {kKeyRightControl, "Ctrl"},
    {kKeyLeftShift, "Shift"},
    {kKeyRightShift, "Shift"},
    {kKeyPageUp, "PgUp"},
    {kKeyPageDown, "PgDn"},
    {kKeyUp, kUp},
    {kKeyDown, kDown},
    {kKeyLeft, kLeft},
    {kKeyRight, kRight},
};

// The buttons in the order the page names them.
constexpr std::pair<PadButton, const char*> kButtonNames[] = {
    {PadButton::A, "A"},
    {PadButton::B, "B"},
    {PadButton::X, "X"},
    {PadButton::Y, "Y"},
    {PadButton::LeftShoulder, "LB"},
    {PadButton::RightShoulder, "RB"},
    {PadButton::LeftStick, "L3"},
    {PadButton::RightStick, "R3"},
    {PadButton::Back, "Back"},
    {PadButton::Start, "Start"},
};
// Kept apart from the other buttons so that ControlsPadText can count the directions and shorten a
// full set.
constexpr std::pair<PadButton, const char*> kDpad[] = {{PadButton::DpadUp, kUp},
                                                       {PadButton::DpadDown, kDown},
                                                       {PadButton::DpadLeft, kLeft},
                                                       {PadButton::DpadRight, kRight}};

void Join(std::string& to, const std::string& word)
{
    // An empty word adds no space, so callers can pass optional texts unchecked.
    if (word.empty()) return;
    if (!to.empty()) to += " ";
    to += word;
}

bool Holds(const C_PadLayout& layout, int pad, PadButton button, const S_ControlsBinding& binding)
{
    const C_PadLayout::Keys& keys = layout.GetKeys(pad, button);
    const auto held = [&keys](int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    // A chord needs all its keys on this one button. The empty test matters because all_of is true
    // for an empty list, which would match every button.
    if (binding.chord)
        return !binding.keys.empty() && std::all_of(binding.keys.begin(), binding.keys.end(), held);
    // Outside a chord, one shared key is enough, or else a shared mouse button; a negative mouse
    // value means the button has none.
    if (std::any_of(binding.keys.begin(), binding.keys.end(), held)) return true;
    const int mouse = layout.GetMouseButton(pad, button);
    return mouse >= 0 && std::find(binding.mouseButtons.begin(), binding.mouseButtons.end(), mouse) !=
                             binding.mouseButtons.end();
}

bool TriggerHolds(int key, const S_ControlsBinding& binding)
{
    // Zero stands for a trigger without a key and must not match a binding.
    if (key == 0) return false;
    // A trigger carries a single key, so it cannot fulfil a chord of two, such as Ctrl with S.
    if (binding.chord) return binding.keys.size() == 1 && binding.keys[0] == key;
    return std::find(binding.keys.begin(), binding.keys.end(), key) != binding.keys.end();
}

} // namespace

std::string ControlsKeyName(int scanCode)
{
    // Relies on nine consecutive codes from kKey1: kKey1 + 8 gives "9".
    if (scanCode >= kKey1 && scanCode < kKey1 + 9) return std::string(1, char('1' + (scanCode - kKey1)));
    for (const auto& [code, name] : kKeyNames)
        if (code == scanCode) return name;
    // A key without a name gives an empty text, which DeriveRow leaves out of the row.
    return {};
}

std::string ControlsPadText(const S_ControlsBinding& binding, const C_PadLayout& layout)
{
    std::string text;
    for (const auto& [button, name] : kButtonNames)
        if (Holds(layout, binding.pad, button, binding)) Join(text, name);
    if (TriggerHolds(layout.GetLeftTriggerKey(), binding)) Join(text, "LT");
    // The right trigger is tested as the right Ctrl key, not looked up in the layout like the left
    // one.
    if (TriggerHolds(kKeyRightControl, binding)) Join(text, "RT");
    std::string arrows;
    int count = 0;
    for (const auto& [button, arrow] : kDpad)
        if (Holds(layout, binding.pad, button, binding)) arrows += arrow, ++count;
    // All four directions become the plain word; fewer are spelled out, so up and down give the
    // word with two arrows directly after it.
    if (count == 4)
        Join(text, plat::GameWord("d-pad"));
    else if (count > 0)
        Join(text, plat::GameWord("d-pad") + arrows);
    Join(text, binding.padExtra);
    return text;
}

S_ControlsRow DeriveRow(const S_ControlsBinding& binding, const C_PadLayout& layout)
{
    // The field order is action, keyboard, mouse, controller. A keysText that is not empty
    // replaces the names derived below.
    S_ControlsRow row{binding.action, binding.keysText, binding.mouse, ControlsPadText(binding, layout)};
    std::vector<std::string> named;
    if (row.keyboard.empty())
        for (const int key : binding.keys) {
            const std::string name = ControlsKeyName(key);
            // Both Ctrl keys, both Shift keys: the name once.
            if (name.empty() || std::find(named.begin(), named.end(), name) != named.end()) continue;
            named.push_back(name);
            // A chord reads "Ctrl+S", while alternatives are parted by spaces, as in "Enter
            // Space". The first name goes through Join in both cases, so no plus sign leads.
            if (binding.chord && !row.keyboard.empty())
                row.keyboard += "+" + name;
            else
                Join(row.keyboard, name);
        }
    return row;
}

std::array<std::string, 4> ControlsSlant(const C_PadLayout& layout)
{
    std::array<std::string, 4> slant;
    // The keypad's 9, 3, 1 and 7 stand north-east, south-east, south-west and north-west.
    static constexpr int kCompass[4] = {kKeypad9, kKeypad3, kKeypad1, kKeypad7};
    // Finds the arrow key that kWalkKeys pairs with each diagonal, then names the buttons that
    // hold that arrow. A diagonal without a pair keeps an empty text.
    for (size_t d = 0; d < 4; ++d)
        for (const auto& [arrow, keypad] : C_PadLayout::kWalkKeys)
            if (keypad == kCompass[d]) {
                S_ControlsBinding binding;
                binding.keys = {arrow};
                slant[d] = ControlsPadText(binding, layout);
            }
    return slant;
}

// The parameter hides the member of the same name and is moved from here, so code added to the
// body would have to use this->sheet.
C_ControlsPage::C_ControlsPage(S_ControlsSheet sheet)
    : sheet(std::move(sheet)), quad(C_UiBackend::Get().MakeTemplateSprite("C_0001.txt"))
{
}

C_ControlsPage::~C_ControlsPage() = default;

void C_ControlsPage::Draw()
{
    C_UiBackend& ui = C_UiBackend::Get();
    // Drawn first, as everything after it lies on top of this 800 by 600 backing.
    quad->DrawEx(0.0, 0.0, 800.0, 600.0, kBackColour);
    ui.DrawString(kColumnX[0], 24.0, 0, sheet.title, kArrowColour);
    // The page's own words, looked up once, not in every frame it is drawn.
    static const std::string headings[4] = {"", plat::GameWord("Keyboard"), plat::GameWord("Mouse"),
                                            plat::GameWord("Controller")};
    // Set at the first Draw and kept for the rest of the run, so the game's words must be ready by
    // then.
    static const std::string kWalk = plat::GameWord("walk");
    static const std::string kClose = plat::GameWord("F1, Esc, B, the right button or Back: close");
    // Starts at 1 because the action column has no heading.
    for (int c = 1; c < 4; ++c) ui.DrawString(kColumnX[c], 64.0, 0, headings[c], kArrowColour);
    quad->DrawEx(kColumnX[0], 88.0, 770.0 - kColumnX[0], 2.0, kLineColour);
    double y = kTableTop;
    for (const S_ControlsRow& row : sheet.rows) {
        // Same order as kColumnX and kColumnWidth. Pointers spare copying four texts per row in
        // every frame.
        const std::string* cells[4] = {&row.action, &row.keyboard, &row.mouse, &row.controller};
        for (int c = 0; c < 4; ++c)
            if (!cells[c]->empty())
                ui.DrawTextBox(kColumnX[c], y, kColumnWidth[c], kRowPitch, 0, *cells[c], kWhite, -1.0f);
        // Moves on by a full row even when cells are empty, which keeps the columns level.
        y += kRowPitch;
    }
    // The first text stands for all four: a sheet that leaves it empty gets no diagram.
    if (!sheet.slant[0].empty()) {
        // The town's four ways, as the d-pad walks them: an arrow on the slant and its button.
        static constexpr double kArrowAt[4][2] = {{40, -40}, {40, 40}, {-40, 40}, {-40, -40}};
        // The right labels start at 64, past their arrows. The left ones start at -150, which
        // leaves 102 before their arrows at -48.
        static constexpr double kLabelAt[4][2] = {{64, -52}, {64, 40}, {-150, 40}, {-150, -52}};
        ui.DrawString(kSlantX - 30, kSlantY - 8, 0, kWalk, kWhite);
        for (size_t d = 0; d < 4; ++d) {
            ui.DrawString(kSlantX + kArrowAt[d][0] - 8, kSlantY + kArrowAt[d][1] - 8, 0, kSlantArrows[d],
                          kArrowColour);
            ui.DrawString(kSlantX + kLabelAt[d][0], kSlantY + kLabelAt[d][1], 0, sheet.slant[d], kWhite);
        }
    }
    ui.DrawString(kColumnX[0], 568.0, 0, kClose, kWhite);
}
