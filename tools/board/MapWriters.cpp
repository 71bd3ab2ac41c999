/*
 * Turns the board's map data and computer profiles into byte strings and saves them. The Encode
 * functions build the whole content in memory, and the single-file writers pass it to one shared
 * routine that makes the folders first. WriteMapFolder chains the three map writers under fixed
 * file names.
 */
#include "board/MapWriters.h"

#include "packwriters/ByteWriter.h"

#include <filesystem>

namespace qvtools {

namespace {

bool WriteWithFolders(const std::string& path, const std::string& bytes)
{
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, so there is nothing to create. A failure here only lands in
    // ec; it shows when the write below then fails.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return WriteFileBytes(path, bytes);
}

} // namespace

std::string EncodeSpriteKeys(const std::vector<std::string>& keys)
{
    std::string out;
    PutI32(out, static_cast<int32_t>(keys.size()));
    for (const std::string& k : keys) PutSizedString(out, k);
    return out;
}

std::string EncodeMapCells(const std::vector<MapCell>& cells)
{
    std::string out;
    // A cell takes 32 bytes: three integers and five keys of 4 bytes each. No count is written, so
    // the length alone tells how many cells there are.
    out.reserve(cells.size() * 32);
    for (const MapCell& c : cells) {
        PutI32(out, c.walkable);
        PutI32(out, c.type);
        PutI32(out, c.value);
        for (int32_t k : c.keys) PutI32(out, k);
    }
    return out;
}

std::string EncodeMapEvents(const std::vector<MapEvent>& events)
{
    std::string out;
    PutI32(out, static_cast<int32_t>(events.size()));
    for (const MapEvent& e : events) {
        PutI32(out, e.cell);
        PutSizedString(out, e.code);
    }
    return out;
}

std::string EncodeAiProfile(const std::vector<int32_t>& weights)
{
    std::string out;
    for (int32_t w : weights) PutI32(out, w);
    return out;
}

bool WriteSpriteKeys(const std::string& path, const std::vector<std::string>& keys)
{
    return WriteWithFolders(path, EncodeSpriteKeys(keys));
}

bool WriteMapCells(const std::string& path, const std::vector<MapCell>& cells)
{
    return WriteWithFolders(path, EncodeMapCells(cells));
}

bool WriteMapEvents(const std::string& path, const std::vector<MapEvent>& events)
{
    return WriteWithFolders(path, EncodeMapEvents(events));
}

bool WriteAiProfile(const std::string& path, const std::vector<int32_t>& weights)
{
    return WriteWithFolders(path, EncodeAiProfile(weights));
}

bool WriteMapFolder(const std::string& dir, const std::vector<std::string>& keys,
                    const std::vector<MapCell>& cells, const std::vector<MapEvent>& events)
{
    const std::string at = dir + "/data/MapInfo/";
    // The && stops at the first failure, leaving the files written before it in place.
    return WriteSpriteKeys(at + "SpriteElementIndex.bin", keys) && WriteMapCells(at + "MapInfo.bin", cells) &&
           WriteMapEvents(at + "EventsData.bin", events);
}

} // namespace qvtools
