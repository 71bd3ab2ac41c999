// The board's map file readers on one input: the key list, the cells and the event list, read
// through the file streams' interface from memory. Every event kept must name a cell of the map.
#include "board/MapFiles.h"
#include "engine/CustomIStream.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// The input as a stream that zero-fills past its end, as a file stream does.
class MemoryStream : public CustomIStream
{
public:
    MemoryStream(const uint8_t* data, size_t size) : data(data), size(size) {}
    int32_t Read(uint32_t n, void* buffer) override
    {
        const size_t got = at < size ? (size - at < n ? size - at : n) : 0;
        if (got) std::memcpy(buffer, data + at, got);
        if (got < n) {
            std::memset(static_cast<uint8_t*>(buffer) + got, 0, n - got);
            truncated = true;
        }
        at += got;
        return static_cast<int32_t>(n);
    }
    int32_t Write(uint32_t, const void*) override { return 0; }
    bool Seek(uint32_t position) override
    {
        at = position;
        return true;
    }
    uint32_t Tell() override { return static_cast<uint32_t>(at); }
    bool Truncated() const override { return truncated; }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool truncated = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    board::Notes notes;
    MemoryStream keys(data, size);
    board::ReadSpriteKeys(keys, notes);
    MemoryStream cells(data, size);
    static std::vector<board::MapCellRecord> records; // kept: a map's cells are 230 KB
    board::ReadMapCells(cells, records, notes);
    if (records.size() != size_t(board::kCells)) __builtin_trap();
    MemoryStream events(data, size);
    for (const board::MapEventRecord& e : board::ReadMapEvents(events, notes))
        if (!board::IsCellIndex(e.cell)) __builtin_trap();
    return 0;
}
