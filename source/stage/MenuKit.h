#pragma once
// What every menu screen is built from: its sheets (template sprites whose animation is the
// state they show), its hit maps, the press tests, the shared sounds, digit drawing and the
// OK-only message box.
#include "Ui/HitMap.h"
#include "Ui/UiBackend.h"
#include "Ui/YesNoButtons.h"

#include <cstdint>
#include <memory>
#include <string>

class C_YesNoBox;
class C_GameWorld;

namespace menu {

inline constexpr const char* kConfirm = "8001.wav"; // confirm, OK, open, a left birthday step
inline constexpr const char* kBack = "8002.wav";    // back, cancel, close, a right birthday step
inline constexpr const char* kPick = "8003.wav";    // pick an entry or a candidate
inline constexpr const char* kScroll = "8004.wav";  // scroll, slider step, page toggle
inline constexpr const char* kRefuse = "8005.wav";  // refusal, with a message box
inline constexpr const char* kStep = "8007.wav";    // tab switch, value step
inline constexpr const char* kTick = "8011.wav";    // roulette tick
// Every menu sound, in the order the title loads them.
inline constexpr const char* kSounds[] = {kConfirm, kBack, kPick, kScroll, kRefuse, kStep, kTick};

using Sheet = std::unique_ptr<C_UiTemplateSprite>;

// The template sprite "MNU_<menu>_<sheet>.txt" (or any key given whole).
Sheet MakeSheet(const std::string& key);

// Reads hit map `name` of menu `menu` ("images/menu11/Testhit.pcx"); a missing or damaged map
// leaves every place without a region and says so on the console.
void LoadHitMap(C_HitMap& map, int menu, const std::string& name);

C_UiBackend& Ui();
C_GameWorld* World();

// The left button (or `button`) went down this frame.
bool Pressed(int button = 0);
void SetCursor(unsigned shape);
void Play(const char* sound);

// Draws the decimal digits of `value` as animations 0-9 of `digits`, the first at (x, y), each
// next one `pitch` pixels to the right.
void DrawNumber(C_UiTemplateSprite& digits, long long value, double x, double y, double pitch);
// Draws `text` (digits and a leading '-') one character a frame: digits as animations 0-9, the
// minus sign as animation `minusFrame` (skipped when negative). Returns the characters drawn.
int DrawDigits(C_UiTemplateSprite& digits, const std::string& text, double x, double y, double pitch,
               int minusFrame = -1);
// Text `textId` of the world's text table; `otherwise` when the table has none.
std::string Message(int textId, const std::string& otherwise = {});
// The frame 0-9 of an HP bar: HP × 10 ÷ max HP, truncated (0 without a max HP).
int HpBarFrame(int hp, int maxHp);
// printf-style text of one number ("%03d").
std::string Format(const char* format, int value);

// The item pictures' three sheets: 0 the cards (ids below 2000), 1 the gifts (to 3000), 2 the
// outfits; and the frame of an item in its sheet.
int ItemSheet(int id);
int ItemFrame(int id);

// Whether (x, y) lies in the rectangle x0 <= x < x1, y0 <= y < y1.
inline bool Inside(int x, int y, int x0, int y0, int x1, int y1)
{
    return x >= x0 && x < x1 && y >= y0 && y < y1;
}
// The close box of the item bag, the system menu and the status screen.
inline bool InCloseBox(int x, int y)
{
    return Inside(x, y, 547, 404, 620, 481);
}

// Escape pressed this frame: the back sound, and `result` becomes -1.
void EscapeStep(int32_t& result);
// A screen of pages, in each frame it pages: the controller's shoulders step back (-1) or on (1)
// in this frame, else 0. It claims the menus' controller layout for the next frame.
int PadPageStep();
// The close box under the mouse: the hand cursor, `lit` set, and a press plays the back sound and
// sets `result` to `closed`. True while the mouse is over the box.
bool CloseBoxStep(int32_t& lit, int32_t& result, int32_t closed = -1);
// The close box as a place the controller's d-pad moves the pointer to (CloseBoxStep offers it).
void OfferCloseBox();

// The yes/no confirmation of a screen: the panel "MNU_2_5.txt", the yes and no buttons and the
// question. The screen plays its own sounds for the answer.
class C_Confirmation
{
public:
    // `textHeight` 0 is the default font.
    explicit C_Confirmation(int textHeight = 0);
    ~C_Confirmation();
    // 0 while unanswered, 1 yes, 2 no; the hand cursor while the mouse is over a button.
    int Update();
    void Draw(const std::string& question);

private:
    int height;
    Sheet panel;
    C_YesNoButtons buttons;
};

// An OK-only message box with a text of the text table, as the screens show a refusal.
class C_MessageBox
{
public:
    C_MessageBox();
    ~C_MessageBox();
    // The box shows text `textId`; `otherwise` when the text table has none.
    void Open(int textId, const std::string& otherwise = {});
    // The box shows TEXT itself.
    void OpenText(const std::string& text);
    bool IsOpen() const { return box != nullptr; }
    // Updates the open box and closes it once its button is pressed.
    void Update();
    void Draw();
    void Close();

private:
    std::unique_ptr<C_YesNoBox> box;
};

// The first step of a screen's update while its box is up (`boxOpen` set): the box alone is
// updated, and `boxOpen` is cleared once it closes. False when no box is up.
bool UpdateBox(C_MessageBox& box, int32_t& boxOpen);

} // namespace menu
