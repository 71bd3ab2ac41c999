/*
 * Animates and draws the layers shared by the screens: a drifting tile pattern, a full-colour fade
 * and a small tooltip. C_ScreenOverlays gathers their shared instances with the yes/no board and
 * the cursor, updates them in a fixed order and deletes them in Release. Pattern and fade take
 * their time from the game clock in Update, and their Draw uses what the last Update left. The
 * tooltip has no timing; Show fills it and Draw picks its size.
 */
#include "ScreenOverlays.h"

#include "MouseCursor.h"
#include "YesNoBox.h"

namespace {
uint32_t PackArgb(int a, int r, int g, int b)
{
    // Each part is cut to 8 bits, so 256 becomes 0 instead of spilling into its neighbour. The
    // cast comes before the shift because an alpha of 128 or more shifted by 24 would not fit a
    // signed int.
    return (static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(r & 0xFF) << 16) |
           (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}
} // namespace

// ---- pattern background ----

C_PatternBackground::C_PatternBackground()
    : backSheet(C_UiBackend::Get().MakeTemplateSprite("SCN_SE_0001.txt")),
      tileSheet(C_UiBackend::Get().MakeTemplateSprite("SCN_SE_0002.txt")), anchors{{20, 20},   {20, 220},
                                                                                   {20, 420},  {120, 520},
                                                                                   {320, 520}, {520, 520},
                                                                                   {720, 520}}
{
}

C_PatternBackground::~C_PatternBackground() = default;

void C_PatternBackground::SetBackColor(int a, int r, int g, int b)
{
    backColour = PackArgb(a, r, g, b);
}
void C_PatternBackground::SetTileColor(int a, int r, int g, int b)
{
    tileColour = PackArgb(a, r, g, b);
}

void C_PatternBackground::Update()
{
    if (!visible) return;
    now = static_cast<float>(C_UiBackend::Get().GetGameSeconds());
    // One pixel at most per update: a long frame is not caught up, since lastStep becomes the
    // current time.
    if (now - lastStep > period) {
        for (C_Vector2& a : anchors) {
            // Wrap a chain that left the screen one period back along its diagonal, then drift.
            if (a.x < -200 || a.y > 800) {
                // Chains repeat every 200 pixels along the diagonal, so this jump leaves the
                // picture in step. An anchor at (-201, 241) goes to (-1, 41) and then drifts to
                // (-2, 42).
                a.x += 200;
                a.y -= 200;
            }
            a.x -= 1;
            a.y += 1;
        }
        lastStep = now;
    }
}

void C_PatternBackground::Draw()
{
    if (!visible) return;
    backSheet->DrawEx(0, 0, 1, 1, backColour);
    for (const C_Vector2& a : anchors) {
        // Climbs up and to the right until above the screen: an anchor at y 420 draws groups at
        // 420, 220 and 20. Four tiles 40 apart span 160, leaving one tile's gap in each period.
        for (double x = a.x, y = a.y; y > -80; x += 200, y -= 200) {
            for (unsigned tile = 0; tile < 4; ++tile) {
                tileSheet->SetAnimation(tile);
                tileSheet->DrawEx(x + 40.0 * tile, y - 40.0 * tile, 1, 1, tileColour);
            }
        }
    }
}

// ---- fade ----

C_FadeOverlay::C_FadeOverlay() : sheet(C_UiBackend::Get().MakeTemplateSprite("C_0001.txt")) {}

C_FadeOverlay::~C_FadeOverlay() = default;

void C_FadeOverlay::Start(bool toOpaque)
{
    active = 1;
    fromAlpha = toOpaque ? 0 : 255;
    toAlpha = toOpaque ? 255 : 0;
    startTime = static_cast<float>(C_UiBackend::Get().GetGameSeconds());
    length = 1.0f;
}

void C_FadeOverlay::Update()
{
    if (!active) return;
    now = static_cast<float>(C_UiBackend::Get().GetGameSeconds());
    const float t = now - startTime;
    if (t <= length) {
        // A quarter of a second into a one-second fade from 255 to 0, this is 255 - 63.75, cut to
        // 191.
        alpha = static_cast<int32_t>(static_cast<float>(fromAlpha) +
                                     static_cast<float>(toAlpha - fromAlpha) * t / length);
    } else {
        alpha = toAlpha;
        // A fade to clear switches itself off, while one to opaque stays active and keeps covering
        // the screen until the next Start.
        if (alpha == 0) active = 0;
    }
    colour = PackArgb(alpha, red, green, blue);
}

void C_FadeOverlay::Draw()
{
    if (!active) return;
    sheet->DrawEx(position.x, position.y, size.x, size.y, colour);
}

// ---- tooltip ----

C_Tooltip::C_Tooltip() : sheet(C_UiBackend::Get().MakeTemplateSprite("C_0001.txt")) {}

C_Tooltip::~C_Tooltip() = default;

void C_Tooltip::Show(const C_Vector2& point, const std::string& value, int boxMode)
{
    visible = 1;
    position = {point.x + 44, point.y};
    text = value;
    mode = boxMode;
}

void C_Tooltip::SetVisible(bool flag)
{
    visible = flag ? 1 : 0;
    if (!flag) text.clear();
}

void C_Tooltip::Draw()
{
    if (!visible) return;
    // The mode alone sets the box size, and any mode but 1 or 2 draws nothing even while visible.
    if (mode == 1) {
        size = {100, 30};
    } else if (mode == 2) {
        size = {120, 30};
    } else {
        return;
    }
    sheet->DrawEx(position.x, position.y, size.x, size.y, colour);
    C_UiBackend::Get().DrawTextBox(position.x + 5, position.y + 5, size.x, size.y, 16, text, 0xFFFFFFFF,
                                   -1.0f);
}

// ---- the holder ----

C_ScreenOverlays::C_ScreenOverlays()
{
    background = C_PatternBackground::GetInstance();
    board = C_YesNoBoard::GetInstance();
    fade = C_FadeOverlay::GetInstance();
    tooltip = C_Tooltip::GetInstance();
    cursor = C_MouseCursor::GetInstance();
    Adopt();
}

C_ScreenOverlays::~C_ScreenOverlays()
{
    Release();
}

void C_ScreenOverlays::Update()
{
    // The checks allow a call after Release, which leaves the pointers null. The tooltip has no
    // per-frame step.
    if (background) background->Update();
    if (board) board->Update();
    if (fade) fade->Update();
    if (cursor) cursor->Update();
}

void C_ScreenOverlays::Release()
{
    // Deletes the shared instances themselves, so pointers to them kept elsewhere dangle
    // afterwards. Clearing each member makes a second call harmless, such as the destructor's
    // after an earlier Release.
    delete background;
    background = nullptr;
    delete board;
    board = nullptr;
    delete fade;
    fade = nullptr;
    delete tooltip;
    tooltip = nullptr;
    delete cursor;
    cursor = nullptr;
}
