#pragma once
// Process-wide values of the running program (one thread reads and writes them).
#include <cstdint>
#include <string>

// The command line the program was started with (the console shows it on its first line).
inline std::string g_CommandLine;
// Set when start-up is cancelled: the constructor of C_Game stops and the loop runs no frame.
inline uint8_t g_QuitFlag = 0;
// 1 while the main window is active; the input devices read only then.
inline uint8_t g_ActiveFlag = 0;
// Set by a state switch: the frame of the switch is not rendered.
inline uint8_t g_RenderSkipFlag = 0;
