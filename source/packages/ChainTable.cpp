/*
 * Keeps linked lists of data blocks as four-byte entries in a channel, with the entry of block b
 * at byte 4 * b. Allocation takes the block in freeBlock and scans upward for the next free one,
 * while freeing a chain moves freeBlock back down. ChainAppend and ChainFreeFrom limit their walks
 * by MaxLinks, so a damaged table cannot hold them in a loop. ChainCursor serves long read-only
 * walks from a copied run of entries.
 */
#include "packages/ChainTable.h"

#include "packages/LittleEndian.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int32_t kEntryBytes = 4;

// Block 0 is refused, and the whole entry must end within kIioMaxPosition. The callers test this
// before they narrow the byte position to int32_t.
bool Reachable(int64_t block)
{
    return block >= 1 && (block + 1) * kEntryBytes <= kIioMaxPosition;
}

bool SetEntry(C_ChainTable* t, int64_t block, uint32_t value)
{
    uint8_t b[kEntryBytes];
    PutU32(b, value);
    return Reachable(block) && IioSeek(t->iio, t->channel, static_cast<int32_t>(block * kEntryBytes)) >= 0 &&
           IioWrite(t->iio, t->channel, b, kEntryBytes) == kEntryBytes;
}

// Entries not yet written read as zero, which means free, so a full table simply grows at its end.
// An entry that cannot be read is passed over.
int64_t FindFreeBlock(C_ChainTable* t, int64_t start)
{
    uint32_t e;
    for (int64_t b = start < 1 ? 1 : start; Reachable(b); ++b)
        if (ChainEntry(t, b, &e) && e == 0) return b;
    return -1;
}

// No chain can be longer than the channel has entries: a longer walk is a cycle.
int64_t MaxLinks(C_ChainTable* t)
{
    return t->iio->channels[t->channel].length / kEntryBytes + 1;
}

} // namespace

C_ChainTable* ChainTableCreate(IioFile* iio, int32_t weight)
{
    auto t = std::make_unique<C_ChainTable>();
    t->iio = iio;
    t->channel = IioAddChannel(iio, weight == 0 ? 4 : weight);
    if (t->channel < 0) return nullptr;
    return t.release();
}

C_ChainTable* ChainTableOpen(IioFile* iio, int channel)
{
    if (!iio || channel < 0 || channel >= static_cast<int>(iio->channels.size())) return nullptr;
    auto t = std::make_unique<C_ChainTable>();
    t->iio = iio;
    t->channel = channel;
    t->freeBlock = FindFreeBlock(t.get(), 1);
    return t.release();
}

void ChainTableFree(C_ChainTable* table)
{
    delete table;
}

bool ChainEntry(C_ChainTable* t, int64_t block, uint32_t* entry)
{
    uint8_t b[kEntryBytes];
    if (!t || !Reachable(block) ||
        IioSeek(t->iio, t->channel, static_cast<int32_t>(block * kEntryBytes)) < 0 ||
        IioRead(t->iio, t->channel, b, kEntryBytes) != kEntryBytes)
        return false;
    *entry = GetU32(b);
    return true;
}

int64_t ChainAllocBlock(C_ChainTable* t)
{
    // When no free block is left, freeBlock becomes -1 and further calls fail here until
    // ChainFreeFrom gives a block back.
    if (!t || t->freeBlock < 1 || !SetEntry(t, t->freeBlock, kChainEnd)) return -1;
    const int64_t block = t->freeBlock;
    t->freeBlock = FindFreeBlock(t, block + 1);
    return block;
}

int64_t ChainAppend(C_ChainTable* t, int64_t block)
{
    if (!t) return -1;
    int64_t last = block;
    uint32_t e = 0;
    for (int64_t steps = 0;; ++steps) {
        if (steps > MaxLinks(t) || !ChainEntry(t, last, &e) || e == 0) return -1;
        if (e == kChainEnd) break;
        last = e;
    }
    // The new block is marked as an end before the old last block points to it. With chain 3 -> 7
    // and freeBlock 4, entry 4 becomes kChainEnd, then entry 7 becomes 4.
    const int64_t added = ChainAllocBlock(t);
    if (added < 0 || !SetEntry(t, last, static_cast<uint32_t>(added))) return -1;
    return added;
}

// For the chain 3 -> 7 -> 4, n = 0 gives 3, n = 2 gives 4 and n = 3 gives kChainEnd. The loop
// needs no cycle test, as n bounds it.
uint32_t ChainNth(C_ChainTable* t, int64_t first, int64_t n)
{
    if (!t || n < 0) return kChainEnd;
    int64_t b = first;
    uint32_t e;
    for (int64_t i = 0; i < n; ++i) {
        if (!ChainEntry(t, b, &e) || e == 0 || e == kChainEnd) return kChainEnd;
        b = e;
    }
    // The block reached must itself belong to a chain.
    if (!ChainEntry(t, b, &e) || e == 0) return kChainEnd;
    return static_cast<uint32_t>(b);
}

int ChainTruncateAfter(C_ChainTable* t, int64_t block)
{
    uint32_t next;
    // The link is read before it is overwritten; afterwards nothing would lead to the blocks to be
    // freed.
    if (!ChainEntry(t, block, &next) || !SetEntry(t, block, kChainEnd)) return -1;
    if (next != 0 && next != kChainEnd) return ChainFreeFrom(t, next);
    return 0;
}

int ChainFreeFrom(C_ChainTable* t, int64_t block)
{
    if (!t || block < 1) return -1;
    int64_t b = block;
    for (int64_t steps = 0; b >= 1 && steps <= MaxLinks(t); ++steps) {
        uint32_t next;
        if (!ChainEntry(t, b, &next) || !SetEntry(t, b, 0)) return -1;
        // Block 0 is never handed out, whatever a damaged chain says.
        if (b < t->freeBlock || t->freeBlock < 1) t->freeBlock = b;
        // A zero entry also ends the walk: in a cycle it comes back to an entry this loop has
        // already cleared.
        if (next == kChainEnd || next == 0) break;
        b = next;
    }
    return 0;
}

bool ChainCursor::Entry(int64_t block, uint32_t* entry)
{
    if (!table || !Reachable(block)) return false;
    // A run starts at the block asked for: with 1024 entries, block 5 fetches 5 to 1028, and going
    // back to block 4 fetches anew. Chains that mostly run upward gain the most.
    if (base < 0 || block < base || block >= base + run) {
        const int64_t last = kIioMaxPosition / kEntryBytes;
        const auto count = static_cast<int32_t>(std::min<int64_t>(run, last - block));
        uint8_t raw[kRun * kEntryBytes];
        // The read goes into raw first, so a failure leaves the earlier run and its base usable.
        if (IioSeek(table->iio, table->channel, static_cast<int32_t>(block * kEntryBytes)) < 0 ||
            IioRead(table->iio, table->channel, raw, count * kEntryBytes) != count * kEntryBytes)
            return false;
        for (int32_t i = 0; i < count; ++i) entries[i] = GetU32(raw + kEntryBytes * i);
        for (int32_t i = count; i < run; ++i) entries[i] = 0;
        base = block;
    }
    *entry = entries[block - base];
    return true;
}
