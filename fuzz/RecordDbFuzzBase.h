/*
 * Writes a database of three stored files under a given name and hands back the bytes of its two
 * files, with the keys in a function of their own so that other code can name the same entries.
 */
#pragma once
// The small database the record database fuzz target damages, shared with the seed writer.

#include "packwriters/RecordDbWriter.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<std::string> FuzzBaseKeys()
{
    return {"./images/a.png", "./images/menu02/b.tga", "./images/c"};
}

inline bool BuildFuzzBaseDatabase(const std::string& name, std::string* hst, std::string* dat)
{
    std::error_code ec;
    // Clears what an earlier build left under this name; a missing file is no error, as ec is
    // ignored.
    std::filesystem::remove(name + ".hst", ec);
    std::filesystem::remove(name + ".dat", ec);
    const std::vector<std::string> keys = FuzzBaseKeys();
    // The keys are taken by position, so the list needs at least three.
    if (!WriteRecordDb(name,
                       {{keys[0], std::string(600, 'a')}, {keys[1], std::string(1300, 'b')}, {keys[2], ""}}))
        return false;
    auto slurp = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    *hst = slurp(name + ".hst");
    *dat = slurp(name + ".dat");
    return !hst->empty();
}
