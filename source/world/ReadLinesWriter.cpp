// Writing the lines read: the player's file, merged under the folder's lock with what another game
// on the same folder wrote since.
#include "engine/WholeFile.h"
#include "packages/OpenFile.h"
#include "packages/ReplaceFile.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "world/GameWorld.h"

#include <sys/file.h>

#include <cerrno>

namespace {

// Holds the player's folder locked against another game writing the lines read at the same time
// (flock: released with the descriptor, also when the game dies). Where the folder cannot be
// locked the write goes on unlocked.
class C_FolderLock
{
public:
    explicit C_FolderLock(const std::string& path) : folder(OpenFolder(path))
    {
        if (folder)
            while (::flock(folder.Fd(), LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    C_FolderLock(const C_FolderLock&) = delete;
    C_FolderLock& operator=(const C_FolderLock&) = delete;

private:
    C_OpenFile folder;
};

} // namespace

void C_GameWorld::WriteReadLines()
{
    if (!readLinesKept || !readLines.IsChanged()) return;
    const std::string path = plat::PlayerPath(C_ReadLines::kFileName);
    std::string why;
    {
        // Another game on the same folder may have written its own lines since this one read the
        // file: they are taken in, so that neither game's lines are lost.
        const C_FolderLock lock(plat::PlayerFolder());
        std::vector<uint8_t> bytes;
        C_ReadLines onDisk;
        if (ReadWholeFile(path, bytes, &why, E_FileKind::kReadLines)) {
            why = onDisk.Parse(bytes.data(), bytes.size());
            if (!why.empty()) why = "damaged (" + why + ")";
        }
        if (!why.empty()) {
            // Something else stands there now: it is left as it is.
            readLinesKept = false;
            AddNote(std::string(C_ReadLines::kFileName) + ": " + plat::Utf8ToCp950(why) +
                    ", left as it is; the lines read now are not kept");
            return;
        }
        readLines.Merge(onDisk);
        if (WriteFileReplacing(path, readLines.Bytes(), &why)) {
            readLines.SetWritten();
            return;
        }
    }
    // Noted once: what was read stays kept in memory, and the next scene's end tries again.
    if (!readLinesUnwritten)
        AddNote(std::string(C_ReadLines::kFileName) + ": not written: " + plat::Utf8ToCp950(why));
    readLinesUnwritten = true;
}
