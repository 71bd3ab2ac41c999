// The camera step of the board's update: following the player whose turn it is, the right click
// that detaches the view while a human chooses, and edge scrolling while it is detached.
#include "board/BoardCamera.h"

#include "board/BoardParts.h"
#include "board/BoardPawn.h"
#include "board/BoardWorld.h"

#include "Ui/MouseCursor.h"
#include "Ui/UiBackend.h"
#include "engine/InputState.h"

namespace board {

namespace {

// Slides 1 down-right, 2 down-left, 3 up-right, 4 up-left: both points must be on the map.
void Slide(MapPoint& v, int slide, const OnMapTest& onMap)
{
    // Offsets from the view's corner to the two points tested, then the move made when both are on
    // the map.
    struct Rule
    {
        double ax, ay, bx, by, dx, dy;
    };
    // Entry 0 is a filler so that the slide number is the index. Slide 1 with the view at (100,
    // 50) tests (904, 652) and (904, 52), the right-hand corners after the move, and goes to (104,
    // 52).
    static constexpr Rule kSlides[5] = {
        {0, 0, 0, 0, 0, 0},         {804, 602, 804, 2, 4, 2},  {-4, 602, -4, 2, -4, 2},
        {804, -2, 804, 598, 4, -2}, {-4, -2, 796, -2, -4, -2},
    };
    // Slide 0, which the corner bands pass, ends here without a move.
    if (slide < 1 || slide > 4) return;
    const Rule& r = kSlides[slide];
    if (onMap(v.x + r.ax, v.y + r.ay) && onMap(v.x + r.bx, v.y + r.by)) {
        v.x += r.dx;
        v.y += r.dy;
    }
}

} // namespace

// Finds the edge band the pointer is in, tests two points just outside the 800 x 600 view and
// moves `v` by 5 pixels, or slides along a slanted map edge when only one point is on the map. The
// band's cursor shape is returned even if the view could not move.
uint32_t EdgeScroll(MapPoint& v, int mx, int my, uint32_t shape, const OnMapTest& onMap)
{
    struct Band
    {
        uint32_t shape;
        double ax, ay, bx, by; // the two points, from the view's corner
        double dx, dy;         // the move when both are on the map
        int onlyFirst, onlySecond;
    };
    const bool midX = mx > 10 && mx < 790;
    const bool midY = my >= 11 && my < 590;
    const bool top = my < 11;
    const bool bottom = my >= 590 && my < 601;
    const bool left = mx < 11;
    const bool right = mx >= 790 && mx < 801;
    // At the top edge with the view at (100, 200), the points are (100, 195) and (900, 195). Both
    // on the map gives (100, 195); only the first tries slide 4, to (96, 198). A pointer in no
    // band leaves the view alone and keeps a hand cursor, otherwise showing the centre shape.
    Band b{};
    if (midX && top)
        b = {2, 0, -5, 800, -5, 0, -5, 4, 3};
    else if (midX && bottom)
        b = {6, 0, 605, 800, 605, 0, 5, 2, 1};
    else if (mx <= 10 && midY)
        b = {8, -5, 0, -5, 600, -5, 0, 4, 2};
    else if (right && midY)
        b = {4, 805, 0, 805, 600, 5, 0, 3, 1};
    else if (left && top)
        b = {9, -5, -5, 795, -5, -5, -5, 0, 0};
    else if (left && bottom)
        b = {7, -5, 605, -5, 5, -5, 5, 0, 0};
    else if (right && top)
        b = {3, 805, -5, 805, 595, 5, -5, 0, 0};
    else if (right && bottom)
        b = {5, 805, 605, 805, 5, 5, 5, 0, 0};
    else
        return shape == C_MouseCursor::kHand ? shape : C_MouseCursor::kCentre;
    const bool first = onMap(v.x + b.ax, v.y + b.ay);
    const bool second = onMap(v.x + b.bx, v.y + b.by);
    if (first && second) {
        v.x += b.dx;
        v.y += b.dy;
    } else if (first) {
        Slide(v, b.onlyFirst, onMap);
    } else if (second) {
        Slide(v, b.onlySecond, onMap);
    }
    return b.shape;
}

} // namespace board

// While attached, the view is set from the followed pawn each frame, so any other change to it is
// overwritten. A right click detaches it only while a human is choosing and the minimap is closed;
// another attaches it again whatever the phase.
void C_BoardWorld::UpdateCamera()
{
    C_UiBackend& ui = C_UiBackend::Get();
    C_MouseCursor* cursor = C_MouseCursor::GetInstance();
    C_BoardPawn* current = GetCurrentPawn();
    const bool rightPressed = ui.GetMouseButtonState(1) == kInputPressed;
    const bool choosing = current && (current->GetHumanPhase() == 1 || current->IsChoosingDirection());
    if (follow && !freeScroll) {
        if (const C_BoardPawn* followed = GetPawn(followedPlayer)) {
            const board::MapPoint& at = followed->GetPixelPosition();
            view = {at.x + followOffset.x, at.y + followOffset.y};
        }
        if (choosing && rightPressed && !p_MiniMap->IsOpen()) {
            freeScroll = 1;
            SlidePanel(false);
            current->SlidePortraitOut();
            cursor->SetShape(C_MouseCursor::kCentre);
            ui.PlaySound("8007.wav");
        }
    } else if (follow && freeScroll && rightPressed) {
        freeScroll = 0;
        // The panel returns only in human phase 1. A pawn choosing a direction gets just its
        // portrait back, although detaching slid both out.
        if (current && current->GetHumanPhase() == 1) SlidePanel(true);
        if (current) current->SlidePortraitIn();
        cursor->SetShape(C_MouseCursor::kArrow);
        ui.PlaySound("8007.wav");
        // The view is back on the pawn in the next frame.
    }
    // Limits scrolling to one step per scrollPeriod of game clock, whatever the frame rate. A
    // click that has just detached the view can scroll in the same call, starting from the pawn's
    // position.
    if (!freeScroll || clock - lastScroll < scrollPeriod) return;
    lastScroll = clock;
    const C_BoardMiniMap& map = *p_MiniMap;
    // The current shape goes in so that EdgeScroll can keep a hand cursor.
    cursor->SetShape(board::EdgeScroll(view, ui.GetMouseX(), ui.GetMouseY(), cursor->GetShape(),
                                       [&map](double x, double y) { return map.IsOnMap(x, y); }));
}

// Attaches the view again without a click or a sound. It does nothing if `keep` is set or the view
// is already attached, so repeated calls do not slide the panel again. The view itself moves in
// the next UpdateCamera, if follow is on.
void C_BoardWorld::EndFreeScroll(bool keep)
{
    if (keep || !freeScroll) return;
    freeScroll = 0;
    C_BoardPawn* current = GetCurrentPawn();
    if (current && current->GetHumanPhase() == 1) SlidePanel(true);
    if (current) current->SlidePortraitIn();
    C_MouseCursor::GetInstance()->SetShape(C_MouseCursor::kArrow);
}
