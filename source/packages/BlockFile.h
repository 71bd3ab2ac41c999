#pragma once
// The data file of the record database (".dat"): 512-byte blocks, block b at b * 512, no header,
// reached through one 64 KB window that is written back only when it moves and at close.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

constexpr int32_t kBlockSize = 512;
constexpr int32_t kBlockWindowSize = 65536;

struct C_BlockFile
{
    std::FILE* file = nullptr;
    std::string name;
    bool writable = false;
    std::unique_ptr<uint8_t[]> buffer; // kBlockWindowSize bytes
    int64_t base = 0;
    bool clean = true;
    int64_t extent = 0; // bytes the file holds or will hold once the window is written back
};

// Creates (truncates) NAME; null when it cannot be created.
C_BlockFile* BlockFileCreate(const std::string& name);
// Opens NAME ("r+b" when writable, else "rb"); null when it cannot be opened.
C_BlockFile* BlockFileOpen(const std::string& name, bool writable);
// Copies block B out of / into the file. 0, or -1 for a negative block or a failed window move.
int BlockRead(C_BlockFile* f, int64_t block, void* destination);
int BlockWrite(C_BlockFile* f, int64_t block, const void* source);
// Reads BYTES from byte WITHIN of block BLOCK on, across the following blocks of the file:
// straight from the file when the window holds none of them (the file then has their current
// bytes), otherwise block by block as BlockRead does, which moves the window to a block outside
// it. Bytes past the end of the file read as zeros. 0, or -1.
int BlockReadBytes(C_BlockFile* f, int64_t block, int64_t within, int64_t bytes, void* destination);
// Writes the window back when it changed, closes and frees. False when a write failed.
bool BlockFileClose(C_BlockFile* f);
bool BlockFileDelete(C_BlockFile* f);
