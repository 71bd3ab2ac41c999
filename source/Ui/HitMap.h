#pragma once
// A hit map: an 8-bit region picture (one region id per pixel, 0 for none) read from a PCX entry
// of the simple pack "chkhit.dat".

#include <cstdint>
#include <string>
#include <vector>

class C_HitMap
{
public:
    // Reads the entry PATH ("/" separators; matched as "\" without regard to letter case) from
    // PACK and decodes it. False when the pack or entry is missing or the entry is damaged; the
    // map then stays as it was.
    bool Load(const std::string& path, const std::string& pack = "chkhit.dat");
    // The region under (x, y) relative to the map's top-left corner; 0 outside the map.
    uint8_t GetRegion(int32_t x, int32_t y) const;
    void Free();

    // A point inside each region present (its middle row, the middle of its pixels there), by id.
    struct S_Aim
    {
        uint8_t region = 0;
        int32_t x = 0, y = 0;
    };
    const std::vector<S_Aim>& Aims() const { return aims; }

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    // Decodes a PCX entry (8 bits per pixel, run-length coded). False when it is damaged.
    static bool Decode(const uint8_t* data, size_t size, std::vector<uint8_t>* pixels, int32_t* width,
                       int32_t* height);

private:
    void FindAims();

    std::vector<uint8_t> pixels;
    std::vector<S_Aim> aims;
    int32_t width = 0;
    int32_t height = 0;
};
