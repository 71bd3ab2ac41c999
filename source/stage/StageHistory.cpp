/*
 * Shows a window of kRows entries over a list of lines owned elsewhere. The window is nothing but
 * the index of its top entry, first: Open sets it to the end of the list, Scroll moves it within
 * bounds, and Draw counts on from it. Update adds up all of a frame's input into one signed row
 * count before it scrolls. WantsOpen only reports the wish, and the caller has to call Open; while
 * closed, Update and Draw do nothing.
 */
#include "stage/StageHistory.h"

#include "Ui/UiBackend.h"
#include "engine/InputState.h"
#include "engine/ScanCodes.h"
#include "platform/Input.h"
#include "platform/Pad.h"
#include "platform/Words.h"

#include <algorithm>

namespace {

// The dialogue window's blue, nearly opaque, and its bar of the lit row.
constexpr uint32_t kBackColour = 0xE8005096u;
constexpr uint32_t kChoiceBar = 0x80ED9DADu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The mark of a row taken, "→".
constexpr const char* kChoiceMark = "\xA1\xF7";

// A held stick scrolls a row at once, then a row every kStickRepeat frames after kStickDelay.
constexpr int kStickDelay = 20;
constexpr int kStickRepeat = 6;

bool Pressed(int state)
{
    return state == kInputPressed;
}

} // namespace

// Only a reference to the lines is kept, so they must outlive this object.
C_StageHistory::C_StageHistory(const C_LineHistory& lines)
    : lines(lines), quad(C_UiBackend::Get().MakeTemplateSprite("C_0001.txt"))
{
}

C_StageHistory::~C_StageHistory() = default;

bool C_StageHistory::WantsOpen() const
{
    C_UiBackend& ui = C_UiBackend::Get();
    return lines.Size() > 0 && (ui.GetMouseWheel() > 0 || Pressed(ui.GetKeyState(kKeyPageUp)));
}

// The highest value first may take, which puts the newest entry in the bottom row. Twenty lines
// give 12; eight or fewer give 0, where the plain unsigned subtraction would wrap.
size_t C_StageHistory::LastFirst() const
{
    return lines.Size() > kRows ? lines.Size() - kRows : 0;
}

void C_StageHistory::Open()
{
    open = true;
    first = LastFirst();
    stickFrames = 0;
}

void C_StageHistory::Scroll(long rows)
{
    // Computed in signed long, so scrolling up past the start gives a negative number that clamps
    // to 0 instead of wrapping.
    const long to = std::clamp(static_cast<long>(first) + rows, 0L, static_cast<long>(LastFirst()));
    first = static_cast<size_t>(to);
}

// The first axis past half decides, by pad slot and with the left stick before the right, so
// opposite sticks don't cancel out. Negative values scroll towards older lines.
int C_StageHistory::StickDirection()
{
    for (int slot = 0; slot < plat::kPadSlots; ++slot) {
        plat::PadState state;
        if (!plat::ReadPad(slot, state)) continue;
        for (const auto axis : {plat::PadAxis::LeftY, plat::PadAxis::RightY}) {
            const int value = state.axes[static_cast<int>(axis)];
            if (value < -plat::kPadAxisMax / 2) return -1;
            if (value > plat::kPadAxisMax / 2) return 1;
        }
    }
    return 0;
}

void C_StageHistory::Update()
{
    if (!open) return;
    C_UiBackend& ui = C_UiBackend::Get();
    // Closing returns before any scrolling, so other input of the same frame is dropped.
    if (Pressed(ui.GetKeyState(kKeyEscape)) || Pressed(ui.GetMouseButtonState(1))) {
        open = false;
        return;
    }
    // Turning the wheel up is positive but must lower first, hence the minus. The division drops
    // anything short of a full kWheelDelta.
    long rows = -ui.GetMouseWheel() / plat::kWheelDelta;
    if (Pressed(ui.GetKeyState(kKeyUp))) --rows;
    if (Pressed(ui.GetKeyState(kKeyDown))) ++rows;
    if (Pressed(ui.GetKeyState(kKeyPageUp))) rows -= kRows;
    if (Pressed(ui.GetKeyState(kKeyPageDown))) rows += kRows;
    if (const int stick = StickDirection(); stick != 0) {
        // Scrolls when the count is 0, then at 20, 26, 32 and so on. The count rises on every held
        // frame and returns to 0 on release, so a new push acts at once.
        if (stickFrames == 0 ||
            (stickFrames >= kStickDelay && (stickFrames - kStickDelay) % kStickRepeat == 0))
            rows += stick;
        ++stickFrames;
    } else {
        stickFrames = 0;
    }
    Scroll(rows);
}

void C_StageHistory::Draw()
{
    if (!open) return;
    C_UiBackend& ui = C_UiBackend::Get();
    quad->DrawEx(0.0, 0.0, 800.0, 600.0, kBackColour);
    // Looked up once, not in every frame the history is drawn.
    static const std::string kTitle = plat::GameWord("History of the lines");
    ui.DrawString(40.0, 24.0, 0, kTitle, kWhite);
    // Stops at the end of the list when fewer than kRows entries exist.
    const size_t end = std::min(lines.Size(), first + kRows);
    for (size_t i = first; i < end; ++i) {
        const C_LineHistory::Entry& entry = lines.At(i);
        // Rows are placed by their distance from first: the top one at 64, the third at 64 + 2 *
        // 62 = 188, the eighth at 498.
        const double y = kTop + kPitch * static_cast<double>(i - first);
        if (entry.choice) {
            quad->DrawEx(150.0, y - 2.0, 620.0, 27.0, kChoiceBar);
            ui.DrawString(155.0, y, 0, kChoiceMark, kWhite);
            ui.DrawTextBox(185.0, y, 580.0, kPitch - 8.0, 0, entry.text, kWhite, -1.0f);
            continue;
        }
        // A line without a speaker leaves the name column blank, and its text still starts at 155.
        if (!entry.speaker.empty()) ui.DrawString(40.0, y, 0, entry.speaker, kWhite);
        ui.DrawTextBox(155.0, y, 610.0, kPitch - 8.0, 0, entry.text, kWhite, -1.0f);
    }
}
