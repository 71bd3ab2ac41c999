#pragma once
// The ids of the game's seven states, as the model registers them: what a state change asks for.

inline constexpr int kStateTestMenu = 1; // C_Menu, the engine's test state
inline constexpr int kStateVideos = 2;   // C_AviState, the start-up videos: the first state of every run
inline constexpr int kStateTitle = 3;    // C_MenuOfTitle, the title menu
inline constexpr int kStateSetup = 4;    // C_StateOfStartUp, the new-game setup
inline constexpr int kStateBoard = 5;    // C_Scenario, the game itself
inline constexpr int kStateEnding = 6;   // C_AviEndState, the credits video
inline constexpr int kStateQuit = 7;     // C_Quit, which ends the program
