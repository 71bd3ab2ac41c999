#pragma once
// The one door through which the game writes a file, beside the one it reads through (OpenFile.h):
// no other code opens a file to write it, renames or removes one.
#include "packages/OpenFile.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Writes BYTES to PATH: into a new temporary file of its own in PATH's folder, "." NAME "." and six
// letters or digits (created exclusively, never through a link, a pipe or another writer's file
// standing at some name), flushed to the disk, then renamed over PATH. PATH's folder is created when
// missing. The new file keeps the permissions of the regular file it replaces; a new one gets 0644
// less the umask. A file whose owner may not write it (0444) is the player's way of keeping it: it
// is left as it is and the write fails. False when anything fails: then *WHY says what ("cannot
// create a file in Saves: Permission denied"), the temporary file is gone and whatever stood at PATH
// is as it was.
bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes,
                        std::string* why = nullptr);

// The same for a writer that streams: WRITE gets the temporary file's descriptor, writes the
// whole file through it (a stdio stream over a dup() of it, for one) and leaves it open; false
// from WRITE fails the whole, and *WHY then says "cannot write PATH".
bool WriteFileReplacing(const std::string& path, const std::function<bool(int fd)>& write,
                        std::string* why = nullptr);

// Opens PATH for a writer that keeps adding to it (a log): emptied, or made with 0644 less the
// umask. Never through a link at PATH, and never a pipe, a device or a folder (refused without
// waiting for a reader). The descriptor, or -1 with *WHY set ("cannot write PATH: ...").
int OpenFileToWrite(const std::string& path, std::string* why = nullptr);

// Whether NAME is one of the temporary files WriteFileReplacing makes for a file named FINAL.
bool IsReplacementOf(std::string_view name, std::string_view final);

// When this program started.
std::chrono::system_clock::time_point StartOfThisProgram();

// Removes from FOLDER the temporary files of writers that died before they were done: files of
// the door's own pattern for a final name ISFINAL takes, regular, of this user, last changed before
// BEFORE (a start passes its own start: a writer that runs now is never disturbed). Nothing else is
// touched. The number removed.
int RemoveStaleReplacements(const std::string& folder, const std::function<bool(std::string_view)>& isFinal,
                            std::chrono::system_clock::time_point before = StartOfThisProgram());

// The file of the lines the player has read, in the player's folder.
inline constexpr const char* kReadLinesFileName = "read-lines.dat";

// A game that died while it wrote a file of the player's (the settings, the album, the lines read,
// a slot) left the writer's temporary file beside it. Removes those in PLAYERFOLDER and in SAVES
// (its slots' folder) that are older than BEFORE (by default, this program's start), and nothing
// else. Called where a start enters the player's folder.
void RemoveLeftoverWrites(const std::string& playerFolder, const std::string& saves,
                          std::chrono::system_clock::time_point before = StartOfThisProgram());

// The door's small verbs, for the writers that keep their own way (a picture of the screen, the
// player's folder made as a whole, the data folder's record). Each fails as the system call does,
// with errno set.

// Makes PATH a new file with MODE less the umask: never one that is there, never through a link.
C_OpenFile CreateNewFile(const std::string& path, unsigned mode = 0644);
// Writes SIZE bytes at BYTES to FD whole; 0, or the errno of the write that failed.
int WriteWhole(int fd, const void* bytes, size_t size);
bool RenameFile(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
// Makes the folder PATH (its parent must be there) with MODE less the umask.
bool MakeFolder(const std::string& path, unsigned mode = 0777);
// Syncs the folder PATH: a rename or a new entry in it reaches the disk.
bool SyncFolder(const std::string& path);
// A stdio stream writing PATH, created or emptied (or appended to) as fopen's MODE says ("wb",
// "ab", "w+b"); for the tools' writers and the tests. Null with errno set.
C_StdioFile OpenStdioToWrite(const std::string& path, const char* mode);
// A stdio stream of its own over a duplicate of FD (the temporary file a writer of
// WriteFileReplacing gets), closing only its duplicate. Null with errno set.
C_StdioFile OpenStdioOver(int fd, const char* mode);
