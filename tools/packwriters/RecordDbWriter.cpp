/*
 * Stores files in a record database through the library's handles. The work stops at the first
 * failure, and each way out after a successful open closes the database.
 */
#include "packwriters/RecordDbWriter.h"

#include "packages/RecordDb.h"

namespace {

bool Fail(std::string* why, const std::string& text)
{
    if (why) *why = text + ": " + RecordDbErrorText(RecordDbLastError());
    return false;
}

} // namespace

bool WriteRecordDb(const std::string& name, const std::vector<StoredFile>& files, std::string* why)
{
    C_RecordDb* db = RecordDbOpen(name, 3);
    if (!db) return Fail(why, "cannot open " + name);
    for (const StoredFile& f : files) {
        const int h = RecordDbCreateFile(db, f.key);
        if (h < 0) {
            RecordDbClose(db, false);
            return Fail(why, "cannot store " + f.key);
        }
        const auto n = static_cast<int32_t>(f.bytes.size());
        const bool ok = RecordDbWrite(db, h, f.bytes.data(), n) == n;
        // Closed before the result is looked at, so the handle is released on failure as well.
        RecordDbCloseFile(db, h);
        if (!ok) {
            RecordDbClose(db, false);
            return Fail(why, "cannot write " + f.key);
        }
    }
    // A failing close also counts as a failed write.
    if (RecordDbClose(db, false) < 0) return Fail(why, "cannot close " + name);
    return true;
}
