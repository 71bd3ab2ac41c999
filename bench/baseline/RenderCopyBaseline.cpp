/*
 * Draws sprites one SDL_RenderCopy at a time into an offscreen texture, then copies that texture
 * to a hidden window and presents it. Construction stops at the first missing window or renderer
 * and leaves the later handles null, so Ok() must hold before Frame() is called.
 */
#include "baseline/RenderBaseline.h"

#include <SDL.h>

namespace baseline {

struct CopyScene::Impl
{
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    SDL_Texture* sprite = nullptr;
    int w = 0, h = 0;
};

CopyScene::CopyScene(const plat::Image& image) : p_Impl(std::make_unique<Impl>())
{
    Impl& d = *p_Impl;
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    d.window = SDL_CreateWindow("baseline", 0, 0, plat::kScreenWidth, plat::kScreenHeight, SDL_WINDOW_HIDDEN);
    if (!d.window) return;
    d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    if (!d.renderer) return;
    d.target = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 plat::kScreenWidth, plat::kScreenHeight);
    d.sprite = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                 image.height);
    if (d.sprite) {
        SDL_UpdateTexture(d.sprite, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(d.sprite, SDL_BLENDMODE_BLEND);
    }
    d.w = image.width;
    d.h = image.height;
}

CopyScene::~CopyScene()
{
    Impl& d = *p_Impl;
    // Textures go before the renderer that owns them, and the renderer before its window. Handles
    // are null where construction stopped early.
    if (d.sprite) SDL_DestroyTexture(d.sprite);
    if (d.target) SDL_DestroyTexture(d.target);
    if (d.renderer) SDL_DestroyRenderer(d.renderer);
    if (d.window) SDL_DestroyWindow(d.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool CopyScene::Ok() const
{
    // Both textures need the renderer, which needs the window, so these two stand for all four
    // handles.
    return p_Impl->target && p_Impl->sprite;
}

void CopyScene::Frame(const plat::Vec2* positions, int count, plat::Argb colour)
{
    Impl& d = *p_Impl;
    SDL_SetRenderTarget(d.renderer, d.target);
    SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
    SDL_RenderClear(d.renderer);
    // A colour of 0x80FF4020 scales red by 255, green by 64 and blue by 32 here, and alpha by 128
    // in the next call.
    SDL_SetTextureColorMod(d.sprite, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
    SDL_SetTextureAlphaMod(d.sprite, colour >> 24);
    for (int i = 0; i < count; ++i) {
        const SDL_Rect dst{static_cast<int>(positions[i].x), static_cast<int>(positions[i].y), d.w, d.h};
        SDL_RenderCopy(d.renderer, d.sprite, nullptr, &dst);
    }
    // Drawing goes back to the window first, since the texture cannot be copied from while it is
    // still the target.
    SDL_SetRenderTarget(d.renderer, nullptr);
    SDL_RenderCopy(d.renderer, d.target, nullptr, nullptr);
    SDL_RenderPresent(d.renderer);
}

} // namespace baseline
