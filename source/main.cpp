// The program's entry point: the command line read, then the game run.
#include "game/CommandLine.h"

int main(int argc, char** argv)
{
    return RunFromCommandLine(argc, argv);
}
