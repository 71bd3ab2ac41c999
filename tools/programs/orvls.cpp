// orvls DB: one line per stored file of the record database DB: its key and its size in bytes.

#include "packages/RecordDb.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvls DB\n");
        return 2;
    }
    C_RecordDb* db = RecordDbOpen(argv[1], kRecordDbReadOnly);
    if (!db) {
        std::fprintf(stderr, "orvls: %s: %s\n", argv[1], RecordDbErrorText(RecordDbLastError()));
        return 1;
    }
    bool damaged = false;
    const bool ok = RecordDbList(db, [&](const std::string& key, int32_t size) {
        if (size < 0) damaged = true;
        std::printf("%s %d\n", key.c_str(), size);
    });
    RecordDbClose(db, false);
    if (!ok || damaged) {
        std::fprintf(stderr, "orvls: %s: the name index or an inode is damaged\n", argv[1]);
        return 1;
    }
    return 0;
}
