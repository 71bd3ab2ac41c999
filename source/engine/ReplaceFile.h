#pragma once
// Writing a file of the player's whole, so that it is either the old file or the new one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Writes BYTES to PATH: into a new temporary file of its own in PATH's folder (created exclusively,
// never through a link, a pipe or another writer's file standing at some name), flushed to the disk,
// then renamed over PATH. PATH's folder is created when missing. False when anything fails: then
// *WHY says what ("cannot create a file in Saves: Permission denied"), the temporary file is gone
// and whatever stood at PATH is as it was.
bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes,
                        std::string* why = nullptr);

// The same for a writer that streams: WRITE gets the temporary file's descriptor, writes the
// whole file through it (a stdio stream over a dup() of it, for one) and leaves it open; false
// from WRITE fails the whole, and *WHY then says "cannot write PATH".
bool WriteFileReplacing(const std::string& path, const std::function<bool(int fd)>& write,
                        std::string* why = nullptr);
