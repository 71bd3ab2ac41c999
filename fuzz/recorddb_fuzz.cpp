// Record database open and read over a small database with the input's damage applied.
// Input: a flags byte, then records of (u32 offset, u32 value) patched into the .hst and .dat
// laid end to end. Flags: bit 0 also opens writable and stores a file; bit 1 cuts the .hst and
// bit 2 the .dat at the first record's offset.

#include "FuzzTemp.h"
#include "RecordDbFuzzBase.h"
#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"

#include <cstring>
#include <vector>

namespace {

std::string hst;
std::string dat;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!BuildFuzzBaseDatabase(FuzzDir() + "/base", &hst, &dat)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    std::string h = hst;
    std::string d = dat;
    const size_t total = h.size() + d.size();
    size_t firstOffset = 0;
    for (size_t at = 1; at + 8 <= size; at += 8) {
        uint32_t offset, value;
        std::memcpy(&offset, data + at, 4);
        std::memcpy(&value, data + at + 4, 4);
        size_t o = offset % total;
        if (at == 1) firstOffset = o;
        for (int i = 0; i < 4; ++i, ++o) {
            const char byte = static_cast<char>(value >> (8 * i));
            if (o < h.size())
                h[o] = byte;
            else if (o - h.size() < d.size())
                d[o - h.size()] = byte;
        }
    }
    if (flags & 2) h.resize(firstOffset % (h.size() + 1));
    if (flags & 4) d.resize(firstOffset % (d.size() + 1));
    const std::string name = FuzzDir() + "/work";
    FuzzWrite(name + ".hst", reinterpret_cast<const uint8_t*>(h.data()), h.size());
    FuzzWrite(name + ".dat", reinterpret_cast<const uint8_t*>(d.data()), d.size());

    std::vector<std::string> keys = FuzzBaseKeys();
    if (C_RecordDb* db = RecordDbOpen(name, 1)) {
        RecordDbList(db, [&](const std::string& key, int32_t) {
            if (keys.size() < 64) keys.push_back(key);
        });
        RecordDbClose(db, false);
    }
    {
        C_ResourceArchive archive(name, 1);
        unsigned sum = 0;
        for (const std::string& key : keys)
            if (const uint8_t* bytes = archive.ReadEntry(key))
                for (int32_t i = 0; i < archive.EntrySize(); ++i) sum += bytes[i];
        (void)sum;
    }
    if (flags & 1) {
        if (C_RecordDb* db = RecordDbOpen(name, 3)) {
            const std::string content(700, 'n');
            const int f = RecordDbCreateFile(db, "./images/new.png");
            if (f >= 0) {
                RecordDbWrite(db, f, content.data(), 700);
                RecordDbSeek(db, f, 0, 0);
                char back[700];
                RecordDbRead(db, f, back, 700);
                RecordDbCloseFile(db, f);
            }
            RecordDbClose(db, false);
        }
    }
    return 0;
}
