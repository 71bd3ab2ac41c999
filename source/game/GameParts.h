#pragma once
// What the game's composition implements for the folders below it, which declare the interfaces and
// cannot reach the folders above them: the model's states, the in-game state's screens and the
// console's "run". C_Game installs them as it starts and removes them as it goes; a test without
// C_Game installs the ones it needs.
#include "engine/Model.h"

#include <vector>

class C_ConsoleScriptRunner;
class C_ScenarioScreens;

// The game's own states, in id order (GameStates.cpp).
std::vector<C_Model::Registration> GameStates();
// The menu screens the in-game state opens (ScenarioScreens.cpp).
C_ScenarioScreens& GameScenarioScreens();
// "run": raises the event flag and shows the in-game state's stage (ConsoleGameCommands.cpp).
C_ConsoleScriptRunner& GameScriptRunner();
