#pragma once
// Inodes of the record database: 16-byte records (used, size, first block, one word kept as it
// is) in one channel of the channel file. Inodes are never freed.

#include "packages/IioFile.h"

#include <cstdint>

struct C_InodeTable
{
    IioFile* iio = nullptr;
    int channel = -1;
    int64_t freeInode = 0;
};

struct InodeRecord
{
    int32_t used = 0;
    int32_t size = 0;
    int32_t firstBlock = 0;
    uint32_t spare = 0;
};

// Adds the channel (weight 1 when 0 is given).
C_InodeTable* InodeTableCreate(IioFile* iio, int32_t weight);
// Takes an existing channel; null when the file has no such channel.
C_InodeTable* InodeTableOpen(IioFile* iio, int channel);
void InodeTableFree(C_InodeTable* table);
bool InodeRead(C_InodeTable* table, int64_t inode, InodeRecord* record);
bool InodeWrite(C_InodeTable* table, int64_t inode, const InodeRecord& record);
// The size, or -1 when the inode cannot be read.
int32_t InodeGetSize(C_InodeTable* table, int64_t inode);
bool InodeSetSize(C_InodeTable* table, int64_t inode, int32_t size);
// Marks freeInode used (size 0, first block 0) and moves freeInode on; the inode, or -1.
int64_t InodeAlloc(C_InodeTable* table);
