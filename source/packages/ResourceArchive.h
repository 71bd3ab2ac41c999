#pragma once
// The one reader of pictures: the record database "orv" in the working folder, opened once for the
// whole run. Every picture is a stored file keyed "./images/" + its name (one subfolder level at
// most, e.g. "./images/menu02/yes-3-3-1.tga"); keys are compared exactly, letter case counts.

#include <cstdint>
#include <memory>
#include <string>

struct C_RecordDb;

class C_ResourceArchive
{
public:
    // The instance, created on first call: opens the database "orv" in the working folder, read-only
    // (the game never writes it, so a read-only installation works and a wrong folder gets no
    // files). A database that cannot be opened leaves the archive empty: every ReadEntry then fails.
    // The application object deletes the instance at shut-down; the destructor clears the pointer.
    static C_ResourceArchive* GetInstance();

    // Opens the database NAME (NAME.hst, NAME.dat, optional NAME.lock) with the record database
    // mode (1 read-only, 3 writable). GetInstance uses ("orv", 1); tools and tests may make their own.
    explicit C_ResourceArchive(const std::string& name = "orv", int mode = 1);
    ~C_ResourceArchive();
    C_ResourceArchive(const C_ResourceArchive&) = delete;
    C_ResourceArchive& operator=(const C_ResourceArchive&) = delete;

    // Reads the whole stored file KEY. Returns its bytes, or null when the key is not stored, the
    // database is not open or the stored file is damaged (then EntrySize() is 0). The bytes stay
    // valid until the next ReadEntry, FreeEntry or the archive's destruction; the caller never frees
    // them. An empty stored file gives a non-null pointer and size 0.
    const uint8_t* ReadEntry(const std::string& key);
    // Why the last ReadEntry gave null: "not in the archive" for a key that is not stored, else
    // what kept the stored file from being read. Empty after one that succeeded.
    const std::string& EntryFailure() const { return entryFailure; }
    const uint8_t* EntryData() const { return entry; }
    int32_t EntrySize() const { return entrySize; }
    void FreeEntry();

    // True when the database was opened and its block file holds whole blocks (one cut short
    // would make every stored file unreadable, so it is refused as a whole).
    bool IsOpen() const { return database != nullptr; }
    // Why the database could not be opened, naming the file ("orv.hst is missing", "orv.dat cannot
    // be read: Permission denied", ...); empty when it is open.
    std::string OpenFailure() const;

    // The image packer: stores every regular file of IMAGESDIR and of its direct subfolders under
    // "./images/" + name and "./images/" + subfolder + "/" + name. Names beginning with "." and
    // symbolic links are passed over; deeper folders are ignored; the working folder is never
    // changed. Returns the number of files stored, or -1 on the first failure (reason in *why).
    int PackImages(const std::string& imagesDir, std::string* why = nullptr);

private:
    C_RecordDb* database = nullptr;
    std::string name;
    int openError = 0;    // the record database's error code of a failed open
    std::string cutShort; // what is wrong with a block file that does not hold whole blocks
    std::string entryFailure;
    uint8_t* entry = nullptr; // points into storage while an entry is held
    int32_t entrySize = 0;
    // Kept from one entry to the next, so that reading pictures one after another does not
    // allocate (and fault in) fresh memory each time.
    std::unique_ptr<uint8_t[]> storage;
    size_t capacity = 0;
};
