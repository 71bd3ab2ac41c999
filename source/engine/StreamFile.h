#pragma once
// A read-only file stream for the length-prefixed data files. Read returns the requested size
// even after a short read (the callers rely on it); the missing bytes read as zeros and
// Truncated() tells the caller the file ended early.

#include "engine/CustomIStream.h"

#include "packages/OpenFile.h"

#include <string>

class StreamFile : public CustomIStream
{
public:
    StreamFile() = default;
    ~StreamFile() override;

    // Opens NAME for reading without text translation (the name is used as given), through the
    // door that refuses what is not a regular file. False when the file cannot be opened; the
    // stream then stays as it was (a stream never opened reads zeros).
    bool Open(const std::string& name);
    void Close();

    int32_t Read(uint32_t size, void* buffer) override;
    // Nothing opens the stream for writing: always 0.
    int32_t Write(uint32_t size, const void* buffer) override;
    bool Seek(uint32_t position) override;
    uint32_t Tell() override;
    bool Truncated() const override { return truncated; }

private:
    uint8_t reading = 0;
    uint8_t writing = 0;
    C_StdioFile stream;
    bool truncated = false;
};
