#include "engine/Texture.h"

#include "engine/Error.h"
#include "packages/ResourceArchive.h"
#include "platform/Picture.h"

#include <list>
#include <map>
#include <optional>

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
    int32_t entrySize = 0; // the size of the archive entry it was decoded from
};

// Pictures a purge released, still decoded, oldest first. Several screens release and load the same
// pictures again on every visit (the ending's profile page, once for each player): the next texture
// of such a name still reads its archive entry when the screen loads it, but takes the decoded
// picture kept here instead of decoding the entry again. The archive does not change while the game
// runs, so one name always holds the same picture. At most kKeptTexels texels are kept.
struct KeptPicture
{
    std::string name;
    CacheEntry entry;
};
constexpr size_t kKeptTexels = size_t{4} << 20;

struct Store
{
    std::map<std::string, CacheEntry> cache;
    std::list<KeptPicture> kept;
    size_t keptTexels = 0;
};

Store& Textures()
{
    static Store store;
    return store;
}

std::map<std::string, CacheEntry>& Cache()
{
    return Textures().cache;
}

size_t Texels(const CacheEntry& entry)
{
    return size_t(entry.width) * size_t(entry.height);
}

void Keep(std::string name, CacheEntry entry)
{
    Store& store = Textures();
    const size_t texels = Texels(entry);
    if (texels > kKeptTexels) return;
    store.kept.push_back({std::move(name), std::move(entry)});
    store.keptTexels += texels;
    while (store.keptTexels > kKeptTexels) {
        store.keptTexels -= Texels(store.kept.front().entry);
        store.kept.pop_front();
    }
}

// The kept picture of that name, levels, colour key and entry size, taken out of the store.
std::optional<CacheEntry> TakeKept(const std::string& name, uint8_t level, uint32_t colorKey,
                                   int32_t entrySize)
{
    Store& store = Textures();
    for (auto it = store.kept.begin(); it != store.kept.end(); ++it) {
        if (it->name != name || it->entry.entrySize != entrySize || it->entry.multipleLevel != level ||
            it->entry.colorKey != colorKey)
            continue;
        CacheEntry entry = std::move(it->entry);
        store.keptTexels -= Texels(entry);
        store.kept.erase(it);
        return entry;
    }
    return std::nullopt;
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
    const int32_t entrySize = archive->EntrySize();
    if (std::optional<CacheEntry> kept = TakeKept(name, level, colorKey, entrySize)) {
        archive->FreeEntry();
        kept->useCount = 1;
        p_Texture = &cache.emplace(name, std::move(*kept)).first->second.texture;
        return;
    }
    plat::DecodeResult decoded = plat::DecodePicture(bytes, static_cast<size_t>(entrySize));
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
    entry.entrySize = entrySize;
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
    if (force) {
        Textures().kept.clear();
        Textures().keptTexels = 0;
    }
    for (auto it = cache.begin(); it != cache.end();) {
        if (force || it->second.useCount == 0) {
            if (!force) Keep(it->first, std::move(it->second));
            it = cache.erase(it);
        } else {
            ++it;
        }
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
