// Record database open, listing and reading over any pair of files (the input's format is in
// DatabaseInput.h): every stored file named in the index is read through the archive, and with
// flag bit 0 the database is opened writable and a file is stored, read back and closed.

#include "DatabaseInput.h"
#include "FuzzTemp.h"
#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint8_t flags = 0;
    // Kept from run to run: their room is made once.
    static std::string hst, dat;
    if (!dbinput::Decode(data, size, flags, hst, dat)) return 0;
    const std::string name = FuzzDir() + "/work";
    FuzzWrite(name + ".hst", reinterpret_cast<const uint8_t*>(hst.data()), hst.size());
    FuzzWrite(name + ".dat", reinterpret_cast<const uint8_t*>(dat.data()), dat.size());

    std::vector<std::string> keys = {"./images/a.png", "./images/menu02/b.tga"};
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
            const int f = RecordDbCreateFile(db, keys.size() > 2 ? keys[2] : "./images/new.png");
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
