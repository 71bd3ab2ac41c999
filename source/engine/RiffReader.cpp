/*
 * Walks the chunks of a file with the stdio position as its only cursor. DescendRiff finds the
 * outer chunk, Descend searches inside it from wherever the position stands, Read takes the data
 * and Ascend steps past the chunk to the next. A search that finds nothing does not put the
 * position back, so a later one goes on from where it stopped.
 */
#include "engine/RiffReader.h"

#include "packages/LittleEndian.h"
#include "packages/OpenFile.h"

namespace {
constexpr uint32_t kRiff = FourCC('R', 'I', 'F', 'F');
constexpr uint32_t kList = FourCC('L', 'I', 'S', 'T');
} // namespace

RiffReader::~RiffReader()
{
    Close();
}

bool RiffReader::Open(const std::string& path)
{
    Close();
    FILE* f = OpenStdioToRead(path).release();
    return f && Adopt(f);
}

// Owns `file` from the call on: when its size cannot be measured, it is closed here and the caller
// must not close it again.
bool RiffReader::Adopt(FILE* file)
{
    Close();
    if (!file) return false;
    file_ = file;
    if (std::fseek(file_, 0, SEEK_END) != 0 || (size_ = std::ftell(file_)) < 0 ||
        std::fseek(file_, 0, SEEK_SET) != 0) {
        Close();
        return false;
    }
    return true;
}

void RiffReader::Close()
{
    if (file_) std::fclose(file_);
    file_ = nullptr;
    size_ = 0;
}

bool RiffReader::Seek(long offset)
{
    // An offset equal to the size is allowed, since stepping past the last chunk lands there.
    // Callers check that a file is open.
    return offset >= 0 && offset <= size_ && std::fseek(file_, offset, SEEK_SET) == 0;
}

bool RiffReader::ReadHeader(uint32_t& id, uint32_t& size)
{
    unsigned char h[8];
    if (std::fread(h, 1, 8, file_) != 8) return false;
    id = GetU32(h);
    size = GetU32(h + 4);
    return true;
}

RiffFind RiffReader::DescendRiff(uint32_t form, RiffChunk& out)
{
    if (!file_) return RiffFind::NotFound;
    for (;;) {
        long start = std::ftell(file_);
        // 12 bytes are the 8 of the header and the 4 of the form type.
        if (start < 0 || size_ - start < 12) return RiffFind::NotFound;
        uint32_t id, size;
        if (!ReadHeader(id, size)) return RiffFind::NotFound;
        long available = size_ - (start + 8);
        // The end is cut to the file: in a 100-byte file, a chunk at 0 claiming 1000 bytes has 92
        // available, so its end is 100. `out` then gets size 92, which still counts the form type,
        // and data starting at 12.
        long end = start + 8 + (static_cast<long>(size) < available ? static_cast<long>(size) : available);
        if (id == kRiff && size >= 4) {
            unsigned char f[4];
            if (std::fread(f, 1, 4, file_) != 4) return RiffFind::NotFound;
            if (GetU32(f) == form) {
                out = {id, static_cast<uint32_t>(end - (start + 8)), form, start + 12, end};
                return RiffFind::Found;
            }
        }
        // An unwanted chunk that claims the rest of the file or more leaves nowhere to look for
        // another.
        if (static_cast<long>(size) > available) return RiffFind::NotFound;
        if (!Seek(end + (size & 1))) return RiffFind::NotFound;
    }
}

RiffFind RiffReader::Descend(uint32_t id, const RiffChunk& parent, RiffChunk& out)
{
    if (!file_) return RiffFind::NotFound;
    long limit = parent.end < size_ ? parent.end : size_;
    for (;;) {
        long start = std::ftell(file_);
        // The position must lie inside the parent with room for a header, so a search begun
        // elsewhere finds nothing.
        if (start < parent.dataStart || start > limit || limit - start < 8) return RiffFind::NotFound;
        uint32_t cid, size;
        if (!ReadHeader(cid, size)) return RiffFind::NotFound;
        long dataStart = start + 8;
        bool whole = static_cast<long>(size) <= limit - dataStart;
        // The id is compared before the length is judged, so an overlong chunk is Truncated if it
        // is the one wanted and NotFound otherwise.
        if (cid == id) {
            if (!whole) return RiffFind::Truncated;
            out = {cid, size, 0, dataStart, dataStart + static_cast<long>(size)};
            if ((cid == kRiff || cid == kList) && size >= 4) {
                unsigned char f[4];
                if (std::fread(f, 1, 4, file_) != 4) return RiffFind::Truncated;
                out.form = GetU32(f);
                out.dataStart += 4;
            }
            return RiffFind::Found;
        }
        if (!whole) return RiffFind::NotFound;
        // Odd sizes are followed by a pad byte: 5 bytes of data at 20 put the next header at 26.
        long next = dataStart + static_cast<long>(size) + (size & 1);
        if (next > limit) return RiffFind::NotFound; // a missing pad byte at the very end
        if (!Seek(next)) return RiffFind::NotFound;
    }
}

bool RiffReader::Ascend(const RiffChunk& chunk)
{
    if (!file_) return false;
    long next = chunk.end + ((chunk.end - chunk.dataStart) & 1);
    // The data start of a chunk with a form type lies 4 bytes further on, so 4 is added back to
    // get the full byte count for the padding.
    if (chunk.form != 0) next = chunk.end + ((chunk.end - chunk.dataStart + 4) & 1);
    // Without this, a last chunk lacking its pad byte would make Seek fail.
    if (next > size_) next = size_;
    return Seek(next);
}

// Knows nothing of chunks: the caller keeps `n` within the chunk's data, or the read runs on into
// the next header.
size_t RiffReader::Read(void* dst, size_t n)
{
    if (!file_ || n == 0) return 0;
    return std::fread(dst, 1, n, file_);
}
