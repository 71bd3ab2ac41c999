#pragma once
// A C runtime file with its size at open, for the NUL-terminated record formats, the settings file
// and the saves: raw little-endian values, strings as their bytes plus one NUL and no count.

#include <cstdint>
#include <cstdio>
#include <string>

class C_DataFile
{
public:
    C_DataFile() = default;
    // Opens at once with the stdio MODE ("rb", "r+b", "wb", "rt"; text mode is binary here).
    C_DataFile(const std::string& name, const char* mode);
    ~C_DataFile();
    C_DataFile(const C_DataFile&) = delete;
    C_DataFile& operator=(const C_DataFile&) = delete;

    bool Open(const std::string& name, const char* mode);
    // Takes FILE, a stream already open (closed by this file, as one it opened); false for null.
    bool Adopt(std::FILE* stream);
    bool IsOpen() const { return file != nullptr; }
    // 1 when all N bytes were read (written), 0 otherwise; a short read still copies what was there.
    uint32_t Read(void* buffer, uint32_t n);
    uint32_t Write(const void* buffer, uint32_t n);
    // fseek with origin 0 (start), 1 (current), 2 (end); 0 on success.
    int32_t Seek(int32_t offset, int origin);
    int32_t Tell();
    // True when the position is at or past the size the file had at open.
    bool IsEnd();
    // Reads a NUL-terminated text into BUFFER (CAPACITY bytes, always terminated). A longer text
    // is consumed up to its NUL and cut, so the next record starts where it should.
    void ReadString(char* buffer, size_t capacity);
    // Writes TEXT and its NUL, one byte per write.
    void WriteString(const std::string& text);
    // Hands what was written to the system and waits until it is on the disk; false when that
    // failed (an earlier buffered write included).
    bool Flush();
    // False when the file was not open or its last buffered bytes could not be written.
    bool Close();

    int32_t Size() const { return size; }
    // Day of the last change at open: month (1-12) * 100 + day of the month, local time.
    int32_t Stamp() const { return stamp; }

private:
    std::FILE* file = nullptr;
    int32_t size = 0;
    int32_t stamp = 0;
};

// Day of the last change of file NAME: month (1-12) * 100 + day of the month, local time; 0 when
// it cannot be told.
int32_t FileStamp(const std::string& name);
