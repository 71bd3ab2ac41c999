#pragma once
// The one door through which the game opens a file to read it. A named pipe, a device or a folder
// standing where a data file should be would block an ordinary open, or a read, for good; the
// door opens without waiting (O_NONBLOCK), refuses whatever is not a regular file with one note
// naming it, and hands the reader the open file, blocking again. The reader then fails as it does
// for any file it cannot open.
//
// The door also finds a file whatever the letter case of its name: copies of the game's data come
// in capitals, in small letters or mixed, and each is played as it is.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Where the door's notes go. The game routes them to its console and stderr; until something is
// installed (the tools, the readers' own tests) they go to stderr. Null restores stderr.
using OpenFileNoteSink = void (*)(const std::string& line);
void SetOpenFileNoteSink(OpenFileNoteSink sink);

// An open file descriptor, closed with its owner.
class C_OpenFile
{
public:
    C_OpenFile() = default;
    explicit C_OpenFile(int fd) : fd(fd) {}
    ~C_OpenFile();
    C_OpenFile(C_OpenFile&& other) noexcept : size(other.size) { fd = other.Release(); }
    C_OpenFile& operator=(C_OpenFile&& other) noexcept;
    C_OpenFile(const C_OpenFile&) = delete;
    C_OpenFile& operator=(const C_OpenFile&) = delete;

    bool IsOpen() const { return fd >= 0; }
    explicit operator bool() const { return IsOpen(); }
    int Fd() const { return fd; }
    // The size of the file as it was opened (a regular file's, so a real one).
    int64_t Size() const { return size; }
    // Hands the descriptor over; the owner holds nothing afterwards.
    int Release();

private:
    friend C_OpenFile OpenFileToRead(const std::string& path, bool forUpdate);
    friend int ReadAllOf(const C_OpenFile& file, std::vector<uint8_t>& out, size_t cap);
    int fd = -1;
    int64_t size = 0;
};

struct C_StdioCloser
{
    void operator()(std::FILE* file) const
    {
        if (file) std::fclose(file);
    }
};
using C_StdioFile = std::unique_ptr<std::FILE, C_StdioCloser>;

// PATH with every "\" turned into "/", and, when that is not there, each component from the first
// that is missing on matched again without regard to ASCII letter case (folders included). When
// several entries of a folder differ only in case, the one spelled as asked wins, else the
// byte-wise smallest name ("ORV.HST" before "Orv.hst" before "orv.HST"), so that the choice never
// depends on the order of the folder's listing. From a component that matches nothing on, the rest
// is kept as spelled (a file about to be made gets the name asked for). "." and ".." are kept as
// they are; relative paths stay relative to the working folder. A path that is there as spelled
// costs one stat and nothing else.
std::string ResolveAnyCase(const std::string& path);

// Whether PATH, resolved as above, names an entry that is there (anything but a dangling link).
bool ExistsAnyCase(const std::string& path);

// Opens PATH to read it (FORUPDATE: to read and write it, for the tools that change the packs and
// the record database; the game never does), found in any letter case as ResolveAnyCase finds it
// when it is not there as spelled. An empty result when it cannot be opened; errno then
// tells why as open() does (ENOENT for a file that is not there), and for a file that is not a
// regular file EISDIR (a folder) or ESPIPE (a pipe, a socket, a device), after the note
// "PATH: not a regular file (a named pipe), not read".
C_OpenFile OpenFileToRead(const std::string& path, bool forUpdate = false);

// The same, handed to a stdio stream ("rb", or "r+b" for FORUPDATE). Null as above.
C_StdioFile OpenStdioToRead(const std::string& path, bool forUpdate = false);

// Opens the folder PATH as spelled (to lock it, to sync it, or to open entries relative to it);
// NOFOLLOW: never through a link at its last name. Empty with errno set when it cannot.
C_OpenFile OpenFolder(const std::string& path, bool noFollow = false);

// Opens PATH as spelled to read one of the game's own small records: never through a link at its
// name, without waiting on a pipe, and without a note; the caller judges what it got (fstat).
// Empty with errno set as open() sets it.
C_OpenFile OpenOwnFileToRead(const std::string& path);

// Reads FILE (opened by OpenFileToRead) from where it stands to its end into OUT: a file of a known
// size with reads of that size, one that says it is empty (as some system files do) in chunks
// until it ends, at most CAP bytes and one more (which tells a file over CAP). 0, or the error of
// the read that failed (OUT then holds what was read).
int ReadAllOf(const C_OpenFile& file, std::vector<uint8_t>& out, size_t cap);
