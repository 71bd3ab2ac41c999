#pragma once
// The record database: named stored files in NAME.hst (name index, inode and chain tables in a
// channel file) and NAME.dat (the blocks), guarded by an optional NAME.lock that is only read.
//
// Every operation reports failure by its result (null or -1) and the process-wide last error
// code (RecordDbLastError); nothing throws, prints or ends the process.

#include "packages/BlockFile.h"
#include "packages/ChainTable.h"
#include "packages/IioFile.h"
#include "packages/InodeTable.h"
#include "packages/NameIndex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Database modes.
constexpr int kRecordDbReadOnly = 1;
constexpr int kRecordDbWritable = 2;

// Stored-file mode bits.
constexpr int kRecordDbTruncate = 0x200; // with bit 0 or 1: empty the file at open
constexpr int kRecordDbAppend = 8;       // every write starts at the end
constexpr int kRecordDbCreateMode = 0x302;

// Last error codes (10, 14 and 17 are not used).
enum RecordDbError : int
{
    kRecordDbOk = 0,
    kRecordDbErrHst = 1, // .hst failed to open or to be created, bad header, or missing
    kRecordDbErrDat = 2, // .dat failed to open or to be created, or missing
    kRecordDbErrOpenChains = 3,
    kRecordDbErrOpenInodes = 4,
    kRecordDbErrOpenIndex = 5,
    kRecordDbErrCreateChains = 6,
    kRecordDbErrCreateInodes = 7,
    kRecordDbErrCreateIndex = 8,
    kRecordDbErrNullHandle = 9,
    kRecordDbErrNoName = 11,
    kRecordDbErrNoTable = 12,
    kRecordDbErrBadHandle = 13,
    kRecordDbErrNoSlot = 15,
    kRecordDbErrLocked = 16,
    kRecordDbErrInsert = 18,
    kRecordDbErrDamaged = 19,     // a stored file's inode or chain does not hold together
    kRecordDbErrReadOnly = 20,    // a change asked of a database opened read-only
    kRecordDbErrBadPosition = 21, // a seek before the start of a file or past the largest position
};

struct C_RecordDbFile
{
    int64_t node = 0;
    int64_t inode = 0;
    int32_t firstBlock = 0;
    int32_t position = 0;
    int32_t mode = 0;
};

struct C_RecordDb
{
    IioFile* hst = nullptr;
    C_NameIndex* index = nullptr;
    C_InodeTable* inodes = nullptr;
    C_ChainTable* chains = nullptr;
    C_BlockFile* blocks = nullptr;
    std::vector<std::unique_ptr<C_RecordDbFile>> files; // empty until the first file is opened
    int32_t count = 0;
    std::string name;
    int mode = 0;
};

int RecordDbLastError();
// A short English reason for an error code, for tools and console lines.
const char* RecordDbErrorText(int code);

// Opens NAME (at most 127 bytes). With the writable bit an empty database is created when both
// files are missing; when only one of them exists the open fails and nothing is touched.
C_RecordDb* RecordDbOpen(const std::string& name, int mode);
// Closes (writing back what is cached) or, with DELETE, removes both files. -1 for a null handle
// or when writing back failed.
int RecordDbClose(C_RecordDb* db, bool erase);
// Handles are slot numbers of the open-file table; -1 on failure.
int RecordDbOpenFile(C_RecordDb* db, std::string_view name, int mode);
int RecordDbCreateFile(C_RecordDb* db, std::string_view name);
int RecordDbCloseFile(C_RecordDb* db, int handle);
int32_t RecordDbGetFileSize(C_RecordDb* db, int handle);
int RecordDbSeek(C_RecordDb* db, int handle, int32_t offset, int origin);
int32_t RecordDbRead(C_RecordDb* db, int handle, void* buffer, int32_t n);
int32_t RecordDbWrite(C_RecordDb* db, int handle, const void* buffer, int32_t n);

// Calls VISIT with the name and size of every stored file, in node order (for tools). False when
// the index is damaged.
bool RecordDbList(C_RecordDb* db, const std::function<void(const std::string&, int32_t)>& visit);
