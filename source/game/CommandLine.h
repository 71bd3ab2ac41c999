#pragma once
// The game's command line:
//   quorvane [--data DIR] [--save-dir DIR] [--window] [--fullscreen] [--help]
#include "game/MainLoop.h"

#include <string>
#include <vector>

// What --help prints.
extern const char kCommandLineHelp[];

// Fills OPTIONS from ARGS (the words after the program's name; "--data=DIR" is taken as well as
// "--data DIR"). False with *error naming the option when the command line cannot be used. *help
// is set by --help, which ends the parsing.
bool ParseCommandLine(const std::vector<std::string>& args, RunOptions& options, bool& help,
                      std::string& error);

// The program's whole run from its command line: --help prints the help (exit 0), a bad command line
// is reported once on stderr and in a message box (exit 2), anything else runs the game.
int RunFromCommandLine(int argc, char** argv);
