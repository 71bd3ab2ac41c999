#pragma once
// The game's command line:
//   quorvane [--data DIR] [--save-dir DIR] [--window] [--fullscreen] [--help | -h] [--version]
#include "game/MainLoop.h"

#include <string>
#include <vector>

// What --help prints, in the player's language (UTF-8).
std::string CommandLineHelp();
// What --version prints.
std::string CommandLineVersion();

// What the command line asks besides a game.
enum class E_CommandLineAsk
{
    Play,
    Help,
    Version
};

// Fills OPTIONS from ARGS (the words after the program's name; "--data=DIR" is taken as well as
// "--data DIR"). False with *error naming the option (in the player's language) when the command
// line cannot be used. --help, -h and --version end the parsing and say so in *ask.
bool ParseCommandLine(const std::vector<std::string>& args, RunOptions& options, E_CommandLineAsk& ask,
                      std::string& error);

// The program's whole run from its command line: --help and --version print on stdout (exit 0); a
// bad command line is told once on stderr, and in a message box as well when standard error is not
// a terminal (a start from the desktop), exit 2; anything else runs the game.
int RunFromCommandLine(int argc, char** argv);
