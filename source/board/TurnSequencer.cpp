// The turn sequencer, one step a frame of the board's update: the two opening scripts, each
// player's turn in party order between two fades, and the end of the turn cycle, which advances the
// day. It moves on only once the scripts it started have ended.
#include "board/BoardPawn.h"
#include "board/BoardServices.h"
#include "board/BoardWorld.h"

#include "Ui/ScreenOverlays.h"

#include "world/GameWorld.h"

#include "platform/Trace.h"

bool C_BoardWorld::ScriptsDone()
{
    return !p_World || p_World->RunDramaQueue() == 0;
}

void C_BoardWorld::UpdateSequencer()
{
    switch (sequencerState) {
    case kOpening:
        UpdateOpening();
        break;
    case kTurns:
        UpdateTurns();
        break;
    case kCycleEnd:
        UpdateCycleEnd();
        break;
    default:
        break;
    }
}

void C_BoardWorld::UpdateOpening()
{
    if (!p_World) return;
    C_GameWorld& world = *p_World;
    if (stepEntry) {
        stepEntry = 0;
        // The scripts play on the stage; the board stays hidden until the turns begin. The flag is
        // raised before the mode changes, as the day's advance does, so that the stage rule sees
        // the opening script queued: for a computer player first it would otherwise find no
        // script and leave the opening without a stage.
        if (openingStep == 0) {
            world.boardStarted = 0;
            world.SetFlag(0, 1, 0);
            shown = 0;
        } else {
            // The opening of the year of play: flag 1, 2 or 3.
            world.SetFlag(period, 1, 0);
        }
        if (world.p_ScenarioLink) world.p_ScenarioLink->SetMode(1, 0);
        if (openingStep != 0) RegroupPawns();
        return;
    }
    if (!ScriptsDone()) return;
    if (openingStep == 0) {
        openingStep = 1;
        stepEntry = 1;
        return;
    }
    turnStep = 0;
    currentPlayer = 0;
    stepEntry = 1;
    sequencerState = kTurns;
    shown = 1;
    world.boardStarted = 1;
}

void C_BoardWorld::UpdateTurns()
{
    C_FadeOverlay* fade = C_FadeOverlay::GetInstance();
    C_BoardPawn* pawn = GetCurrentPawn();
    switch (turnStep) {
    case 0:
        if (stepEntry) {
            stepEntry = 0;
            if (p_World) {
                p_World->composedMessage.clear();
                p_World->SetCurrentMember(static_cast<int>(currentPlayer));
            }
            follow = 1;
            followedPlayer = static_cast<int32_t>(currentPlayer);
            fade->Start(false);
            if (pawn) pawn->SlidePortraitIn();
        } else if (fade->IsDone()) {
            turnStep = 1;
            stepEntry = 1;
            turnStart = 1;
        }
        break;
    case 1:
        if (turnStart) {
            if (p_World) p_World->boardStarted = 1;
            if (pawn) pawn->StartTurn();
            turnStart = 0;
            plat::Trace("turn", std::to_string(currentPlayer));
        } else if (!pawn || pawn->IsTurnDone()) {
            turnStep = 2;
            stepEntry = 1;
            turnStart = 1;
            // An event's music may have taken the board's place.
            C_BoardServices& services = C_BoardServices::Get();
            if (!services.IsMusicPlaying(kBoardMusic)) services.PlayMusic(kBoardMusic);
        }
        break;
    case 2:
        if (stepEntry) {
            stepEntry = 0;
            if (pawn) pawn->SlidePortraitOut();
            fade->Start(true);
        } else if (fade->IsDone()) {
            const uint32_t count = static_cast<uint32_t>(pawns.size());
            currentPlayer = (count == 0 || currentPlayer + 1 >= count) ? 0 : currentPlayer + 1;
            stepEntry = 1;
            if (currentPlayer != 0)
                turnStep = 0;
            else
                sequencerState = kCycleEnd;
        }
        break;
    default:
        break;
    }
}

void C_BoardWorld::UpdateCycleEnd()
{
    if (stepEntry) {
        stepEntry = 0;
        if (p_World) p_World->AdvanceDay();
        return;
    }
    if (!ScriptsDone()) return;
    turnStep = 0;
    sequencerState = kTurns;
    stepEntry = 1;
}
