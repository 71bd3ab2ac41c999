/*
 * Applies the board's rules directly to the world passed in, keeping no state of its own.
 */
#include "board/WorldRules.h"

#include "world/GameWorld.h"

#include <memory>

namespace boardrules {

void AddMapEvent(C_GameWorld& world, int cell, const std::string& code)
{
    (void)code;
    auto event = std::make_unique<C_MapEvent>();
    event->cell = cell;
    // Cells are numbered row by row, 60 to a row: cell 125 is row 2, column 5.
    event->row = cell / 60;
    event->column = cell % 60;
    world.AddMapEvent(std::move(event));
}

void AdvanceDay(C_GameWorld& world)
{
    for (const auto& [day, event] : world.schedule) {
        if (day != world.day) continue;
        // Raised before the mode changes, so that the stage rule can see the event's script
        // queued.
        world.SetFlag(event, 1, 0);
        if (event != 0 && world.p_ScenarioLink) world.p_ScenarioLink->SetMode(1, 0);
        break;
    }
    ++world.day;
}

void EnterMapEvent(C_GameWorld& world, int cell)
{
    (void)world;
    (void)cell;
}

void ApplyMiniGameResult(C_GameWorld& world, int game)
{
    (void)world;
    (void)game;
}

void MakeAppointment(C_GameWorld& world, int partner, int place)
{
    // Without a current member nothing is booked.
    if (C_Character* c = world.GetPartyMember(-1)) c->SetAppointment(partner, place);
}

} // namespace boardrules
