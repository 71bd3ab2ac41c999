// Writing the photo album: the entry a script records set in the player's "photo.dat".
#include "engine/WholeFile.h"
#include "packages/ReplaceFile.h"
#include "platform/Encoding.h"
#include "world/GameWorld.h"

#include <cstring>

bool C_GameWorld::RecordPhoto(int i)
{
    // The photo number comes from a script: one outside the album is refused.
    if (i < 0 || i >= kPhotos) {
        AddNote("RecordPhoto(): photo " + std::to_string(i) + " outside the album, not recorded");
        return true;
    }
    const std::string path = PlayerFile("photo.dat");
    const std::string lost = ", photo " + std::to_string(i) + " not recorded";
    // The album on the disk with entry i set, written whole as a save is: the old album or the new
    // one, never through a link or into a pipe standing at its name.
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadWholeFile(path, bytes, &why, E_FileKind::kPhotoAlbum)) {
        if (!why.empty()) {
            AddNote("photo.dat: " + why + lost);
            return false;
        }
        std::memset(photoAlbum, 0, sizeof photoAlbum);
        bytes.assign(sizeof photoAlbum, 0);
    }
    const size_t at = static_cast<size_t>(i) * 4;
    if (bytes.size() < at + 4) bytes.resize(at + 4, 0);
    std::memset(bytes.data() + at, 0xFF, 4);
    if (!WriteFileReplacing(path, bytes, &why)) {
        AddNote("photo.dat: " + plat::Utf8ToCp950(why) + lost);
        return false;
    }
    return true;
}
