#pragma once
// A small line writer (the console's log file).
#include "packages/OpenFile.h"

#include <cstdint>
#include <string>

class C_TextFile
{
public:
    C_TextFile() = default;
    ~C_TextFile();
    C_TextFile(const C_TextFile&) = delete;
    C_TextFile& operator=(const C_TextFile&) = delete;

    // Closes any open file, then opens `name` for reading, or for writing with its old content
    // discarded; both through the game's doors (no pipe waited on, for writing no link followed).
    // False when it cannot be opened; then GetFailure() says why.
    bool Open(const std::string& name, bool writable);
    // Writes the text and a newline and flushes; throws Error for a file opened for reading or a
    // write that failed.
    void PutLine(const std::string& text);

    const std::string& GetName() const { return name; }
    const std::string& GetFailure() const { return failure; }

private:
    std::string name;
    C_StdioFile stream;
    uint8_t writable = 0;
    std::string failure;
};
