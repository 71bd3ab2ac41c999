#pragma once
// A picture on the device, shared through a process-wide cache keyed by the name as the caller
// passed it and counted by use: a picture used by many sprites is decoded once.
#include "platform/Render.h"

#include <cstdint>
#include <string>

class C_Texture
{
public:
    // Shares the cached picture `fileName` or reads "./images/" + fileName from the resource
    // archive, decodes it and applies `colorKey` (0: none). A picture missing from the archive or
    // that cannot be decoded is drawn as nothing: its size is the smallest that holds the frame
    // grid of its name (whatever a damaged header claims), its texture one transparent pixel, and
    // one note (console and stderr) for the run names the entry and why. Throws Error when the
    // name is cached with another multipleLevel or colour key, or when the device cannot make the
    // texture.
    C_Texture(const std::string& fileName, uint8_t multipleLevel, uint32_t colorKey);
    // Gives up this use; the picture stays cached until the next Purge.
    ~C_Texture();
    C_Texture(const C_Texture&) = delete;
    C_Texture& operator=(const C_Texture&) = delete;

    std::string GetFileName() const { return fileName; }
    // The picture's own size, from the cache entry.
    int GetWidth() const;
    int GetHeight() const;
    // The device picture (owned by the cache).
    const plat::Texture& GetTexture() const { return *p_Texture; }

    // Releases every cached picture whose use count is 0, or every one when `force` is set.
    static void Purge(bool force);
    // Tests: the number of cached pictures and the use count of one (-1 when not cached).
    static int CachedCount();
    static int UseCount(const std::string& fileName);

private:
    const plat::Texture* p_Texture;
    std::string fileName;
};
