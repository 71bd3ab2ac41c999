// orvcat DB KEY...: writes the bytes of the stored files KEY... of the record database DB to stdout,
// one after the other. Stops at the first key that cannot be read.

#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: orvcat DB KEY...\n");
        return 2;
    }
    C_ResourceArchive archive(argv[1], kRecordDbReadOnly);
    if (!archive.IsOpen()) {
        std::fprintf(stderr, "orvcat: %s: %s\n", argv[1], RecordDbErrorText(RecordDbLastError()));
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const uint8_t* bytes = archive.ReadEntry(argv[i]);
        if (!bytes) {
            std::fprintf(stderr, "orvcat: %s: %s\n", argv[i], RecordDbErrorText(RecordDbLastError()));
            return 1;
        }
        const size_t size = static_cast<size_t>(archive.EntrySize());
        if (std::fwrite(bytes, 1, size, stdout) != size) {
            std::fprintf(stderr, "orvcat: cannot write to the output\n");
            return 1;
        }
    }
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "orvcat: cannot write to the output\n");
        return 1;
    }
    return 0;
}
