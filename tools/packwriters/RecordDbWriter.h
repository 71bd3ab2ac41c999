#pragma once
// Writes a record database through the database library itself, so its files are exactly what
// the reader takes.

#include <string>
#include <utility>
#include <vector>

struct StoredFile
{
    std::string key;   // e.g. "./images/menu02/yes-3-3-1.tga"
    std::string bytes; // the content
};

// Opens (creating when both files are missing) the database NAME writable, stores every file
// (an existing key is emptied and rewritten) and closes it. False with a reason on failure.
bool WriteRecordDb(const std::string& name, const std::vector<StoredFile>& files, std::string* why = nullptr);
