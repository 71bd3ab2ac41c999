#include "engine/Random.h"
#include "engine/Saturate.h"
#include "world/GameWorld.h"

namespace {

// The mini-games that flags 1651-1655 start, and what a computer player scores in one instead.
struct C_MiniGameFlag
{
    int flag;
    int game;
    int resultFlag;
};
constexpr C_MiniGameFlag kMiniGames[] = {
    {1654, 1, 1664}, {1655, 2, 1665}, {1653, 3, 1663}, {1651, 4, 1661}, {1652, 5, 1662},
};

int SimulatedResult(int game)
{
    switch (game) {
    case 1:
        return (plat::Rand() % 160 + 100) * 5;
    case 2:
    case 3:
        return (plat::Rand() % 7 + 2) * 10;
    default:
        return (plat::Rand() % 10 + 8) * 10;
    }
}

} // namespace

// Flags whose raising starts something beyond their script: a kept appointment (866), a mini-game
// (1651-1655), a duel (1656, 1658), the closing scripts of every player (3659).
void C_GameWorld::RunSpecialFlag(int n)
{
    const bool human = GetMemberController(-1) == 0;
    if (n == 866) {
        C_MapEvent* here = FindMapEventHere();
        if (!here) return;
        // A human keeping an appointment here gets a date event of that partner's list.
        const int r = KeepAppointment(here);
        if (r <= 0) return;
        const int e = here->PickEvent(r);
        if (e == 0) return;
        ShowPendingMessage();
        SetFlag(e, 1, 0);
        return;
    }
    for (const C_MiniGameFlag& g : kMiniGames) {
        if (g.flag != n) continue;
        if (human) {
            if (p_ScenarioLink) p_ScenarioLink->StartMiniGame(g.game);
            return;
        }
        SetVariable(20, SimulatedResult(g.game));
        SetFlag(g.resultFlag, 1, 0);
        if (g.game == 1)
            if (C_Character* c = GetPartyMember(-1))
                c->stats[7] = SaturatingAdd(c->stats[7], GetVariable(20));
        return;
    }
    if (n == 1656) {
        if (!human) return;
        duelOpponent = -2;
        pendingEvent = 1656;
        if (p_ScenarioLink) p_ScenarioLink->StartMiniGame(6);
    } else if (n == 1658) {
        pendingEvent = 1658;
        if (p_ScenarioLink) p_ScenarioLink->StartMiniGame(6);
    } else if (n == 3659) {
        // Each player's closing script runs once, at once, with that player current; 3659 itself
        // is the fourth number, so the fourth player's script is 3660. A closing script that
        // raises 3659 again would start them over inside themselves without end.
        if (closingScriptsRunning) {
            WarnScript("Flag 3659 raised while the closing scripts run: ignored");
            return;
        }
        struct C_Running
        {
            bool& running;
            explicit C_Running(bool& r) : running(r) { running = true; }
            ~C_Running() { running = false; }
        } running(closingScriptsRunning);
        for (int i = 0; i < GetPartySize(); ++i) {
            currentSlot = i;
            if (C_Drama* drama = FindDrama(i < 3 ? 3656 + i : 3660)) drama->Run(*this);
        }
        currentSlot = 0;
    }
}
