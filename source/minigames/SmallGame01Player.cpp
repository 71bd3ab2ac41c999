/*
 * Runs the catching figure from the game clock: Start stamps the times, and Update samples the
 * clock once and derives the panel slide, movement state, walking steps and pop-ups from it. Catch
 * is called between updates and stamps its events with the time of the last Update, so Update has
 * to come first in a frame. Movement changes go through SetMoveState, which picks the matching
 * animations, while Catch enters the stun directly. Render draws from the stored state, and both
 * it and Update do nothing before Start.
 */
#include "minigames/SmallGame01Player.h"

#include "minigames/SmallGame.h"
#include "minigames/SmallGameBackend.h"

#include "engine/InputState.h"
#include "engine/ScanCodes.h"

#include <cmath>
#include <numbers>

namespace {
using Game = C_SmallGame;
} // namespace

C_SmallGame01_Player::C_SmallGame01_Player()
{
    Load();
}

C_SmallGame01_Player::~C_SmallGame01_Player() = default;

void C_SmallGame01_Player::Load()
{
    C_SmallGameBackend& b = Game::Backend();
    body = b.MakeSprite("G_1_002.txt");
    popup = b.MakeSprite("G_1_004.txt");
    width = body->GetFrameWidth();
    height = body->GetFrameHeight();
    const C_Vector2 centre{400, 425};
    SetCenter(&centre);
    for (Popup& p : popups) p = Popup{};
    directionPanelPosition = {630, 600};
    timePanelPosition = {10, 600};
    scorePanelPosition = {10, 0};
    catchPoseTime = 1.0f;
    entryTime = 0.3f;
    directionPanel = b.MakeSprite("G_1_018.txt");
    timePanel = b.MakeSprite("G_1_006.txt");
    timeDigits = b.MakeSprite("G_1_007.txt");
    scorePanel = b.MakeSprite("G_1_008.txt");
    scoreDigits = b.MakeSprite("G_1_009.txt");
    drifting = b.MakeSprite("G_1_010.txt");
    decoration = b.MakeSprite("G_1_019.txt");
}

void C_SmallGame01_Player::Start()
{
    // A second call is ignored, so the play clock and the score panel's slide are not restarted.
    if (running) return;
    running = 1;
    stateTime = playStart = float(Game::Backend().GetGameSeconds());
    lastStep = stateTime;
}

void C_SmallGame01_Player::SetMoveState(int s)
{
    // Setting the current state again must not restamp stateTime or set the animations anew.
    if (s == moveState) return;
    moveState = s;
    stateTime = float(Game::Backend().GetGameSeconds());
    switch (s) {
    case kStanding:
        body->SetAnimation(0);
        directionPanel->SetAnimation(0);
        break;
    case kWalkingLeft:
        body->SetAnimation(1);
        directionPanel->SetAnimation(1);
        break;
    case kWalkingRight:
        body->SetAnimation(1);
        directionPanel->SetAnimation(2);
        break;
    case kStunned:
        body->SetAnimation(3);
        directionPanel->SetAnimation(0);
        stunStart = now;
        break;
    default:
        break;
    }
}

void C_SmallGame01_Player::Update()
{
    if (!running) return;
    C_SmallGameBackend& b = Game::Backend();
    now = float(b.GetGameSeconds());
    playElapsed = now - playStart;
    const C_Vector2 c = GetCenter();

    // The panels rise into place in the first 0.3 s after a change of movement state.
    const float u = now - stateTime;
    // A quarter sine wave eases the panels in: at u = 0.15 the lower ones are at y 515 and the
    // score panel at -57, on the way to 480 and 0. A change of movement state during the slide
    // restarts it through stateTime; once entryPending is cleared, later changes no longer move
    // the panels.
    if (entryPending) {
        if (u <= entryTime) {
            const double p = u / entryTime * (std::numbers::pi / 2);
            directionPanelPosition.y = timePanelPosition.y = 600 - std::sin(p) * 120;
            scorePanelPosition.y = -std::cos(p) * 80;
        } else {
            entryPending = 0;
        }
    }

    // The catch pose lasts catchPoseTime unless a change of movement state replaces it sooner. The
    // stunned state is left out so that its animation 3 stays.
    if (now - catchTime >= catchPoseTime) {
        if (moveState == kStanding)
            body->SetAnimation(0);
        else if (moveState == kWalkingLeft || moveState == kWalkingRight)
            body->SetAnimation(1);
    }

    // The keys decide while both mouse buttons are up; otherwise button 0 stands for Left and
    // button 1 for Right.
    int left, right;
    if (b.GetMouseButtonState(0) == kInputUp && b.GetMouseButtonState(1) == kInputUp) {
        left = b.GetKeyState(kKeyLeft);
        right = b.GetKeyState(kKeyRight);
    } else {
        left = b.GetMouseButtonState(0);
        right = b.GetMouseButtonState(1);
    }
    // Standing reacts only to a fresh press, while walking lasts until its key reads up. The
    // release is tested before a press of the other key, so it wins when both fall in one frame.
    // While stunned the keys are ignored.
    switch (moveState) {
    case kStanding:
        if (left == kInputPressed)
            SetMoveState(kWalkingLeft);
        else if (right == kInputPressed)
            SetMoveState(kWalkingRight);
        break;
    case kWalkingLeft:
        if (left == kInputUp)
            SetMoveState(kStanding);
        else if (right == kInputPressed)
            SetMoveState(kWalkingRight);
        break;
    case kWalkingRight:
        if (right == kInputUp)
            SetMoveState(kStanding);
        else if (left == kInputPressed)
            SetMoveState(kWalkingLeft);
        break;
    case kStunned:
        if (now - stunStart >= 3.0f) SetMoveState(kStanding);
        break;
    default:
        break;
    }

    // At most one step is made per update and none sooner than 1/60 s after the last, so slow
    // frames are not made up for. A step that would reach the limit is refused whole: from 400 in
    // steps of 8 the centre gets as far as 56 and 744.
    if (now - lastStep >= 1.0f / 60.0f) {
        if (moveState == kWalkingLeft) {
            const C_Vector2 next{c.x - 8, c.y};
            if (next.x > 50) SetCenter(&next);
        } else if (moveState == kWalkingRight) {
            const C_Vector2 next{c.x + 8, c.y};
            if (next.x < 750) SetCenter(&next);
        }
        for (C_Vector2& d : driftPositions) d.x -= 0.05;
        lastStep = now;
    }

    body->Advance();

    for (Popup& p : popups) {
        if (!p.active) continue;
        // A pop-up lives for 2 s, with v running from 0 to 1. After 1 s, v is 0.5: it has risen 50
        // pixels and its alpha is 127.
        const float v = (now - p.startTime) * 0.5f;
        if (v >= 1.0f) {
            p.active = 0;
        } else {
            p.position.y = p.basePosition.y - 100 * v;
            p.alpha = int((1 - v) * 255);
        }
    }

    directionPanel->Advance();
    timeDigits->Advance();
    timePanel->Advance();
    decoration->Advance();
}

bool C_SmallGame01_Player::Catch(int kind)
{
    // Refusing here leaves both score and stun time unchanged, so further items cannot prolong a
    // stun.
    if (moveState == kStunned) return false;
    C_SmallGameBackend& b = Game::Backend();
    if (kind >= 0 && kind <= 3) {
        b.PlaySound("6007.wav");
        score += kPoints[kind];
        // The first free slot is taken; when all are in use, slot 0 stays chosen and its pop-up is
        // replaced by the new one.
        int slot = 0;
        for (int i = 0; i < kPopups; ++i)
            if (!popups[i].active) {
                slot = i;
                break;
            }
        Popup& p = popups[slot];
        const C_Vector2 at = GetPosition();
        p.active = 1;
        p.startTime = now;
        p.position = p.basePosition = {at.x + 45, at.y};
        p.kind = kind;
        body->SetAnimation(2);
        catchTime = now;
        return true;
    }
    // The stun sets the same fields as SetMoveState would, but stamps them with the frame's
    // sampled time. It costs no points, and returning true tells the caller that the item is used
    // up.
    if (kind == 4) {
        b.PlaySound("6008.wav");
        moveState = kStunned;
        stateTime = now;
        body->SetAnimation(3);
        directionPanel->SetAnimation(0);
        stunStart = now;
        return true;
    }
    return false;
}

void C_SmallGame01_Player::Render()
{
    if (!running) return;
    // Five positions share three pictures, in the order 0, 1, 2, 0, 1.
    for (int i = 0; i < 5; ++i) {
        drifting->SetAnimation(unsigned(i % 3));
        drifting->Draw(driftPositions[i].x, driftPositions[i].y);
    }
    decoration->Draw(557, 102);
    const C_Vector2 at = GetPosition();
    body->Draw(at.x, at.y);
    for (const Popup& p : popups) {
        if (!p.active) continue;
        popup->SetAnimation(unsigned(p.kind));
        // The alpha goes into the top byte over white, so only the opacity changes: 127 gives
        // 0x7FFFFFFF.
        popup->DrawEx(p.position.x, p.position.y, 0, 0, 0, 1, 1, uint32_t(p.alpha) << 24 | 0x00FFFFFF);
    }
    directionPanel->Draw(directionPanelPosition.x, directionPanelPosition.y);
    timePanel->Draw(timePanelPosition.x, timePanelPosition.y);
    // The clock shows 51 at the start of play and 1 at its end.
    Game::DrawTimeDigits(*timeDigits, int(51 - playElapsed), timePanelPosition.x + 60,
                         timePanelPosition.x + 110, timePanelPosition.y + 35);
    // Holds for the whole second from 40 to 41, and the panel keeps animation 1 afterwards because
    // nothing in this class sets it back.
    if (int(playElapsed) == 40) timePanel->SetAnimation(1);
    DrawScorePanel();
}

void C_SmallGame01_Player::DrawScorePanel()
{
    scorePanel->Draw(scorePanelPosition.x, scorePanelPosition.y);
    // The digits come units first, so they are laid out from right to left: a score of 150 puts 0
    // at x 210, 5 at 180 and 1 at 150.
    const std::vector<int> digits = C_SmallGame::Digits(score, 5);
    for (size_t i = 0; i < digits.size(); ++i) {
        scoreDigits->SetAnimation(unsigned(digits[i]));
        scoreDigits->Draw(210 - 30.0 * double(i), scorePanelPosition.y + 25);
    }
}
