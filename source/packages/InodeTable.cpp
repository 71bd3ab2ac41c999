/*
 * Stores fixed 16-byte records in one channel, record i at byte i * 16, and hands out free ones in
 * ascending order. Each access seeks the channel and then moves a whole record, so the channel's
 * position is shared state. freeInode carries the next slot to give from one allocation to the
 * next: opening a table finds it by a scan from 0, and an allocation scans on from the slot it has
 * just given.
 */
#include "packages/InodeTable.h"

#include "packages/LittleEndian.h"

#include <memory>

namespace {

constexpr int32_t kInodeBytes = 16;

int64_t FindFreeInode(C_InodeTable* t, int64_t start)
{
    InodeRecord r;
    // The bound keeps the whole record within kIioMaxPosition, so 134217726 is the last slot
    // tried. Slots that cannot be read are passed over.
    for (int64_t i = start; (i + 1) * kInodeBytes <= kIioMaxPosition; ++i)
        if (InodeRead(t, i, &r) && r.used <= 0) return i;
    return -1;
}

} // namespace

C_InodeTable* InodeTableCreate(IioFile* iio, int32_t weight)
{
    auto t = std::make_unique<C_InodeTable>();
    t->iio = iio;
    t->channel = IioAddChannel(iio, weight == 0 ? 1 : weight);
    if (t->channel < 0) return nullptr;
    return t.release();
}

C_InodeTable* InodeTableOpen(IioFile* iio, int channel)
{
    if (!iio || channel < 0 || channel >= static_cast<int>(iio->channels.size())) return nullptr;
    auto t = std::make_unique<C_InodeTable>();
    t->iio = iio;
    t->channel = channel;
    t->freeInode = FindFreeInode(t.get(), 0);
    return t.release();
}

void InodeTableFree(C_InodeTable* table)
{
    delete table;
}

bool InodeRead(C_InodeTable* t, int64_t inode, InodeRecord* record)
{
    const int64_t at = inode * kInodeBytes;
    uint8_t b[kInodeBytes];
    if (!t || inode < 0 || at + kInodeBytes > kIioMaxPosition ||
        IioSeek(t->iio, t->channel, static_cast<int32_t>(at)) < 0 ||
        IioRead(t->iio, t->channel, b, kInodeBytes) != kInodeBytes)
        return false;
    record->used = static_cast<int32_t>(GetU32(b));
    record->size = static_cast<int32_t>(GetU32(b + 4));
    record->firstBlock = static_cast<int32_t>(GetU32(b + 8));
    record->spare = GetU32(b + 12);
    return true;
}

bool InodeWrite(C_InodeTable* t, int64_t inode, const InodeRecord& record)
{
    const int64_t at = inode * kInodeBytes;
    uint8_t b[kInodeBytes];
    PutU32(b, static_cast<uint32_t>(record.used));
    PutU32(b + 4, static_cast<uint32_t>(record.size));
    PutU32(b + 8, static_cast<uint32_t>(record.firstBlock));
    PutU32(b + 12, record.spare);
    return t && inode >= 0 && at + kInodeBytes <= kIioMaxPosition &&
           IioSeek(t->iio, t->channel, static_cast<int32_t>(at)) >= 0 &&
           IioWrite(t->iio, t->channel, b, kInodeBytes) == kInodeBytes;
}

int32_t InodeGetSize(C_InodeTable* t, int64_t inode)
{
    InodeRecord r;
    return InodeRead(t, inode, &r) ? r.size : -1;
}

bool InodeSetSize(C_InodeTable* t, int64_t inode, int32_t size)
{
    InodeRecord r;
    // Read first so that used, firstBlock and spare survive the write.
    if (!InodeRead(t, inode, &r)) return false;
    r.size = size;
    return InodeWrite(t, inode, r);
}

int64_t InodeAlloc(C_InodeTable* t)
{
    InodeRecord r;
    // The old record is read for its spare word, which goes back unchanged.
    if (!t || t->freeInode < 0 || !InodeRead(t, t->freeInode, &r)) return -1;
    const int64_t inode = t->freeInode;
    r.used = 1;
    r.size = 0;
    r.firstBlock = 0;
    if (!InodeWrite(t, inode, r)) return -1;
    // Moved on only after the write succeeded, so a failed one leaves the same slot on offer. A
    // result of -1 makes later calls fail.
    t->freeInode = FindFreeInode(t, inode + 1);
    return inode;
}
