// The record of a player's folder ("data-folder"): the input is the whole file, found in the folder
// of the data folder's name at start. Whatever it holds, the folder is taken only when it names
// this data folder; else the start passes on to a new one.
#include "FuzzTemp.h"

#include "platform/Folders.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fs = std::filesystem;
    static const std::string base = FuzzDir() + "/xdg/quorvane";
    plat::FolderChoice choice;
    choice.data = FuzzDir() + "/data";
    choice.player = base + "/" + plat::PlayerFolderName(choice.data);
    choice.ownedCopy = true;
    std::error_code ec;
    fs::remove_all(base, ec);
    fs::create_directories(choice.player);
    fs::create_directories(choice.data);
    FuzzWrite(choice.player + "/" + plat::kDataFolderRecordName, data, size);

    std::string why;
    const plat::PlayersFileCaps caps{.save = 1 << 20, .settings = 1 << 20, .album = 1 << 20};
    if (!plat::EnterFolders(choice, caps, &why)) __builtin_trap();
    const std::string record(reinterpret_cast<const char*>(data), size);
    const bool names = record == choice.data || record == choice.data + "\n";
    if (plat::PlayerFolder() != (names ? choice.player : choice.player + "-2")) __builtin_trap();
    return 0;
}
