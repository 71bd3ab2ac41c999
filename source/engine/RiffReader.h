#pragma once
// A reader of RIFF files (chunks of a four-character id, a 32-bit little-endian byte count and the
// data, padded to an even length) over stdio, for the sound effects' WAVE files.
//
// Every chunk header is checked against the bytes really in the file: a chunk whose count runs past
// its parent or past the end of the file is reported as Truncated and never read as if it were whole.
// The outer "RIFF" chunk alone is allowed to claim more than the file holds (writers that stream
// often leave its count wrong); its end is then taken as the end of the file.

#include <cstdint>
#include <cstdio>
#include <string>

constexpr uint32_t FourCC(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
           uint32_t(uint8_t(d)) << 24;
}

struct RiffChunk
{
    uint32_t id = 0;
    uint32_t size = 0;  // the byte count of the data, as checked against the file
    uint32_t form = 0;  // the form type of a "RIFF" or "LIST" chunk, else 0
    long dataStart = 0; // file offset of the data (after the form type for RIFF/LIST)
    long end = 0;       // file offset just after the data, before padding
};

enum class RiffFind
{
    Found,
    NotFound,
    Truncated
};

class RiffReader
{
public:
    RiffReader() = default;
    ~RiffReader();
    RiffReader(const RiffReader&) = delete;
    RiffReader& operator=(const RiffReader&) = delete;

    // Opens a file for reading; false when it cannot be opened.
    bool Open(const std::string& path);
    // Takes a file already open for reading (closed by this reader).
    bool Adopt(FILE* file);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    long FileSize() const { return size_; }

    // Finds, from the current position at the top level, a "RIFF" chunk of the given form type and
    // moves to its data (just after the form type).
    RiffFind DescendRiff(uint32_t form, RiffChunk& out);

    // Finds, from the current position inside `parent`, the next chunk with the given id and moves to
    // its data. Chunks of other ids are skipped with their padding.
    RiffFind Descend(uint32_t id, const RiffChunk& parent, RiffChunk& out);

    // Moves past the end of the chunk and its padding byte.
    bool Ascend(const RiffChunk& chunk);

    // Reads up to n bytes from the current position; returns the bytes really read (fewer at the
    // end of the file).
    size_t Read(void* dst, size_t n);

private:
    bool Seek(long offset);
    bool ReadHeader(uint32_t& id, uint32_t& size);

    FILE* file_ = nullptr;
    long size_ = 0;
};
