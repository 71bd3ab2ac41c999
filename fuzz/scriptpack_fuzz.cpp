// Script pack: the input is the whole file.

#include "FuzzTemp.h"
#include "packages/CmbLnkPack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzDir() + "/Flags.dat";
    FuzzWrite(path, data, size);
    C_CmbLnkPack pack;
    if (pack.Load(path) != 1) return 0;
    unsigned sum = 0;
    // Starts at -1 and includes Count() itself: with 3 entries, indexes -1 and 3 probe just past
    // both ends.
    for (int32_t i = -1; i <= pack.Count(); ++i) {
        const uint8_t* p = pack.GetEntryData(i);
        const int32_t n = pack.GetEntrySize(i);
        // Touches each byte the reported size claims; a null pointer reads none.
        for (int32_t k = 0; p && k < n; ++k) sum += p[k];
    }
    (void)sum;
    return 0;
}
