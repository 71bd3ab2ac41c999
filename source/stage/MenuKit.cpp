/*
 * Gives the menus free functions over the UI backend, the world and the cursor, so that a page can
 * read input, play sounds and draw numbers without holding any of them. The step functions are
 * meant for a page's update and report through their return value or the caller's variables. The
 * two box classes hold a question and a message that stay up across frames.
 */
#include "stage/MenuKit.h"

#include "Ui/MenuHost.h"

#include "Ui/Colours.h"
#include "Ui/MouseCursor.h"
#include "Ui/YesNoBox.h"
#include "engine/InputState.h"
#include "engine/PadLayout.h"
#include "engine/ScanCodes.h"
#include "world/GameWorld.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace menu {

Sheet MakeSheet(const std::string& key)
{
    return C_UiBackend::Get().MakeTemplateSprite(key);
}

void LoadHitMap(C_HitMap& map, int menu, const std::string& name)
{
    char path[64];
    std::snprintf(path, sizeof path, "images/menu%02d/%s.pcx", menu, name.c_str());
    if (!map.Load(path)) {
        // A failed load leaves the map freed and a line on the console; the menu goes on without
        // it.
        map.Free();
        C_MenuHost::Get().ConsoleLine(std::string("no hit map ") + path + " in chkhit.dat");
    }
}

C_UiBackend& Ui()
{
    return C_UiBackend::Get();
}

C_GameWorld* World()
{
    return C_GameWorld::GetInstance();
}

bool Pressed(int button)
{
    return Ui().GetMouseButtonState(button) == kInputPressed;
}

void SetCursor(unsigned shape)
{
    C_MouseCursor::GetInstance()->SetShape(shape);
}

void Play(const char* sound)
{
    Ui().PlaySound(sound);
}

void DrawNumber(C_UiTemplateSprite& digits, long long value, double x, double y, double pitch)
{
    DrawDigits(digits, std::to_string(value), x, y, pitch);
}

// Each character takes up one pitch, drawn or not: at pitch 24 the 5 of "-5" stands at x + 24 even
// when a negative minusFrame leaves the minus out. The return value counts characters, not digits
// drawn.
int DrawDigits(C_UiTemplateSprite& digits, const std::string& text, double x, double y, double pitch,
               int minusFrame)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const double at = x + pitch * static_cast<double>(i);
        if (text[i] == '-' && minusFrame >= 0) {
            digits.SetAnimation(static_cast<unsigned>(minusFrame));
            digits.Draw(at, y);
        }
        if (text[i] < '0' || text[i] > '9') continue;
        digits.SetAnimation(static_cast<unsigned>(text[i] - '0'));
        digits.Draw(at, y);
    }
    return static_cast<int>(text.size());
}

int ItemSheet(int id)
{
    return id < 2000 ? 0 : id <= 3000 ? 1 : 2;
}

// The highest range is tested first, since an id from 3201 up passes the second test too. 3101
// gives frame 0, 3201 gives 201 - 189 = 12, and 2001 gives 0.
int ItemFrame(int id)
{
    if (id >= 3201) return id % 1000 - 189;
    if (id >= 3101) return id % 1000 - 101;
    return id % 1000 - 1;
}

// The fallback serves both a missing world and an empty text.
std::string Message(int textId, const std::string& otherwise)
{
    const C_GameWorld* world = World();
    const std::string text = world ? world->GetMessage(static_cast<uint32_t>(textId)) : std::string();
    return text.empty() ? otherwise : text;
}

// Tenths are cut down, not rounded: 59 of 100 gives 5. Full HP would give 10 and is held at 9; a
// maximum of zero or less gives 0.
int HpBarFrame(int hp, int maxHp)
{
    // In 64 bits: HP × 10 passes the int range long before HP does.
    return maxHp > 0 ? static_cast<int>(std::clamp<int64_t>(int64_t{hp} * 10 / maxHp, 0, 9)) : 0;
}

// The format must take exactly one int; a result beyond 31 characters is cut off.
std::string Format(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void EscapeStep(int32_t& result)
{
    if (Ui().GetKeyState(kKeyEscape) != kInputPressed) return;
    Play(kBack);
    result = -1;
}

// The pad layout is chosen before the page keys are read. If both are pressed in one frame, the
// previous page wins.
int PadPageStep()
{
    Ui().UsePadLayout(C_PadLayout::Menus());
    if (Ui().GetKeyState(kKeyPadPrevPage) == kInputPressed) return -1;
    if (Ui().GetKeyState(kKeyPadNextPage) == kInputPressed) return 1;
    return 0;
}

void OfferCloseBox()
{
    Ui().OfferPadTarget(547, 404, 620 - 547, 481 - 404);
}

// True means the mouse is over the box, pressed or not. Neither variable is reset here, so the
// caller clears lit before each call.
bool CloseBoxStep(int32_t& lit, int32_t& result, int32_t closed)
{
    OfferCloseBox();
    if (!InCloseBox(Ui().GetMouseX(), Ui().GetMouseY())) return false;
    SetCursor(1);
    lit = 1;
    if (Pressed()) {
        Play(kBack);
        result = closed;
    }
    return true;
}

namespace {
// The question box's places; the menus draw the no button first.
constexpr S_YesNoLayout kConfirmationLayout{kQuestionBoxLayout.yes, kQuestionBoxLayout.no, true};
} // namespace

C_Confirmation::C_Confirmation(int textHeight)
    : height(textHeight), panel(MakeSheet("MNU_2_5.txt")), buttons(kConfirmationLayout)
{
}

C_Confirmation::~C_Confirmation() = default;

int C_Confirmation::Update()
{
    const int answer = buttons.Update();
    if (buttons.IsMouseOver()) SetCursor(1);
    return answer;
}

void C_Confirmation::Draw(const std::string& question)
{
    panel->Draw(0, 0);
    buttons.Draw();
    Ui().DrawTextBox(287, 304, 235, 65, height, question, kWhite, -1.0f);
}

C_MessageBox::C_MessageBox() = default;
C_MessageBox::~C_MessageBox() = default;

void C_MessageBox::Open(int textId, const std::string& otherwise)
{
    box = std::make_unique<C_YesNoBox>(Message(textId, otherwise), true);
}

void C_MessageBox::OpenText(const std::string& text)
{
    box = std::make_unique<C_YesNoBox>(text, true);
}

void C_MessageBox::Update()
{
    if (box && box->Update() != 0) box.reset();
}

void C_MessageBox::Draw()
{
    if (box) box->Draw();
}

void C_MessageBox::Close()
{
    box.reset();
}

// True means the box had this frame, including the one it closes in, so the caller skips its own
// input. Whoever opens the box must also set boxOpen, or it is never updated here.
bool UpdateBox(C_MessageBox& box, int32_t& boxOpen)
{
    if (!boxOpen) return false;
    box.Update();
    if (!box.IsOpen()) boxOpen = 0;
    return true;
}

} // namespace menu
