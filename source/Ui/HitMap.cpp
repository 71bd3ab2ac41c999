/*
 * Turns a packed picture into a grid of region ids that can be asked what lies under a point.
 * Loading reads the entry into a fixed buffer, decodes it into local variables and replaces the
 * map only once that has worked, then works out one aim point per region from the new pixels.
 * Lookups outside the grid give 0, the same answer as a pixel of no region.
 */
#include "Ui/HitMap.h"

#include "packages/PackFile.h"

#include <array>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr int32_t kEntryCapacity = 32768;
constexpr size_t kMaxPath = 191;
constexpr size_t kHeaderBytes = 128;
// The most pixels a run-length coded entry of kEntryCapacity bytes can describe.
constexpr int64_t kMaxPixels = (kEntryCapacity - kHeaderBytes) / 2 * 63;

// Reads a signed 16-bit number stored low byte first, whatever the host's byte order.
int16_t GetI16(const uint8_t* p)
{
    return static_cast<int16_t>(p[0] | p[1] << 8);
}

} // namespace

bool C_HitMap::Decode(const uint8_t* data, size_t size, std::vector<uint8_t>* out, int32_t* w, int32_t* h)
{
    if (size < kHeaderBytes) return false;
    const int32_t bytesPerLine = GetI16(data + 66);
    // Both row numbers are inclusive, hence the 1: first row 0 and last row 99 make 100 rows.
    const int32_t rows = static_cast<int16_t>(GetI16(data + 10) - GetI16(data + 6) + 1);
    // Checked in 64 bits before the allocation, so a damaged header cannot ask for a huge buffer.
    if (bytesPerLine <= 0 || rows <= 0 || int64_t{bytesPerLine} * rows > kMaxPixels) return false;
    const size_t total = static_cast<size_t>(bytesPerLine) * static_cast<size_t>(rows);
    std::vector<uint8_t> pixels(total);
    size_t at = kHeaderBytes;
    size_t written = 0;
    while (written < total) {
        if (at >= size) return false; // the data ends before the picture does
        const uint8_t b = data[at++];
        // The low six bits are a run length for the next byte: 0xC5 then 0x07 writes five pixels
        // of 7. Smaller bytes are a pixel themselves.
        if (b >= 0xC0) {
            if (at >= size) return false;
            const uint8_t value = data[at++];
            // The last run is cut at the picture's end, so it cannot write past the buffer.
            const size_t run = std::min<size_t>(b & 0x3F, total - written);
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(written), run, value);
            written += run;
        } else {
            pixels[written++] = b;
        }
    }
    *out = std::move(pixels);
    *w = bytesPerLine;
    *h = rows;
    return true;
}

bool C_HitMap::Load(const std::string& path, const std::string& pack)
{
    if (path.size() > kMaxPath) return false;
    std::string key = path;
    std::replace(key.begin(), key.end(), '/', '\\');
    C_PackFile file;
    if (!PackFileOpen(pack, &file)) return false;
    auto buffer = std::make_unique<uint8_t[]>(kEntryCapacity);
    const int32_t size = PackFileReadEntry(&file, key, buffer.get(), kEntryCapacity);
    PackFileClose(&file);
    if (size <= 0) return false;
    std::vector<uint8_t> decoded;
    int32_t w = 0;
    int32_t h = 0;
    if (!Decode(buffer.get(), static_cast<size_t>(size), &decoded, &w, &h)) return false;
    pixels = std::move(decoded);
    width = w;
    height = h;
    FindAims();
    return true;
}

void C_HitMap::FindAims()
{
    aims.clear();
    // The rows each region spans.
    std::array<int32_t, 256> top, bottom;
    // -1 marks a region that has not been seen, since row 0 is a valid top.
    top.fill(-1);
    bottom.fill(-1);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t r = GetRegion(x, y);
            if (r == 0) continue;
            if (top[r] < 0) top[r] = y;
            bottom[r] = y;
        }
    for (int r = 1; r < 256; ++r) {
        if (top[static_cast<size_t>(r)] < 0) continue;
        const int32_t y = (top[static_cast<size_t>(r)] + bottom[static_cast<size_t>(r)]) / 2;
        int32_t first = -1, last = -1;
        for (int32_t x = 0; x < width; ++x)
            if (GetRegion(x, y) == r) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) { // a region with a hole at its middle row: its first pixel
            for (int32_t yy = top[static_cast<size_t>(r)]; yy < height && first < 0; ++yy)
                for (int32_t x = 0; x < width && first < 0; ++x)
                    if (GetRegion(x, yy) == r) first = last = x;
        }
        // The middle of the row's pixels may fall in a gap: take the region's pixel nearest it.
        const int32_t mid = (first + last) / 2;
        // Ties keep the left pixel. With pixels at 2, 3 and 9 the middle is 5, and 3 is chosen.
        int32_t aimX = first;
        for (int32_t x = first; x <= last; ++x)
            if (GetRegion(x, y) == r && std::abs(x - mid) < std::abs(aimX - mid)) aimX = x;
        // If the middle row has no pixel of the region, aimX came from its top row, so y must too.
        const int32_t aimY = GetRegion(aimX, y) == r ? y : top[static_cast<size_t>(r)];
        aims.push_back({static_cast<uint8_t>(r), aimX, aimY});
    }
}

uint8_t C_HitMap::GetRegion(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

// With both sizes at zero, GetRegion returns 0 before it would index the emptied pixels.
void C_HitMap::Free()
{
    pixels.clear();
    pixels.shrink_to_fit();
    aims.clear();
    width = 0;
    height = 0;
}
