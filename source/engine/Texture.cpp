#include "engine/Texture.h"

#include "engine/DataNote.h"
#include "engine/Error.h"
#include "engine/Sprite.h"
#include "packages/ResourceArchive.h"
#include "platform/Picture.h"

#include <algorithm>
#include <map>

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

// The pictures that could not be read, with the size they are drawn at; kept across purges until
// the forced one of shut-down, so that each is read and noted once.
std::map<std::string, PictureSize>& Failures()
{
    static std::map<std::string, PictureSize> failures;
    return failures;
}

// The smallest picture that holds the frame grid of the name: one pixel per frame.
PictureSize SmallestFor(const std::string& name)
{
    const C_Sprite::Grid grid = C_Sprite::GridFromName(name);
    return {std::max(grid.columns, 1), std::max(grid.rows, 1)};
}

plat::Image Nothing(PictureSize size)
{
    plat::Image image{size.width, size.height, {}};
    image.pixels.assign(static_cast<size_t>(size.width) * static_cast<size_t>(size.height), 0);
    return image;
}

} // namespace

C_Texture::C_Texture(const std::string& name, uint8_t level, uint32_t colorKey)
    : p_Texture(nullptr), fileName(name), multipleLevel(level)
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
    if (auto failed = Failures().find(name); failed != Failures().end()) {
        image = Nothing(failed->second);
    } else {
        std::string why;
        PictureSize stated;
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
                stated = {decoded.statedWidth, decoded.statedHeight};
            }
        }
        if (!why.empty()) {
            // Drawn as nothing at the size the picture states, or the smallest that holds the
            // frame grid of its name, so that layouts and hit tests keep their sizes. Noted once
            // for the run: the archive does not change while the game runs.
            const PictureSize size = stated.width > 0 && stated.height > 0 ? stated : SmallestFor(name);
            NoteData(path + ": " + why + "; drawn as nothing");
            Failures().emplace(name, size);
            image = Nothing(size);
        }
    }

    CacheEntry entry;
    entry.width = image.width;
    entry.height = image.height;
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
