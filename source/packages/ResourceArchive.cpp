/*
 * Looks up stored pictures by key in a record database and, for the packer, fills such a database
 * from a folder of images. The constructor opens the database or notes why it could not, and
 * OpenFailure later turns that note into a sentence. ReadEntry copies one stored file at a time
 * into a buffer the archive owns, so each call ends the life of the pointer the previous one gave.
 * PackImages lists the folder and passes each accepted file to PackFile, stopping at the first
 * failure.
 */
#include "packages/ResourceArchive.h"

#include "packages/OpenFile.h"
#include "packages/RecordDb.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <new>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Set by the first archive constructed while it is null, whether GetInstance or a tool made it.
C_ResourceArchive* instance = nullptr;

const std::string kKeyPrefix = "./images/";

bool Hidden(const fs::path& p)
{
    const std::string name = p.filename().string();
    return name.empty() || name[0] == '.';
}

// The entries of DIR sorted by name, so that a packed database does not depend on the listing.
std::vector<fs::directory_entry> Listing(const fs::path& dir, std::error_code& ec)
{
    std::vector<fs::directory_entry> out;
    // An error ends the loop with the entries gathered so far, so callers check EC before they use
    // the list.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) out.push_back(*it);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    return out;
}

bool ReadWhole(const fs::path& p, std::vector<char>* bytes)
{
    const C_StdioFile in = OpenStdioToRead(p.string());
    if (!in) return false;
    char chunk[65536];
    bytes->clear();
    size_t n;
    // fread gives 0 both at the end of the file and on an error; ferror below tells the two apart.
    while ((n = std::fread(chunk, 1, sizeof chunk, in.get())) > 0)
        bytes->insert(bytes->end(), chunk, chunk + n);
    return !std::ferror(in.get());
}

bool Fail(std::string* why, const std::string& text)
{
    if (why) *why = text;
    return false;
}

// Reads the file completely before it creates the stored one, so an unreadable or too large
// picture leaves no entry behind.
bool PackFile(C_RecordDb* db, const fs::path& file, const std::string& key, std::string* why)
{
    std::vector<char> bytes;
    if (!ReadWhole(file, &bytes)) return Fail(why, "cannot read " + file.string());
    // Keeps the size within int32_t for the cast below: the largest accepted file has 1073741823
    // bytes.
    if (bytes.size() > static_cast<size_t>(INT32_MAX / 2)) return Fail(why, "too large: " + file.string());
    const int h = RecordDbCreateFile(db, key);
    if (h < 0) return Fail(why, "cannot store " + key + ": " + RecordDbErrorText(RecordDbLastError()));
    const int32_t n = static_cast<int32_t>(bytes.size());
    const bool ok = RecordDbWrite(db, h, bytes.data(), n) == n;
    RecordDbCloseFile(db, h);
    return ok || Fail(why, "cannot write " + key + ": " + RecordDbErrorText(RecordDbLastError()));
}

} // namespace

C_ResourceArchive* C_ResourceArchive::GetInstance()
{
    if (!instance) new C_ResourceArchive(); // the constructor registers itself; C_Game deletes it
    return instance;
}

C_ResourceArchive::C_ResourceArchive(const std::string& name, int mode) : name(name)
{
    database = RecordDbOpen(name, mode);
    if (!database) openError = RecordDbLastError();
    // Closed again here, so IsOpen, ReadEntry and PackImages all treat it as a database that never
    // opened; openError stays 0 and cutShort carries the reason.
    if (database && database->blocks->extent % kBlockSize != 0) {
        cutShort = name + ".dat is cut short: " + std::to_string(database->blocks->extent) +
                   " bytes, not a whole number of " + std::to_string(kBlockSize) + "-byte blocks";
        RecordDbClose(database, false);
        database = nullptr;
    }
    // An archive that failed to open registers too, so GetInstance keeps returning it instead of
    // trying again.
    if (!instance) instance = this;
}

// Goes from the specific cause to the general: the files are looked at when this is called, and
// damage is blamed only when both are there, regular and readable.
std::string C_ResourceArchive::OpenFailure() const
{
    if (database) return {};
    if (!cutShort.empty()) return cutShort;
    if (openError == kRecordDbErrLocked) return name + ".lock locks the database";
    std::vector<std::string> missing;
    for (const char* suffix : {".hst", ".dat"}) {
        const std::string file = name + suffix;
        std::error_code ec;
        const fs::file_status status = fs::status(ResolveAnyCase(file), ec);
        if (!fs::exists(status)) {
            missing.push_back(file);
            continue;
        }
        // Told apart without opening it again: the open already noted it.
        if (!fs::is_regular_file(status)) return file + " is not a regular file";
        // Cleared so that an error left by an earlier call is not reported as this one's.
        errno = 0;
        if (!OpenFileToRead(file)) return file + " cannot be read: " + std::strerror(errno);
    }
    if (missing.size() == 2) return missing[0] + " and " + missing[1] + " are missing";
    if (missing.size() == 1) return missing[0] + " is missing";
    return name + ".hst and " + name + ".dat are damaged: " + RecordDbErrorText(openError);
}

C_ResourceArchive::~C_ResourceArchive()
{
    if (database) RecordDbClose(database, false);
    FreeEntry();
    if (instance == this) instance = nullptr;
}

const uint8_t* C_ResourceArchive::ReadEntry(const std::string& key)
{
    // Comes first, so every failing return below leaves a null entry of size 0.
    FreeEntry();
    if (!database) {
        entryFailure = "the picture archive is not open";
        return nullptr;
    }
    const int h = RecordDbOpenFile(database, key, 2);
    if (h < 0) {
        const int code = RecordDbLastError();
        entryFailure =
            code == kRecordDbErrNoName ? "not in the archive" : name + ".hst: " + RecordDbErrorText(code);
        return nullptr;
    }
    const int32_t size = RecordDbGetFileSize(database, h);
    if (size >= 0) {
        // At least one byte, so that an empty entry is still a valid pointer.
        const size_t need = static_cast<size_t>(size) + 1;
        // The buffer only grows: after a 1000-byte entry capacity is 1001, and a 300-byte one
        // reuses it. A failed allocation sets capacity to 0, so the next read tries again.
        if (need > capacity) {
            storage.reset(new (std::nothrow) uint8_t[need]);
            capacity = storage ? need : 0;
        }
        if (storage && RecordDbRead(database, h, storage.get(), size) == size) {
            entry = storage.get();
            entrySize = size;
        }
    }
    // A negative size is tested first because storage may still be null then, with no allocation
    // attempted; otherwise null storage means the allocation failed.
    if (!entry)
        entryFailure = size < 0 || storage
                           ? name + ".hst, " + name + ".dat: " + RecordDbErrorText(RecordDbLastError())
                           : "out of memory";
    RecordDbCloseFile(database, h);
    return entry;
}

// Keeps storage and capacity for the next read. It also clears the failure text, so fetch
// EntryFailure before calling this.
void C_ResourceArchive::FreeEntry()
{
    entryFailure.clear();
    entry = nullptr;
    entrySize = 0;
}

int C_ResourceArchive::PackImages(const std::string& imagesDir, std::string* why)
{
    // The comma drops Fail's false once the reason is stored, and -1 is returned.
    if (!database) return Fail(why, "the database is not open"), -1;
    std::error_code ec;
    const auto top = Listing(imagesDir, ec);
    if (ec) return Fail(why, "cannot list " + imagesDir + ": " + ec.message()), -1;
    int stored = 0;
    for (const fs::directory_entry& e : top) {
        // Links are tested first because is_directory and is_regular_file follow them.
        if (Hidden(e.path()) || e.is_symlink(ec)) continue;
        const std::string name = e.path().filename().string();
        if (e.is_directory(ec)) {
            const auto inner = Listing(e.path(), ec);
            if (ec) return Fail(why, "cannot list " + e.path().string() + ": " + ec.message()), -1;
            for (const fs::directory_entry& f : inner) {
                if (Hidden(f.path()) || f.is_symlink(ec) || !f.is_regular_file(ec)) continue;
                // A file yes.tga in the subfolder menu02 gets the key "./images/menu02/yes.tga".
                if (!PackFile(database, f.path(), kKeyPrefix + name + "/" + f.path().filename().string(),
                              why))
                    return -1;
                ++stored;
            }
        } else if (e.is_regular_file(ec)) {
            // Files stored before a failure are not taken out again.
            if (!PackFile(database, e.path(), kKeyPrefix + name, why)) return -1;
            ++stored;
        }
    }
    return stored;
}
