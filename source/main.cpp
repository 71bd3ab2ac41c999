// The program's entry point: keeps the command line for the console, then runs the game.
#include "game/MainLoop.h"

#include <string>

int main(int argc, char** argv)
{
    RunOptions options;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) options.commandLine += ' ';
        options.commandLine += argv[i];
    }
    return RunGame(options);
}
