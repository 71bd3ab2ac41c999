/*
 * Warns on the console when a state is destroyed with objects still listed.
 */
#include "engine/GameState.h"

#include "engine/Console.h"

C_GameState::~C_GameState()
{
    if (!objectList.empty())
        if (C_Console* console = C_Console::GetInstance())
            *console << "Game Object List not empty... possible memory leak" << C_Console::endl;
}
