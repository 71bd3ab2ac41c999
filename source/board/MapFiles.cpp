/*
 * Turns the three binary map files into records in memory. The functions that take a path resolve
 * it, open the file and hand the stream to the matching function that takes a stream, where the
 * parsing is done. Those ask after each record whether the stream ran short: the two list readers
 * then drop the unfinished record and stop, while the cell reader keeps its full table. Nothing is
 * stored between calls; the caller owns the results and the notes.
 */
#include "board/MapFiles.h"

#include "engine/StreamFile.h"
#include "engine/Utility.h"

#include "platform/Paths.h"

namespace board {

namespace {

// Records with a cell off the map are named one by one up to this many.
constexpr size_t kNamedSkips = 8;

std::string Count(size_t n, const char* what)
{
    return std::to_string(n) + " " + what;
}

} // namespace

std::vector<std::string> ReadSpriteKeys(CustomIStream& in, Notes& notes)
{
    std::vector<std::string> keys;
    const int32_t count = CustomIStream::ReadInt(in);
    // A file too short even for its count gives an empty list and no note.
    if (in.Truncated()) return keys;
    // Never reserved by the count: it is only believed as far as the file holds strings.
    for (int32_t i = 0; i < count; ++i) {
        std::string key = CustomIStream::ReadString(in);
        if (in.Truncated()) {
            notes.push_back(std::string(kSpriteKeyFile) + ": ends after " + Count(keys.size(), "keys") +
                            " of " + std::to_string(count));
            break;
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

void ReadMapCells(CustomIStream& in, std::vector<MapCellRecord>& cells, Notes& notes)
{
    // Filled first, so the table has kCells entries and those after an early end stay zero, which
    // means not walkable.
    cells.assign(kCells, MapCellRecord{});
    for (int i = 0; i < kCells; ++i) {
        MapCellRecord& c = cells[static_cast<size_t>(i)];
        c.walkable = CustomIStream::ReadInt(in);
        c.type = CustomIStream::ReadInt(in);
        c.value = CustomIStream::ReadInt(in);
        for (int32_t& k : c.keys) k = CustomIStream::ReadInt(in);
        if (in.Truncated()) {
            // What is missing reads as zeros, as the file streams give it.
            notes.push_back(std::string(kMapInfoFile) + ": ends in cell " + std::to_string(i) + " of " +
                            std::to_string(kCells));
            break;
        }
    }
}

std::vector<MapEventRecord> ReadMapEvents(CustomIStream& in, Notes& notes)
{
    std::vector<MapEventRecord> events;
    const int32_t count = CustomIStream::ReadInt(in);
    if (in.Truncated()) return events;
    size_t skipped = 0;
    for (int32_t i = 0; i < count; ++i) {
        MapEventRecord r;
        r.cell = CustomIStream::ReadInt(in);
        r.code = CustomIStream::ReadString(in);
        // Tested after both fields, so a record with a cut code is dropped whole.
        if (in.Truncated()) {
            // Left-out records were read too: 10 kept and 2 skipped make 12.
            notes.push_back(std::string(kEventsFile) + ": ends after " +
                            Count(events.size() + skipped, "records") + " of " + std::to_string(count));
            break;
        }
        if (!IsCellIndex(r.cell)) {
            if (++skipped <= kNamedSkips)
                notes.push_back(std::string(kEventsFile) + ": record " + std::to_string(i) + " names cell " +
                                std::to_string(r.cell) + ", which is not on the map; left out");
            continue;
        }
        events.push_back(std::move(r));
    }
    // With nine skipped, eight have their own note and this one gives the total of 9; up to eight,
    // the single notes say it all.
    if (skipped > kNamedSkips)
        notes.push_back(std::string(kEventsFile) + ": " + Count(skipped, "records") + " left out in all");
    return events;
}

std::vector<std::string> ReadSpriteKeyFile(const std::string& path, Notes& notes)
{
    StreamFile in;
    if (!in.Open(plat::ResolvePath(path))) return {};
    return ReadSpriteKeys(in, notes);
}

bool ReadMapCellFile(const std::string& path, std::vector<MapCellRecord>& out, Notes& notes)
{
    StreamFile in;
    if (!in.Open(plat::ResolvePath(path))) {
        // The caller gets a full table of zeros even on failure, so it can index cells either way.
        out.assign(kCells, MapCellRecord{});
        return false;
    }
    ReadMapCells(in, out, notes);
    return true;
}

std::vector<MapEventRecord> ReadMapEventFile(const std::string& path, Notes& notes)
{
    StreamFile in;
    if (!in.Open(plat::ResolvePath(path))) return {};
    return ReadMapEvents(in, notes);
}

int EventCodeNumber(const std::string& code)
{
    // A shorter code, even an empty one, is taken as it is; "0012x" gives 12.
    return StringToInt(code.substr(0, 4));
}

} // namespace board
