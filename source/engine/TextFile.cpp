#include "engine/TextFile.h"

#include "engine/Error.h"

C_TextFile::~C_TextFile() = default;

bool C_TextFile::Open(const std::string& fileName, bool forWriting)
{
    stream.reset();
    name = fileName;
    writable = forWriting ? 1 : 0;
    auto file = std::make_unique<std::fstream>(fileName,
                                               forWriting ? std::ios::out | std::ios::trunc | std::ios::binary
                                                          : std::ios::in | std::ios::binary);
    if (!file->is_open()) return false;
    stream = std::move(file);
    return true;
}

void C_TextFile::PutLine(const std::string& text)
{
    if (!writable) throw Error("PutLine() failed: input only file: " + name, __FILE__, __LINE__);
    if (stream) {
        *stream << text << '\n';
        stream->flush();
    }
    if (!stream || stream->bad()) throw Error("PutLine() failed: bad(): " + name, __FILE__, __LINE__);
}
