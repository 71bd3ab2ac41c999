#include "engine/StreamFile.h"

#include <cstring>
#include <utility>

StreamFile::~StreamFile()
{
    Close();
}

bool StreamFile::Open(const std::string& name)
{
    // The new file is opened first: when it fails the stream stays as it was.
    std::ifstream opened(name, std::ios::in | std::ios::binary);
    if (!opened.is_open() || !opened.good()) return false;
    Close();
    stream = std::move(opened);
    reading = 1;
    truncated = false;
    return true;
}

void StreamFile::Close()
{
    if (stream.is_open()) stream.close();
    reading = 0;
    writing = 0;
}

int32_t StreamFile::Read(uint32_t size, void* buffer)
{
    if (!reading) return 0;
    stream.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size));
    const auto got = static_cast<uint32_t>(stream.gcount());
    if (got < size) {
        std::memset(static_cast<char*>(buffer) + got, 0, size - got);
        truncated = true;
        // The position stays at the end of the file, where Tell finds it.
        stream.clear();
    }
    return static_cast<int32_t>(size);
}

int32_t StreamFile::Write(uint32_t size, const void* buffer)
{
    (void)buffer;
    if (!writing) return 0;
    return static_cast<int32_t>(size);
}

bool StreamFile::Seek(uint32_t position)
{
    if (!reading && !writing) return false;
    stream.clear();
    stream.seekg(position, std::ios::beg);
    return static_cast<bool>(stream);
}

uint32_t StreamFile::Tell()
{
    if (!reading && !writing) return 0;
    const auto at = stream.tellg();
    return at < 0 ? 0 : static_cast<uint32_t>(at);
}
