#pragma once
// The simple pack ("chkhit.dat", "Events1.dat"): a u32 left unread, a u32 count, COUNT records of
// a 260-byte NUL-terminated name and a u32 size, then the entries' data back to back in table
// order. Names match without regard to ASCII letter case; the first match wins.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr int32_t kPackNameBytes = 260;
constexpr int32_t kPackRecordBytes = 264;

struct C_PackEntry
{
    std::string name; // up to the NUL, at most kPackNameBytes
    uint32_t size = 0;
};

struct C_PackFile
{
    std::FILE* file = nullptr;
    int32_t count = 0;
    std::vector<C_PackEntry> entries;
    int64_t fileSize = 0;
    std::string damage; // why the last open or read refused the pack; empty when it did not
};

// Opens NAME and reads its table. False (and the pack closed) when the file cannot be opened,
// holds no entries, or its table does not fit in the file.
bool PackFileOpen(const std::string& name, C_PackFile* pack);
// Reads the first entry named NAME into BUFFER (CAPACITY bytes). Returns its size, or 0 when no
// entry has the name, the entry is larger than CAPACITY, or its data lies past the end of the file.
int32_t PackFileReadEntry(C_PackFile* pack, const std::string& name, void* buffer, int32_t capacity);
// Closes the file and frees the table; safe to call twice.
void PackFileClose(C_PackFile* pack);
