#include "engine/Texture.h"

#include "engine/DataNote.h"
#include "engine/Error.h"
#include "engine/Sprite.h"
#include "packages/ResourceArchive.h"
#include "platform/Picture.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// D3DX's "invalid data" result: the code a failed picture load reports.
constexpr int32_t kInvalidData = static_cast<int32_t>(0x88760B59u);

struct PictureSize
{
    int width = 0;
    int height = 0;
};

struct CacheEntry
{
    plat::Texture texture;
    int32_t useCount = 0;
    int width = 0;
    int height = 0;
    uint8_t multipleLevel = 0;
    uint32_t colorKey = 0;
};

std::map<std::string, CacheEntry>& Cache()
{
    static std::map<std::string, CacheEntry> cache;
    return cache;
}

// The pictures that could not be read, with the size they stand at; kept across purges until the
// forced one of shut-down, so that each is read and noted once.
std::map<std::string, PictureSize>& Failures()
{
    static std::map<std::string, PictureSize> failures;
    return failures;
}

// The size a picture that could not be read stands at: the smallest that holds the frame grid of
// its name, one pixel per frame. Never what a damaged header claims, which may be anything up to
// 4096 a side.
PictureSize SmallestFor(const std::string& name)
{
    const C_Sprite::Grid grid = C_Sprite::GridFromName(name);
    return {std::max(grid.columns, 1), std::max(grid.rows, 1)};
}

// What stands in on the device for such a picture: one transparent pixel, whatever its size. Draws
// of it are clipped to that pixel, so every frame of the grid draws nothing.
plat::Image Nothing()
{
    return plat::Image{1, 1, std::vector<plat::Argb>(1, 0)};
}

} // namespace

C_Texture::C_Texture(const std::string& name, uint8_t level, uint32_t colorKey)
    : p_Texture(nullptr), fileName(name)
{
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) {
        if (it->second.multipleLevel != level || it->second.colorKey != colorKey)
            throw Error("C_Texture(): tried to load same texture with different multipleLevel or colorKey");
        ++it->second.useCount;
        p_Texture = &it->second.texture;
        return;
    }

    const std::string path = "./images/" + name;
    plat::Image image;
    PictureSize standIn;
    if (auto failed = Failures().find(name); failed != Failures().end()) {
        standIn = failed->second;
    } else {
        std::string why;
        C_ResourceArchive* archive = C_ResourceArchive::GetInstance();
        const uint8_t* bytes = archive ? archive->ReadEntry(path) : nullptr;
        if (!bytes) {
            why = archive ? archive->EntryFailure() : "no picture archive";
        } else {
            plat::DecodeResult decoded =
                plat::DecodePicture(bytes, static_cast<size_t>(archive->EntrySize()));
            archive->FreeEntry();
            if (decoded.ok) {
                image = std::move(decoded.image);
                plat::ApplyColorKey(image, colorKey);
            } else {
                why = decoded.reason;
            }
        }
        if (!why.empty()) {
            // Noted once for the run: the archive does not change while the game runs.
            NoteData(path + ": " + why + "; drawn as nothing");
            standIn = SmallestFor(name);
            Failures().emplace(name, standIn);
        }
    }

    CacheEntry entry;
    if (standIn.width > 0) {
        entry.width = standIn.width;
        entry.height = standIn.height;
        image = Nothing();
    } else {
        entry.width = image.width;
        entry.height = image.height;
    }
    entry.texture = plat::Texture::FromImage(std::move(image), name);
    entry.useCount = 1;
    entry.multipleLevel = level;
    entry.colorKey = colorKey;
    if (!entry.texture)
        throw Error("CreateNewTexture(): D3DXCreateTextureFromFileEx " + path, __FILE__, __LINE__,
                    kInvalidData);
    p_Texture = &cache.emplace(name, std::move(entry)).first->second.texture;
}

C_Texture::~C_Texture()
{
    // After a forced purge the entry may be gone already.
    if (auto it = Cache().find(fileName); it != Cache().end() && &it->second.texture == p_Texture)
        --it->second.useCount;
}

int C_Texture::GetWidth() const
{
    auto it = Cache().find(fileName);
    return it == Cache().end() ? 0 : it->second.width;
}

int C_Texture::GetHeight() const
{
    auto it = Cache().find(fileName);
    return it == Cache().end() ? 0 : it->second.height;
}

void C_Texture::Purge(bool force)
{
    auto& cache = Cache();
    if (force) Failures().clear();
    for (auto it = cache.begin(); it != cache.end();) {
        if (force || it->second.useCount == 0)
            it = cache.erase(it);
        else
            ++it;
    }
}

int C_Texture::CachedCount()
{
    return static_cast<int>(Cache().size());
}

int C_Texture::UseCount(const std::string& name)
{
    auto it = Cache().find(name);
    return it == Cache().end() ? -1 : it->second.useCount;
}
