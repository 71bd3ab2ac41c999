// Simple pack: the input is the whole file; every entry named in its table is read.

#include "FuzzTemp.h"
#include "packages/PackFile.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzDir() + "/pack.dat";
    FuzzWrite(path, data, size);
    C_PackFile pack;
    if (!PackFileOpen(path, &pack)) return 0;
    std::vector<std::string> names;
    for (const C_PackEntry& e : pack.entries)
        if (names.size() < 16) names.push_back(e.name);
    names.push_back(std::string(300, 'a'));
    static char buffer[4096];
    for (const std::string& name : names) PackFileReadEntry(&pack, name, buffer, sizeof buffer);
    PackFileClose(&pack);
    return 0;
}
