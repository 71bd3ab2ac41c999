/*
 * Gives access to a file of 512-byte blocks through one 64 KB window held in memory. BlockRead and
 * BlockWrite ask Locate for a block's place in the window; when it lies outside, Fill has Flush
 * write the old window back and then reads the new one. BlockWrite changes memory alone, so the
 * bytes reach the file at the next window move or at close. The functions share base, buffer and
 * clean, which describe the same window and must change together.
 */
#include "packages/BlockFile.h"

#include "packages/Memory.h"
#include "packages/OpenFile.h"
#include "packages/ReplaceFile.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes the whole window, even for one changed block. On failure clean stays false, so the window
// keeps its place and a later call tries again.
bool Flush(C_BlockFile* f)
{
    if (f->clean) return true;
    if (!f->writable || std::fseek(f->file, static_cast<long>(f->base), SEEK_SET) != 0 ||
        std::fwrite(f->buffer.get(), 1, kBlockWindowSize, f->file) != static_cast<size_t>(kBlockWindowSize))
        return false;
    f->clean = true;
    return true;
}

// Reads from OFFSET into DEST; whatever lies past the end of the file reads as zeros.
void ReadZeroFilled(std::FILE* file, int64_t offset, uint8_t* dest, size_t bytes)
{
    size_t got = 0;
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0) got = std::fread(dest, 1, bytes, file);
    // A read past the end sets the stream's end-of-file flag; clearing it keeps that out of later
    // calls.
    std::clearerr(file);
    if (got < bytes) std::memset(dest + got, 0, bytes - got);
}

bool Fill(C_BlockFile* f, int64_t base)
{
    // This has to come before base changes, because Flush writes to the offset in base.
    if (!Flush(f)) return false;
    f->base = base;
    ReadZeroFilled(f->file, base, f->buffer.get(), kBlockWindowSize);
    return true;
}

// The window starts at the block asked for, not at a multiple of 64 KB: block 200 lies at 102400,
// so the window then holds blocks 200 to 327, and asking for 199 moves it again. The pointer is
// good until the next move.
uint8_t* Locate(C_BlockFile* f, int64_t block)
{
    if (!f || block < 0) return nullptr;
    const int64_t at = block * kBlockSize;
    if (at < f->base || at >= f->base + kBlockWindowSize) {
        if (!Fill(f, at)) return nullptr;
    }
    return f->buffer.get() + (at - f->base);
}

// Takes over the open file and closes it when there is no memory for the window.
C_BlockFile* Make(std::FILE* file, const std::string& name, bool writable)
{
    // The window and the direct reads already move large pieces: no second buffer in between.
    std::setvbuf(file, nullptr, _IONBF, 0);
    auto f = std::make_unique<C_BlockFile>();
    f->file = file;
    f->name = name;
    f->writable = writable;
    f->buffer = TryAllocateBytes(kBlockWindowSize);
    if (!f->buffer) {
        std::fclose(file);
        return nullptr;
    }
    if (std::fseek(file, 0, SEEK_END) == 0) f->extent = std::ftell(file);
    Fill(f.get(), 0);
    return f.release();
}

} // namespace

C_BlockFile* BlockFileCreate(const std::string& name)
{
    std::FILE* file = OpenStdioToWrite(name, "w+b").release();
    return file ? Make(file, name, true) : nullptr;
}

C_BlockFile* BlockFileOpen(const std::string& name, bool writable)
{
    std::FILE* file = OpenStdioToRead(name, writable).release();
    return file ? Make(file, name, writable) : nullptr;
}

int BlockRead(C_BlockFile* f, int64_t block, void* destination)
{
    const uint8_t* at = Locate(f, block);
    if (!at) return -1;
    std::memcpy(destination, at, kBlockSize);
    return 0;
}

int BlockWrite(C_BlockFile* f, int64_t block, const void* source)
{
    if (f && !f->writable) return -1;
    uint8_t* at = Locate(f, block);
    if (!at) return -1;
    std::memcpy(at, source, kBlockSize);
    f->clean = false;
    // Flush writes full windows, so one block written at the start of an empty file makes the
    // extent 65536, not 512.
    f->extent = std::max(f->extent, f->base + kBlockWindowSize);
    return 0;
}

int BlockReadBytes(C_BlockFile* f, int64_t block, int64_t within, int64_t bytes, void* destination)
{
    if (!f || block < 0 || within < 0 || within >= kBlockSize || bytes < 0) return -1;
    const int64_t from = block * kBlockSize + within;
    const int64_t to = from + bytes;
    auto* out = static_cast<uint8_t*>(destination);
    if (to <= f->base || from >= f->base + kBlockWindowSize) {
        // Nothing of the range is in the window: the file holds the current bytes.
        ReadZeroFilled(f->file, from, out, static_cast<size_t>(bytes));
        return 0;
    }
    uint8_t scratch[kBlockSize];
    for (int64_t at = from; at < to;) {
        const int64_t b = at / kBlockSize;
        const int64_t off = at % kBlockSize;
        // For block 1, within 500 and 100 bytes, the range is 1012 to 1112: 12 bytes come from
        // block 1, then 88 from block 2.
        const int64_t take = std::min<int64_t>(kBlockSize - off, to - at);
        if (BlockRead(f, b, scratch) < 0) return -1;
        std::memcpy(out + (at - from), scratch + off, static_cast<size_t>(take));
        at += take;
    }
    return 0;
}

bool BlockFileClose(C_BlockFile* f)
{
    if (!f) return false;
    // The object is freed even when the last write fails; the result is then the one sign of the
    // loss.
    std::unique_ptr<C_BlockFile> owner(f);
    bool ok = Flush(f);
    ok = std::fclose(f->file) == 0 && ok;
    return ok;
}

bool BlockFileDelete(C_BlockFile* f)
{
    if (!f) return false;
    const std::string name = f->name;
    const bool ok = BlockFileClose(f);
    return RemoveFile(name) && ok;
}
