// qv-sampleworld DIR: writes the sample world into DIR (created when missing).
#include "SampleWorld.h"
#include "SampleWorldBoard.h"
#include "SampleWorldComputer.h"
#include "SampleWorldData.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv-sampleworld DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    try {
        std::filesystem::create_directories(dir);
        // The other areas' writers come first; the pictures last, since they pack what the others queued.
        WriteSampleWorldText(dir);
        WriteSampleWorldMedia(dir);
        WriteSampleWorldData(dir);
        WriteSampleWorldToolkit(dir);
        WriteSampleWorldRules(dir);
        WriteSampleWorldStage(dir);
        WriteSampleWorldMenus(dir);
        WriteSampleWorldMiniGames(dir);
        WriteSampleWorldBoard(dir);
        WriteSampleWorldComputer(dir);
        WriteSampleWorldPictures(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qv-sampleworld: %s\n", e.what());
        return 1;
    }
    return 0;
}
