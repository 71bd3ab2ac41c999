#pragma once
// What the SDL renderer keeps per texture: a CPU copy of the pixels (uploaded lazily, and again
// after a device reset) and the device texture of the current device generation.
#include "platform/Render.h"
#include "platform/headless/RowSpans.h"

#include <SDL.h>

namespace plat {

struct Texture::Impl
{
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Argb> pixels;
    bool locked = false;
    bool dirty = true;
    SDL_Texture* device = nullptr;
    uint64_t generation = 0;
    uint64_t logEpoch = 0; // the headless device's log reads it while this equals the log's mark
    int8_t opaque = -1;    // every texel of alpha 255: 1 yes, 0 no, -1 not looked at since a change
    soft::RowSpans spans;  // the rows' opaque and mixed runs, for the software device; cleared by Lock
};

namespace sdl {
// The renderer of the open device, or null.
SDL_Renderer* CurrentRenderer();
// The device texture of `impl`, created or refreshed from its pixels as needed; null on failure.
SDL_Texture* DeviceTexture(Texture::Impl& impl);
// Bookkeeping of live textures, so a closing or resetting device can drop their device copies.
void TextureCreated(Texture::Impl* impl);
void TextureDestroyed(Texture::Impl* impl);
// The pixels of `impl` are about to change (Lock): drawing that still reads them is done first.
void TextureChanging(Texture::Impl* impl);
// The row spans of `impl` for the software device, classified again after a change; null while it
// is locked (its texels may still change).
const soft::RowSpans* TextureSpans(Texture::Impl& impl);
// Sets the text LastRenderError() gives.
void SetRenderError(std::string text);
} // namespace sdl

} // namespace plat
