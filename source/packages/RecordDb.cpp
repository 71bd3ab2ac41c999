#include "packages/RecordDb.h"

#include "packages/OpenFile.h"

#include <algorithm>
#include <cstring>

namespace {

int lastError = kRecordDbOk;

constexpr size_t kMaxDbName = 127;
constexpr int32_t kFirstTableSlots = 32;
constexpr uint32_t kMaxInode = 0xFFFF; // the node keeps the inode in 16 bits

int Fail(int code)
{
    lastError = code;
    return -1;
}

bool Writable(int mode)
{
    return (mode & kRecordDbWritable) != 0;
}

int32_t BlocksFor(int64_t size)
{
    return size == 0 ? 1 : static_cast<int32_t>((size - 1) / kBlockSize + 1);
}

// The open file behind HANDLE, or null with the error set.
C_RecordDbFile* Lookup(C_RecordDb* db, int handle)
{
    if (!db) {
        lastError = kRecordDbErrNullHandle;
        return nullptr;
    }
    if (db->files.empty()) {
        lastError = kRecordDbErrNoTable;
        return nullptr;
    }
    if (handle < 0 || handle >= static_cast<int>(db->files.size()) || !db->files[handle]) {
        lastError = kRecordDbErrBadHandle;
        return nullptr;
    }
    return db->files[handle].get();
}

int AllocHandle(C_RecordDb* db, std::unique_ptr<C_RecordDbFile> file)
{
    if (db->files.empty()) db->files.resize(kFirstTableSlots);
    for (size_t i = 0; i < db->files.size(); ++i)
        if (!db->files[i]) {
            db->files[i] = std::move(file);
            ++db->count;
            return static_cast<int>(i);
        }
    if (db->files.size() >= static_cast<size_t>(INT32_MAX / 2)) return Fail(kRecordDbErrNoSlot);
    const size_t first = db->files.size();
    db->files.resize(first * 2);
    db->files[first] = std::move(file);
    ++db->count;
    return static_cast<int>(first);
}

// The lock byte: absent file, or bit 0 set with bit 1 clear (read-only opens only).
bool Locked(const std::string& lockName, int mode)
{
    const C_StdioFile lock = OpenStdioToRead(lockName);
    if (!lock) return false;
    const int c = std::fgetc(lock.get());
    const int b = c == EOF ? 0 : c;
    if ((b & 1) && !(b & 2)) return mode != kRecordDbReadOnly;
    return true;
}

// The block after B in its chain, or kChainEnd when the chain ends there or is damaged.
uint32_t NextBlock(ChainCursor& chain, uint32_t b)
{
    uint32_t e, after;
    if (b == kChainEnd || !chain.Entry(b, &e) || e == 0 || e == kChainEnd) return kChainEnd;
    // The successor must itself belong to a chain.
    if (!chain.Entry(e, &after) || after == 0) return kChainEnd;
    return e;
}

// The file's size when its inode is sound, else -1. The chain must hold a block for every 512
// bytes of the size, so a damaged size cannot ask for more memory than the chain table has
// entries for. The data file is only ever written in whole windows: one that ends inside a block
// was cut short. Blocks past its end were never written and read as zeros.
int32_t CheckedSize(C_RecordDb* db, const C_RecordDbFile& f)
{
    InodeRecord r;
    if (!InodeRead(db->inodes, f.inode, &r) || r.used <= 0 || r.size < 0 || r.firstBlock < 1 ||
        db->blocks->extent % kBlockSize != 0)
        return -1;
    // A chain cannot have more blocks than the table has entries (read-only: entries past the end
    // of the file read as free), so a size that asks for more is refused without a walk.
    const IioChannel& table = db->hst->channels[db->chains->channel];
    const int64_t entries =
        (db->hst->writable ? table.length : std::min<int64_t>(table.length, db->hst->fileSize)) / 4;
    if (BlocksFor(r.size) > entries) return -1;
    ChainCursor chain(db->chains);
    uint32_t entry;
    if (!chain.Entry(r.firstBlock, &entry) || entry == 0) return -1;
    uint32_t block = static_cast<uint32_t>(r.firstBlock);
    for (int32_t i = 1; i < BlocksFor(r.size); ++i)
        if ((block = NextBlock(chain, block)) == kChainEnd) return -1;
    return r.size;
}

int Truncate(C_RecordDb* db, C_RecordDbFile& f, int32_t p)
{
    const uint32_t block = ChainNth(db->chains, f.firstBlock, p / kBlockSize);
    if (block == kChainEnd || ChainTruncateAfter(db->chains, block) < 0 ||
        !InodeSetSize(db->inodes, f.inode, p))
        return Fail(kRecordDbErrDamaged);
    return 0;
}

void CloseParts(C_RecordDb* db)
{
    NameIndexFree(db->index);
    InodeTableFree(db->inodes);
    ChainTableFree(db->chains);
    if (db->blocks) BlockFileClose(db->blocks);
    if (db->hst) IioClose(db->hst);
}

C_RecordDb* FailOpen(std::unique_ptr<C_RecordDb> db, int code)
{
    CloseParts(db.get());
    lastError = code;
    return nullptr;
}

// Walks the blocks of [position, position + n) and hands each piece to STEP (block, offset in
// the block, bytes, offset in the caller's buffer). With RUNS, a piece spans every following
// block that is also next in the file; otherwise a piece is one block, or a run of whole blocks.
// False when the chain ends too early.
template <bool Runs, typename Step>
bool WalkRange(C_RecordDb* db, const C_RecordDbFile& f, int64_t position, int64_t n, Step step)
{
    uint32_t block = ChainNth(db->chains, f.firstBlock, position / kBlockSize);
    // Fetches the entries of about the range's blocks at a time (a stored file's blocks mostly
    // follow each other in the table).
    ChainCursor chain(db->chains, n / kBlockSize + 2);
    int64_t done = 0;
    while (done < n) {
        if (block == kChainEnd) return false;
        const int64_t within = (position + done) % kBlockSize;
        int64_t span = kBlockSize - within;
        int64_t run = 1;
        uint32_t next = NextBlock(chain, block);
        const bool extend = Runs || (within == 0 && done + kBlockSize <= n);
        while (extend && done + span < n && next == block + run && (Runs || done + span + kBlockSize <= n)) {
            span += kBlockSize;
            ++run;
            next = NextBlock(chain, next);
        }
        const int64_t bytes = std::min(span, n - done);
        if (!step(block, within, bytes, done)) return false;
        done += bytes;
        block = next;
    }
    return true;
}

} // namespace

int RecordDbLastError()
{
    return lastError;
}

const char* RecordDbErrorText(int code)
{
    switch (code) {
    case kRecordDbOk:
        return "no error";
    case kRecordDbErrHst:
        return "the .hst file is missing, cannot be opened or is damaged";
    case kRecordDbErrDat:
        return "the .dat file is missing or cannot be opened";
    case kRecordDbErrOpenChains:
        return "the chain table cannot be opened";
    case kRecordDbErrOpenInodes:
        return "the inode table cannot be opened";
    case kRecordDbErrOpenIndex:
        return "the name index cannot be opened";
    case kRecordDbErrCreateChains:
        return "the chain table cannot be created";
    case kRecordDbErrCreateInodes:
        return "the inode table cannot be created";
    case kRecordDbErrCreateIndex:
        return "the name index cannot be created";
    case kRecordDbErrNullHandle:
        return "no database";
    case kRecordDbErrNoName:
        return "no stored file has that name";
    case kRecordDbErrNoTable:
        return "no file has been opened";
    case kRecordDbErrBadHandle:
        return "the handle names no open file";
    case kRecordDbErrNoSlot:
        return "no slot for another open file";
    case kRecordDbErrLocked:
        return "the database is locked";
    case kRecordDbErrInsert:
        return "the name cannot be added to the index";
    case kRecordDbErrDamaged:
        return "a stored file is damaged";
    case kRecordDbErrReadOnly:
        return "the database is open read-only";
    case kRecordDbErrBadPosition:
        return "the position lies outside what a stored file can hold";
    default:
        return "unknown error";
    }
}

C_RecordDb* RecordDbOpen(const std::string& name, int mode)
{
    lastError = kRecordDbOk;
    if (name.empty() || name.size() > kMaxDbName || name.find('\0') != std::string::npos) {
        lastError = kRecordDbErrHst;
        return nullptr;
    }
    const std::string hstName = name + ".hst";
    const std::string datName = name + ".dat";
    if (Locked(name + ".lock", mode)) {
        lastError = kRecordDbErrLocked;
        return nullptr;
    }
    auto db = std::make_unique<C_RecordDb>();
    db->mode = mode;
    const bool writable = Writable(mode);
    // In any letter case, as the door opens them: "ORV.HST" is the database "orv".
    const bool hstThere = ExistsAnyCase(hstName);
    const bool datThere = ExistsAnyCase(datName);
    if (hstThere && datThere) {
        if (!(db->hst = IioOpen(hstName, writable))) return FailOpen(std::move(db), kRecordDbErrHst);
        if (!(db->blocks = BlockFileOpen(datName, writable))) return FailOpen(std::move(db), kRecordDbErrDat);
        if (!(db->index = NameIndexOpen(db->hst, 0, 1)))
            return FailOpen(std::move(db), kRecordDbErrOpenIndex);
        if (!(db->inodes = InodeTableOpen(db->hst, 2)))
            return FailOpen(std::move(db), kRecordDbErrOpenInodes);
        if (!(db->chains = ChainTableOpen(db->hst, 3)))
            return FailOpen(std::move(db), kRecordDbErrOpenChains);
    } else if (!writable) {
        return FailOpen(std::move(db), kRecordDbErrHst);
    } else if (hstThere || datThere) {
        // One file of the pair survives: never truncate it to make a fresh database.
        return FailOpen(std::move(db), hstThere ? kRecordDbErrDat : kRecordDbErrHst);
    } else {
        if (!(db->hst = IioCreate(hstName))) return FailOpen(std::move(db), kRecordDbErrHst);
        if (!(db->blocks = BlockFileCreate(datName))) {
            IioDelete(db->hst);
            db->hst = nullptr;
            return FailOpen(std::move(db), kRecordDbErrDat);
        }
        if (!(db->index = NameIndexCreate(db->hst, 4, 8)))
            return FailOpen(std::move(db), kRecordDbErrCreateIndex);
        if (!(db->inodes = InodeTableCreate(db->hst, 1)))
            return FailOpen(std::move(db), kRecordDbErrCreateInodes);
        if (!(db->chains = ChainTableCreate(db->hst, 4)))
            return FailOpen(std::move(db), kRecordDbErrCreateChains);
    }
    db->name = name;
    return db.release();
}

int RecordDbClose(C_RecordDb* db, bool erase)
{
    if (!db) return Fail(kRecordDbErrNullHandle);
    std::unique_ptr<C_RecordDb> owner(db);
    NameIndexFree(db->index);
    InodeTableFree(db->inodes);
    ChainTableFree(db->chains);
    bool ok;
    if (erase) {
        ok = BlockFileDelete(db->blocks);
        ok = IioDelete(db->hst) && ok;
    } else {
        ok = BlockFileClose(db->blocks);
        ok = IioClose(db->hst) && ok;
    }
    return ok ? 0 : -1;
}

int RecordDbOpenFile(C_RecordDb* db, std::string_view name, int mode)
{
    if (!db) return Fail(kRecordDbErrNullHandle);
    const int64_t node = NameIndexFind(db->index, name);
    if (node < 0) return Fail(kRecordDbErrNoName);
    auto f = std::make_unique<C_RecordDbFile>();
    f->node = node;
    f->inode = NameIndexGetInode(db->index, node);
    f->mode = mode;
    InodeRecord r;
    if (!InodeRead(db->inodes, f->inode, &r)) return Fail(kRecordDbErrDamaged);
    f->firstBlock = r.firstBlock;
    if (CheckedSize(db, *f) < 0) return Fail(kRecordDbErrDamaged);
    if ((mode & kRecordDbTruncate) && (mode & 3)) {
        if (!Writable(db->mode)) return Fail(kRecordDbErrReadOnly);
        if (Truncate(db, *f, 0) < 0) return -1;
    }
    return AllocHandle(db, std::move(f));
}

int RecordDbCreateFile(C_RecordDb* db, std::string_view name)
{
    if (!db) return Fail(kRecordDbErrNullHandle);
    if (!Writable(db->mode)) return Fail(kRecordDbErrInsert);
    const int64_t existing = NameIndexFind(db->index, name);
    if (existing >= 0) return RecordDbOpenFile(db, name, kRecordDbCreateMode);
    // What can run out is checked before the name goes into the index: a name left there without
    // its own inode would name inode 0, the first stored file.
    if (db->inodes->freeInode < 0 || db->inodes->freeInode > kMaxInode || db->chains->freeBlock < 1 ||
        db->chains->freeBlock > INT32_MAX)
        return Fail(kRecordDbErrInsert);
    const int64_t node = NameIndexInsert(db->index, name);
    if (node < 0) return Fail(kRecordDbErrInsert);
    auto f = std::make_unique<C_RecordDbFile>();
    f->node = node;
    f->mode = kRecordDbCreateMode;
    f->inode = InodeAlloc(db->inodes);
    if (f->inode < 0 || f->inode > kMaxInode ||
        !NameIndexSetInode(db->index, node, static_cast<uint16_t>(f->inode)))
        return Fail(kRecordDbErrInsert);
    const int64_t block = ChainAllocBlock(db->chains);
    InodeRecord r;
    if (block < 1 || block > INT32_MAX || !InodeRead(db->inodes, f->inode, &r))
        return Fail(kRecordDbErrInsert);
    r.firstBlock = static_cast<int32_t>(block);
    if (!InodeWrite(db->inodes, f->inode, r)) return Fail(kRecordDbErrInsert);
    f->firstBlock = r.firstBlock;
    return AllocHandle(db, std::move(f));
}

int RecordDbCloseFile(C_RecordDb* db, int handle)
{
    if (!db) return Fail(kRecordDbErrNullHandle);
    if (db->files.empty()) return Fail(kRecordDbErrNoTable);
    if (handle < 0 || handle >= static_cast<int>(db->files.size()) || !db->files[handle]) return -1;
    db->files[handle].reset();
    --db->count;
    return 0;
}

int32_t RecordDbGetFileSize(C_RecordDb* db, int handle)
{
    C_RecordDbFile* f = Lookup(db, handle);
    if (!f) return -1;
    const int32_t size = InodeGetSize(db->inodes, f->inode);
    return size < 0 ? Fail(kRecordDbErrDamaged) : size;
}

int RecordDbSeek(C_RecordDb* db, int handle, int32_t offset, int origin)
{
    C_RecordDbFile* f = Lookup(db, handle);
    if (!f) return -1;
    const int32_t size = InodeGetSize(db->inodes, f->inode);
    if (size < 0) return Fail(kRecordDbErrDamaged);
    int64_t position = offset;
    if (origin == 1) position += f->position;
    if (origin == 2) position += size;
    if (position < 0 || position >= kIioMaxPosition) return Fail(kRecordDbErrBadPosition);
    if (!Writable(db->mode)) {
        // Nothing can be added to the file: only seeks that do not lengthen it.
        if (position > size) return Fail(kRecordDbErrReadOnly);
        f->position = static_cast<int32_t>(position);
        return 0;
    }
    f->position = static_cast<int32_t>(position);
    // Make the chain reach the position (one block per 512 bytes the size grows by).
    int64_t s = size;
    int64_t last = -1;
    while (position / kBlockSize >= BlocksFor(s)) {
        const int64_t added = ChainAppend(db->chains, last < 0 ? f->firstBlock : last);
        if (added < 0) return Fail(kRecordDbErrDamaged);
        last = added;
        s += kBlockSize;
    }
    if (size < position && !InodeSetSize(db->inodes, f->inode, static_cast<int32_t>(position + 1)))
        return Fail(kRecordDbErrDamaged);
    return 0;
}

int32_t RecordDbRead(C_RecordDb* db, int handle, void* buffer, int32_t n)
{
    C_RecordDbFile* f = Lookup(db, handle);
    if (!f) return -1;
    if (n <= 0) return 0;
    const int32_t size = InodeGetSize(db->inodes, f->inode);
    if (size < 0) return Fail(kRecordDbErrDamaged);
    int64_t count = n;
    if (f->position + count > size) count = int64_t{size} - f->position;
    if (count < 1) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    const bool ok = WalkRange<true>(
        db, *f, f->position, count, [&](uint32_t block, int64_t within, int64_t bytes, int64_t at) {
            return BlockReadBytes(db->blocks, block, within, bytes, out + at) == 0;
        });
    if (!ok) return Fail(kRecordDbErrDamaged);
    f->position += static_cast<int32_t>(count);
    return static_cast<int32_t>(count);
}

int32_t RecordDbWrite(C_RecordDb* db, int handle, const void* buffer, int32_t n)
{
    C_RecordDbFile* f = Lookup(db, handle);
    if (!f) return -1;
    if (n < 1) return 0;
    if (!Writable(db->mode)) return Fail(kRecordDbErrReadOnly);
    const int32_t size = InodeGetSize(db->inodes, f->inode);
    if (size < 0) return Fail(kRecordDbErrDamaged);
    if ((f->mode & kRecordDbAppend) && f->position < size) f->position = size;
    const int64_t start = f->position;
    const int64_t end = start + n;
    if (end >= kIioMaxPosition) return Fail(kRecordDbErrBadPosition);
    if (RecordDbSeek(db, handle, static_cast<int32_t>(end - 1), 0) < 0 ||
        RecordDbSeek(db, handle, static_cast<int32_t>(start), 0) < 0)
        return -1;
    const auto* in = static_cast<const uint8_t*>(buffer);
    uint8_t scratch[kBlockSize];
    const bool ok =
        WalkRange<false>(db, *f, start, n, [&](uint32_t block, int64_t within, int64_t bytes, int64_t at) {
            if (within == 0 && bytes % kBlockSize == 0) {
                for (int64_t i = 0; i < bytes / kBlockSize; ++i)
                    if (BlockWrite(db->blocks, block + i, in + at + i * kBlockSize) < 0) return false;
                return true;
            }
            if (BlockRead(db->blocks, block, scratch) < 0) return false;
            std::memcpy(scratch + within, in + at, static_cast<size_t>(bytes));
            return BlockWrite(db->blocks, block, scratch) == 0;
        });
    if (!ok) return Fail(kRecordDbErrDamaged);
    f->position = static_cast<int32_t>(end);
    const int32_t now = InodeGetSize(db->inodes, f->inode);
    if (now < end && !InodeSetSize(db->inodes, f->inode, static_cast<int32_t>(end)))
        return Fail(kRecordDbErrDamaged);
    return n;
}

bool RecordDbList(C_RecordDb* db, const std::function<void(const std::string&, int32_t)>& visit)
{
    if (!db) return false;
    const IioChannel& nodes = db->hst->channels[db->index->nodeChannel];
    // Nodes past the end of the file read as free: a damaged length cannot make the walk long.
    const int64_t count =
        (db->hst->writable ? nodes.length : std::min<int64_t>(nodes.length, db->hst->fileSize)) / 16;
    std::string name;
    for (int64_t i = 1; i < count; ++i) {
        NameIndexNode n;
        if (!NameIndexReadNode(db->index, i, &n)) return false;
        if (!(n.name & 0x80000000u)) continue;
        if (!NameIndexReadName(db->index, i, &name)) return false;
        visit(name, InodeGetSize(db->inodes, n.inode));
    }
    return true;
}
