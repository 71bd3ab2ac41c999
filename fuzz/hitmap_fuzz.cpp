// Hit map: the input is one PCX entry, decoded directly and through "chkhit.dat".

#include "FuzzTemp.h"
#include "Ui/HitMap.h"
#include "packwriters/SimplePackWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    // The result is not looked at, since a refusal is a fair answer to arbitrary bytes.
    C_HitMap::Decode(data, size, &pixels, &w, &h);
    const std::string path = FuzzDir() + "/chkhit.dat";
    const std::string entry(reinterpret_cast<const char*>(data), size);
    // The entry is stored with a backslash and asked for with a slash, so the lookup must match
    // the two for the map to load.
    const std::string pack = BuildSimplePack({{"images\\x.pcx", entry}});
    FuzzWrite(path, reinterpret_cast<const uint8_t*>(pack.data()), pack.size());
    C_HitMap map;
    if (map.Load("images/x.pcx", path)) {
        unsigned sum = 0;
        // Both loops start at -1, so GetRegion is also asked for points outside the map.
        for (int32_t y = -1; y <= map.Height(); y += 7)
            for (int32_t x = -1; x <= map.Width(); x += 5) sum += map.GetRegion(x, y);
        (void)sum;
    }
    return 0;
}
