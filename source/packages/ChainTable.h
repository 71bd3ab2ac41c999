#pragma once
// Block chains of the record database: one u32 per data block in a channel of the channel file:
// 0 free, kChainEnd the last block of its chain, otherwise the next block. Blocks count from 1.

#include "packages/IioFile.h"

#include <cstdint>

constexpr uint32_t kChainEnd = 0xFFFFFFFFu;

struct C_ChainTable
{
    IioFile* iio = nullptr;
    int channel = -1;
    int64_t freeBlock = 1;
};

// Adds the channel (weight 4 when 0 is given).
C_ChainTable* ChainTableCreate(IioFile* iio, int32_t weight);
// Takes an existing channel; null when the file has no such channel.
C_ChainTable* ChainTableOpen(IioFile* iio, int channel);
void ChainTableFree(C_ChainTable* table);
// The entry of block B, or false when B lies outside the channel's reach.
bool ChainEntry(C_ChainTable* table, int64_t block, uint32_t* entry);
// Reads chain entries in runs, for walking long chains without one channel read per block. Only
// for reading: it does not see entries changed after they were fetched.
class ChainCursor
{
public:
    static constexpr int32_t kRun = 1024;
    // RUN: the entries fetched at a time (1 to kRun), about as many as the walk will need.
    explicit ChainCursor(C_ChainTable* table, int64_t run = kRun)
        : table(table), run(static_cast<int32_t>(run < 1      ? 1
                                                 : run > kRun ? kRun
                                                              : run))
    {
    }
    // The entry of block B, or false when B lies outside the channel's reach.
    bool Entry(int64_t block, uint32_t* entry);

private:
    C_ChainTable* table;
    int32_t run;
    int64_t base = -1;
    uint32_t entries[kRun];
};

// A new one-block chain; its block, or -1.
int64_t ChainAllocBlock(C_ChainTable* table);
// A new block linked behind the last block of the chain through BLOCK; the new block, or -1 when
// the chain is damaged (a free entry, a cycle, a block out of reach).
int64_t ChainAppend(C_ChainTable* table, int64_t block);
// The block N links after FIRST, or kChainEnd when the chain ends before (or is damaged).
uint32_t ChainNth(C_ChainTable* table, int64_t first, int64_t n);
// Makes BLOCK the last of its chain and frees what followed it. 0, or -1.
int ChainTruncateAfter(C_ChainTable* table, int64_t block);
// Frees BLOCK and every block after it. 0, or -1 for a block below 1.
int ChainFreeFrom(C_ChainTable* table, int64_t block);
