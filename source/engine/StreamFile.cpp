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
    C_StdioFile opened = OpenStdioToRead(name);
    if (!opened) return false;
    Close();
    stream = std::move(opened);
    reading = 1;
    truncated = false;
    return true;
}

void StreamFile::Close()
{
    stream.reset();
    reading = 0;
    writing = 0;
}

int32_t StreamFile::Read(uint32_t size, void* buffer)
{
    if (!reading) return 0;
    const auto got = static_cast<uint32_t>(std::fread(buffer, 1, size, stream.get()));
    if (got < size) {
        std::memset(static_cast<char*>(buffer) + got, 0, size - got);
        truncated = true;
        // The position stays at the end of the file, where Tell finds it.
        std::clearerr(stream.get());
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
    std::clearerr(stream.get());
    return std::fseek(stream.get(), static_cast<long>(position), SEEK_SET) == 0;
}

uint32_t StreamFile::Tell()
{
    if (!reading && !writing) return 0;
    const long at = std::ftell(stream.get());
    return at < 0 ? 0 : static_cast<uint32_t>(at);
}
