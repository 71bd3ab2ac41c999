#include "engine/Texture.h"

#include "engine/Error.h"
#include "packages/ResourceArchive.h"
#include "platform/Picture.h"

#include <map>

namespace {

// D3DX's "invalid data" result: the code a failed picture load reports.
constexpr int32_t kInvalidData = static_cast<int32_t>(0x88760B59u);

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
    const std::string failure = "CreateNewTexture(): D3DXCreateTextureFromFileEx " + path;
    C_ResourceArchive* archive = C_ResourceArchive::GetInstance();
    const uint8_t* bytes = archive ? archive->ReadEntry(path) : nullptr;
    if (!bytes) {
        ReportFailureReason(path + ": not in the archive");
        throw Error(failure, __FILE__, __LINE__, kInvalidData);
    }
    plat::DecodeResult decoded = plat::DecodePicture(bytes, static_cast<size_t>(archive->EntrySize()));
    archive->FreeEntry();
    if (!decoded.ok) {
        ReportFailureReason(path + ": " + decoded.reason);
        throw Error(failure, __FILE__, __LINE__, kInvalidData);
    }
    plat::ApplyColorKey(decoded.image, colorKey);

    CacheEntry entry;
    entry.width = decoded.image.width;
    entry.height = decoded.image.height;
    entry.texture = plat::Texture::FromImage(std::move(decoded.image), name);
    entry.useCount = 1;
    entry.multipleLevel = level;
    entry.colorKey = colorKey;
    if (!entry.texture) throw Error(failure, __FILE__, __LINE__, kInvalidData);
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
