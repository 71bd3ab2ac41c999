// Writes the save loader's starting corpus with the world's own writer:
//   qv_save_fuzz_seeds DIR
// a save of four players, one of two, one of an older version and one with an event chunk.
#include "SaveFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_save_fuzz_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    C_GameWorld world;
    FillSaveParty(world);
    world.FindCharacter(2001)->SetNameParts("AB", "CD");
    world.day = 53;
    if (!world.SaveGameFile(dir + "/four.sav")) return 1;
    world.party.resize(2);
    world.currentSlot = 1;
    if (!world.SaveGameFile(dir + "/two.sav")) return 1;

    std::ifstream in(dir + "/two.sav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string old = bytes;
    old[4] = static_cast<char>(0x53); // version 20050515
    std::ofstream(dir + "/old.sav", std::ios::binary) << old;
    const char events[] = {'_', 't', 'v', 'E', 16, 0, 0, 0, static_cast<char>(0xD9), 0x0A, 0, 0, 7, 0, 0, 0,
                           1,   0,   0,   0,   9,  0, 0, 0};
    std::ofstream(dir + "/events.sav", std::ios::binary) << bytes << std::string(events, sizeof events);
    return 0;
}
