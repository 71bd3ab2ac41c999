#include "engine/DataFile.h"

#include "packages/OpenFile.h"
#include "packages/ReplaceFile.h"

#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Month * 100 + day of the file's last change, local time; 0 when it cannot be told.
int32_t StampOf(const struct stat& st)
{
    std::tm local{};
    return localtime_r(&st.st_mtime, &local) ? (local.tm_mon + 1) * 100 + local.tm_mday : 0;
}

} // namespace

C_DataFile::C_DataFile(const std::string& name, const char* mode)
{
    Open(name, mode);
}

C_DataFile::~C_DataFile()
{
    Close();
}

bool C_DataFile::Open(const std::string& name, const char* mode)
{
    Close();
    // Text mode translates nothing on this system; none of the record formats wants it anyway.
    std::string binary;
    for (const char* m = mode; m && *m; ++m)
        if (*m != 't') binary += *m;
    if (binary.find('b') == std::string::npos) binary += 'b';
    // A file that is read goes through the door, which refuses a pipe or a folder at once; one that
    // is written whole is created anew ("w", "a").
    if (binary[0] == 'r')
        file = OpenStdioToRead(name, binary.find('+') != std::string::npos).release();
    else
        file = OpenStdioToWrite(name, binary.c_str()).release();
    return Adopt(file);
}

bool C_DataFile::Adopt(std::FILE* stream)
{
    if (stream != file) Close();
    file = stream;
    if (!file) return false;
    struct stat st
    {
    };
    size = 0;
    stamp = 0;
    if (::fstat(fileno(file), &st) == 0) {
        size = st.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(st.st_size);
        stamp = StampOf(st);
    }
    return true;
}

int32_t FileStamp(const std::string& name)
{
    struct stat st
    {
    };
    // In any letter case, as the file would be opened.
    if (::stat(name.c_str(), &st) == 0 || ::stat(ResolveAnyCase(name).c_str(), &st) == 0) return StampOf(st);
    return 0;
}

uint32_t C_DataFile::Read(void* buffer, uint32_t n)
{
    if (!file) return 0;
    return static_cast<uint32_t>(std::fread(buffer, n, 1, file));
}

uint32_t C_DataFile::Write(const void* buffer, uint32_t n)
{
    if (!file) return 0;
    return static_cast<uint32_t>(std::fwrite(buffer, n, 1, file));
}

int32_t C_DataFile::Seek(int32_t offset, int origin)
{
    if (!file) return -1;
    const int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
    return std::fseek(file, offset, whence) == 0 ? 0 : -1;
}

int32_t C_DataFile::Tell()
{
    if (!file) return -1;
    return static_cast<int32_t>(std::ftell(file));
}

bool C_DataFile::IsEnd()
{
    return !file || std::ftell(file) >= size;
}

void C_DataFile::ReadString(char* buffer, size_t capacity)
{
    if (!buffer || capacity == 0) return;
    size_t n = 0;
    if (!IsEnd()) {
        for (;;) {
            const int c = std::fgetc(file);
            if (c == EOF || c == 0) break;
            if (n + 1 < capacity) buffer[n++] = static_cast<char>(c);
            if (std::ftell(file) >= size) break;
        }
    }
    buffer[n] = '\0';
}

void C_DataFile::WriteString(const std::string& text)
{
    if (!file) return;
    for (const char* c = text.c_str(); *c; ++c) std::fwrite(c, 1, 1, file);
    const char nul = 0;
    std::fwrite(&nul, 1, 1, file);
}

bool C_DataFile::Flush()
{
    if (!file) return false;
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    return written && ::fsync(fileno(file)) == 0;
}

bool C_DataFile::Close()
{
    if (!file) return false;
    const bool ok = !std::ferror(file);
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    return ok && closed;
}
