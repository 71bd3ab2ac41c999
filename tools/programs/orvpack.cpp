// orvpack DIR DB: stores every picture of DIR and of its direct subfolders in the record
// database DB under "./images/" + name (created when both of its files are missing).

#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvpack DIR DB\n");
        return 2;
    }
    C_ResourceArchive archive(argv[2], 3);
    if (!archive.IsOpen()) {
        std::fprintf(stderr, "orvpack: %s: %s\n", argv[2], RecordDbErrorText(RecordDbLastError()));
        return 1;
    }
    std::string why;
    const int stored = archive.PackImages(argv[1], &why);
    if (stored < 0) {
        std::fprintf(stderr, "orvpack: %s\n", why.c_str());
        return 1;
    }
    std::printf("orvpack: stored %d files in %s\n", stored, argv[2]);
    return 0;
}
