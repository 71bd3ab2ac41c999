// orvcat DB KEY: writes the bytes of the stored file KEY of the record database DB to stdout.

#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvcat DB KEY\n");
        return 2;
    }
    C_ResourceArchive archive(argv[1], kRecordDbReadOnly);
    if (!archive.IsOpen()) {
        std::fprintf(stderr, "orvcat: %s: %s\n", argv[1], RecordDbErrorText(RecordDbLastError()));
        return 1;
    }
    const uint8_t* bytes = archive.ReadEntry(argv[2]);
    if (!bytes) {
        std::fprintf(stderr, "orvcat: %s: %s\n", argv[2], RecordDbErrorText(RecordDbLastError()));
        return 1;
    }
    const size_t size = static_cast<size_t>(archive.EntrySize());
    if (std::fwrite(bytes, 1, size, stdout) != size || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "orvcat: cannot write to the output\n");
        return 1;
    }
    return 0;
}
