// The computer turn's machine and the path it follows. The computer players' own work replaces this
// file; until then a computer's turn ends in its first update, counting its turn counters down and
// clearing its appointment icons as the end of a turn does, and a path is never followed.
#include "board/BoardPawn.h"

void C_BoardPawn::UpdateComputerTurn()
{
    if (!computerPhaseEntered || computerPhase != 0) return;
    computerPhaseEntered = 0;
    computerPhase = kComputerIdle;
    turnDone = 1;
    CountDownTurnCounters();
    ClearAppointmentIcons();
}

void C_BoardPawn::FollowPath()
{
    followingPath = 0;
    SetAnimationState(animationState >= 4 ? animationState - 4 : animationState);
}
