/*
 * Opens a file for reading or writing and writes flushed lines to it. Open reports failure by its
 * result and a stored reason, PutLine by throwing.
 */
#include "engine/TextFile.h"

#include "engine/Error.h"
#include "packages/ReplaceFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

C_TextFile::~C_TextFile() = default;

bool C_TextFile::Open(const std::string& fileName, bool forWriting)
{
    stream.reset();
    name = fileName;
    writable = forWriting ? 1 : 0;
    failure.clear();
    if (!forWriting) {
        stream = OpenStdioToRead(fileName);
        if (!stream) failure = "cannot read " + fileName + ": " + std::strerror(errno);
        return stream != nullptr;
    }
    const int fd = OpenFileToWrite(fileName, &failure);
    if (fd < 0) return false;
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        // The reason is composed before the close, which may change errno. Without a FILE to own
        // it, the descriptor must be closed by hand.
        failure = "cannot write " + fileName + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    stream.reset(file);
    return true;
}

void C_TextFile::PutLine(const std::string& text)
{
    if (!writable) throw Error("PutLine() failed: input only file: " + name, __FILE__, __LINE__);
    bool bad = !stream;
    if (stream) {
        // Stops at the first failing step; the flush makes buffered write errors show up on this
        // line, not a later one.
        bad = std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size() ||
              std::fputc('\n', stream.get()) == EOF || std::fflush(stream.get()) != 0;
    }
    if (bad) {
        // The system's reason stays in errno for whoever catches it.
        const int error = errno;
        Error failed("PutLine() failed: bad(): " + name, __FILE__, __LINE__);
        errno = error;
        throw failed;
    }
}
