// The device over SDL_Renderer: every frame is drawn into an 800 x 600 target texture, which
// Present scales, letterboxed, into the window. Headless it is the software renderer.
#include "platform/FrameHooks.h"
#include "platform/Headless.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"
#include "platform/headless/FrameDamage.h"
#include "platform/headless/FrameLog.h"
#include "platform/headless/FrameScaler.h"
#include "platform/headless/SoftRaster.h"
#include "platform/sdl/RenderInternal.h"
#include "platform/sdl/SdlMain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

namespace plat {

namespace {

void ShowTarget();
bool MakeShownSurface();

struct Device
{
    bool open = false;
    bool ownWindow = false;
    // SDL's software renderer maps geometry onto one texel less than a texture has and turns
    // axis-aligned quads into rectangle copies that lose their orientation; the software device
    // therefore draws into its own frame buffer (exact nearest-texel sampling, source-alpha
    // blending) and hands SDL only the finished frame.
    bool software = false;
    // The software device's frames are shown by a renderer of the window (an emulated OpenGL)
    // rather than through the window's framebuffer, which this window system does not give.
    bool shownByRenderer = false;
    // The software device's frame buffer, from calloc: it starts transparent black, which reads and
    // shows as the opaque black of a cleared device (its alpha is never shown), and its zeroed pages
    // are touched only where something is drawn; a headless run that reads no frame never does.
    std::unique_ptr<Argb[], decltype(&std::free)> fb{nullptr, &std::free};
    // Headless, the software device draws only what is read back (a screenshot, a test comparing
    // pixels, the window's picture): the frame's clears and quads wait in `log` until then.
    bool deferred = false;
    bool deferAllowed = true;
    soft::FrameLog log{[] { ShowTarget(); }};
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    uint64_t generation = 0;
    DeviceState state = DeviceState::Ok;
    bool inFrame = false;
    bool inPass = false;
    Transform2D transform;
    bool presented = false;          // a frame was presented since the device opened
    bool writtenSincePresent = true; // the target was drawn on after the last present
    bool captured = false;           // `frame` holds the last presented frame
    Image frame;
    std::function<void()> presentHook;
    DrawRecorder* recorder = nullptr;
    std::string error;
    std::unordered_set<Texture::Impl*> textures;
    // Pacing a real window: the renderer waits for the display's refresh itself (`vsync`), or
    // WaitForNextFrame waits until `nextFrame` (performance-counter ticks).
    bool vsync = false;
    bool paced = false;
    uint64_t nextFrame = 0;
    // The software device scales its frame straight into the window's pixels (ShowInWindow), only
    // where it changed since the frame the window shows.
    soft::FrameScaler scaler;
    soft::FrameDamage damage;
    bool damageSmooth = false; // the scaling the window's picture was drawn with
    std::vector<SDL_Rect> sentRects;
    // What the bars around the frame were last painted for; anything else paints them again.
    SDL_Surface* barsSurface = nullptr;
    IntRect barsFrame;
    int barsWidth = 0, barsHeight = 0;
    bool barsExposed = false; // the window system lost the window's picture
};

Device& Dev()
{
    static Device d;
    return d;
}

soft::Surface Frame()
{
    return {Dev().fb.get(), kScreenWidth, kScreenHeight};
}

// The software device's frame scaled straight into the window's framebuffer, where it has the
// frame's own layout (32-bit xRGB): no texture upload, no conversion. Only what changed since the
// frame the window shows is scaled and sent to the window system, and the bars around the frame
// stay as they were painted; a new surface, size, scaling or a lost picture sends it all again.
// False where the window's pixels are laid out otherwise: the renderer shows the frame then.
bool ShowInWindow()
{
    Device& d = Dev();
    SDL_Surface* surface = d.window ? SDL_GetWindowSurface(d.window) : nullptr;
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->pitch % 4 != 0 ||
        (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
         surface->format->format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    const WindowChoice& choice = GetWindowChoice();
    const IntRect shown = ShownRect(surface->w, surface->h, choice.wholeSteps);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    auto* pixels = static_cast<Argb*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    const bool bars = surface != d.barsSurface || surface->w != d.barsWidth || surface->h != d.barsHeight ||
                      shown != d.barsFrame || d.barsExposed;
    if (bars) {
        for (int y = 0; y < surface->h; ++y) {
            Argb* row = pixels + size_t(y) * size_t(pitch);
            if (y < shown.top || y >= shown.bottom) {
                std::fill(row, row + surface->w, 0xFF000000u);
            } else {
                std::fill(row, row + std::max(shown.left, 0), 0xFF000000u);
                std::fill(row + std::min(shown.right, surface->w), row + surface->w, 0xFF000000u);
            }
        }
    }
    d.sentRects.clear();
    if (shown.Width() > 0 && shown.Height() > 0) {
        if (bars || choice.smooth != d.damageSmooth) {
            d.scaler.Scale(d.fb.get(), kScreenWidth, kScreenHeight, pixels, pitch, shown, choice.smooth);
            d.damage.Take(d.fb.get(), kScreenWidth, kScreenHeight);
            d.damageSmooth = choice.smooth;
            d.sentRects.push_back({shown.left, shown.top, shown.Width(), shown.Height()});
        } else {
            for (const IntRect& part : d.damage.Find(d.fb.get(), kScreenWidth, kScreenHeight)) {
                const IntRect r = d.scaler.ScalePart(d.fb.get(), kScreenWidth, kScreenHeight, pixels, pitch,
                                                     shown, choice.smooth, part);
                if (r.Width() > 0 && r.Height() > 0)
                    d.sentRects.push_back({r.left, r.top, r.Width(), r.Height()});
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // A frame that changed nothing sends nothing.
    int sent = 0;
    if (bars)
        sent = SDL_UpdateWindowSurface(d.window);
    else if (!d.sentRects.empty())
        sent = SDL_UpdateWindowSurfaceRects(d.window, d.sentRects.data(), int(d.sentRects.size()));
    if (sent != 0) {
        d.barsSurface = nullptr;
        return true; // shown again, whole, next frame
    }
    d.barsSurface = surface;
    d.barsWidth = surface->w;
    d.barsHeight = surface->h;
    d.barsFrame = shown;
    d.barsExposed = false;
    return true;
}

// Shows the surface letterboxed in the window's drawable size as it is now (it follows resizes).
void ShowTarget()
{
    Device& d = Dev();
    if (d.software && !d.shownByRenderer && ShowInWindow()) return;
    if (d.software) {
        // Headless, the surface that shows the frame is made when a frame is first shown.
        if (!d.target && !MakeShownSurface()) return;
        SDL_UpdateTexture(d.target, nullptr, d.fb.get(), kScreenWidth * 4);
    }
    SDL_SetRenderTarget(d.renderer, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(d.renderer, &w, &h);
    const WindowChoice& choice = GetWindowChoice();
    const IntRect shown = ShownRect(w, h, choice.wholeSteps);
    SDL_SetTextureScaleMode(d.target, choice.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Only the bars around the frame are cleared: the frame covers the rest.
    if (shown.left > 0 || shown.top > 0 || shown.right < w || shown.bottom < h) {
        SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
        SDL_RenderClear(d.renderer);
    }
    if (shown.Width() > 0 && shown.Height() > 0) {
        const SDL_Rect dst{shown.left, shown.top, shown.Width(), shown.Height()};
        SDL_RenderCopy(d.renderer, d.target, nullptr, &dst);
    }
    SDL_RenderPresent(d.renderer);
}

bool Fail(const std::string& what)
{
    Dev().error = what + ": " + SDL_GetError();
    return false;
}

int SDLCALL WatchEvents(void* /*unused*/, SDL_Event* e)
{
    Device& d = Dev();
    if (!d.open) return 0;
    if (e->type == SDL_RENDER_DEVICE_RESET || e->type == SDL_RENDER_TARGETS_RESET) {
        d.state = DeviceState::NeedsReset;
    } else if (e->type == SDL_WINDOWEVENT && d.window && e->window.windowID == SDL_GetWindowID(d.window)) {
        // A hidden or minimised full-screen surface cannot be shown: frames are skipped until it
        // comes back, then it is reset as after a render reset.
        if (e->window.event == SDL_WINDOWEVENT_MINIMIZED || e->window.event == SDL_WINDOWEVENT_HIDDEN)
            d.state = DeviceState::Lost;
        else if ((e->window.event == SDL_WINDOWEVENT_RESTORED || e->window.event == SDL_WINDOWEVENT_SHOWN) &&
                 d.state == DeviceState::Lost)
            d.state = DeviceState::NeedsReset;
        if (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e->window.event == SDL_WINDOWEVENT_RESTORED || e->window.event == SDL_WINDOWEVENT_SHOWN)
            d.barsExposed = true;
    }
    return 0;
}

void DropDeviceTextures()
{
    Device& d = Dev();
    for (Texture::Impl* t : d.textures) {
        if (t->device) SDL_DestroyTexture(t->device);
        t->device = nullptr;
        t->dirty = true;
    }
}

bool MakeShownSurface()
{
    Device& d = Dev();
    // The frame's pixels are ARGB8888; a window of XRGB8888 (X11 at depth 24) lays them out alike.
    // Handed over in the window's own format, SDL's software renderer copies the frame row by row
    // instead of converting every pixel.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (d.software && !IsHeadless() && d.window &&
        SDL_GetWindowPixelFormat(d.window) == SDL_PIXELFORMAT_RGB888)
        format = SDL_PIXELFORMAT_RGB888;
    d.target = SDL_CreateTexture(d.renderer, format,
                                 d.software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET,
                                 kScreenWidth, kScreenHeight);
    if (!d.target) return Fail("could not create the 800 x 600 surface");
    SDL_SetTextureBlendMode(d.target, SDL_BLENDMODE_NONE);
    return true;
}

bool MakeTarget()
{
    Device& d = Dev();
    if (d.target) SDL_DestroyTexture(d.target);
    d.target = nullptr;
    if (!d.deferred && !MakeShownSurface()) return false;
    if (d.software) {
        d.log.Reset();
        d.fb.reset(static_cast<Argb*>(std::calloc(size_t(kScreenWidth) * kScreenHeight, sizeof(Argb))));
        if (!d.fb) return Fail("could not create the 800 x 600 surface");
        return true;
    }
    SDL_SetRenderTarget(d.renderer, d.target);
    SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
    SDL_RenderClear(d.renderer);
    return true;
}

bool UseTarget()
{
    Device& d = Dev();
    if (d.software) return true;
    if (SDL_GetRenderTarget(d.renderer) != d.target && SDL_SetRenderTarget(d.renderer, d.target) != 0)
        return Fail("could not draw on the surface");
    return true;
}

// Reads the target into `out` (alpha forced opaque: the shown screen has none).
bool ReadTarget(Image& out)
{
    Device& d = Dev();
    if (!UseTarget()) return false;
    out.width = kScreenWidth;
    out.height = kScreenHeight;
    if (d.software) {
        if (d.deferred) d.log.Settle(Frame());
        out.pixels.assign(d.fb.get(), d.fb.get() + size_t(kScreenWidth) * kScreenHeight);
        for (Argb& p : out.pixels) p |= 0xFF000000u;
        return true;
    }
    out.pixels.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
    if (SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(),
                             kScreenWidth * 4) != 0)
        return Fail("could not read the frame back");
    for (Argb& p : out.pixels) p |= 0xFF000000u;
    return true;
}

// Whether `renderer` draws through an OpenGL that the processor emulates (no GPU driver: a virtual
// machine, a remote desktop, a virtual display). Such an OpenGL shades every pixel of every quad
// through a general pipeline; the software device draws the same frame several times faster.
bool OnSoftwareOpenGl(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext())
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name) return false;
    for (const char* emulated : {"llvmpipe", "softpipe", "Software Rasterizer", "Basic Render Driver"})
        if (std::strstr(name, emulated)) return true;
    return false;
}

bool RecordOnly()
{
    return !Dev().open && Dev().recorder != nullptr;
}

} // namespace

namespace sdl {

SDL_Renderer* CurrentRenderer()
{
    return Dev().open ? Dev().renderer : nullptr;
}

void TextureCreated(Texture::Impl* impl)
{
    Dev().textures.insert(impl);
}

void SetRenderError(std::string text)
{
    Dev().error = std::move(text);
}

void TextureChanging(Texture::Impl* impl)
{
    Device& d = Dev();
    if (d.open && d.deferred && d.log.Uses(*impl)) d.log.Keep(*impl);
}

void TextureDestroyed(Texture::Impl* impl)
{
    Device& d = Dev();
    if (d.open && d.deferred && d.log.Uses(*impl)) d.log.Release(*impl);
    Dev().textures.erase(impl);
    if (impl->device) SDL_DestroyTexture(impl->device);
    impl->device = nullptr;
}

SDL_Texture* DeviceTexture(Texture::Impl& t)
{
    Device& d = Dev();
    if (!d.open) return nullptr;
    if (!t.device) {
        t.device = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width,
                                     t.height);
        if (!t.device) {
            Fail("could not create texture " + t.name);
            return nullptr;
        }
        SDL_SetTextureBlendMode(t.device, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.device, SDL_ScaleModeNearest);
        t.dirty = true;
    }
    if (t.dirty) {
        if (SDL_UpdateTexture(t.device, nullptr, t.pixels.data(), t.width * 4) != 0) {
            Fail("could not upload texture " + t.name);
            return nullptr;
        }
        t.dirty = false;
    }
    t.generation = d.generation;
    return t.device;
}

} // namespace sdl

bool OpenRenderDevice(const RenderSettings& settings)
{
    Device& d = Dev();
    d.error.clear();
    if (d.open) {
        d.error = "the render device is open already";
        return false;
    }
    if (!sdl::EnsureVideo()) return Fail("could not start the video system");
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headless =
        plat::IsHeadless() ||
        (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0));
    d.window = sdl::MainWindow();
    d.ownWindow = d.window == nullptr;
    if (d.ownWindow) {
        Uint32 flags = headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
        d.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    kScreenWidth, kScreenHeight, flags);
        if (!d.window) {
            return Fail("could not create a window");
        }
    }
    // The main window is made full screen or not as the player chose (Window.h).
    if (!headless && !settings.windowed && (d.ownWindow || GetWindowChoice().fullscreen))
        SDL_SetWindowFullscreen(d.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Frames follow the display's refresh unless SDL's own hint says not to.
    d.paced = !headless && SDL_GetHintBoolean(SDL_HINT_RENDER_VSYNC, SDL_TRUE);
    d.nextFrame = 0;
    bool emulated = false;
    if (!headless) {
        d.renderer = SDL_CreateRenderer(d.window, -1,
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                            (d.paced ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (d.renderer && OnSoftwareOpenGl(d.renderer)) {
            SDL_DestroyRenderer(d.renderer);
            d.renderer = nullptr;
            emulated = true;
        }
    }
    d.shownByRenderer = false;
    if (!d.renderer) {
        // The software renderer shows its frames through the window's own framebuffer (shared
        // memory on X11), not through a texture of yet another renderer, which SDL would otherwise
        // make on the software OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
        // A window system that gives SDL no framebuffer of its own (Wayland) has the software
        // device's frames shown by the emulated OpenGL instead, at the drawable's own pixels.
        if (!d.renderer && emulated) {
            d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED);
            d.shownByRenderer = d.renderer != nullptr;
        }
    }
    SDL_RendererInfo info{};
    d.software = d.shownByRenderer || !d.renderer || SDL_GetRendererInfo(d.renderer, &info) != 0 ||
                 (info.flags & SDL_RENDERER_SOFTWARE) ||
                 std::strcmp(info.name ? info.name : "", "software") == 0;
    d.vsync = d.paced && !d.software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // A window someone sees is drawn every frame; headless only what is read back.
    d.deferred = d.software && plat::IsHeadless() && d.deferAllowed;
    if (!d.renderer) {
        Fail("could not create a renderer");
        if (d.ownWindow) SDL_DestroyWindow(d.window);
        d.window = nullptr;
        return false;
    }
    d.open = true;
    ++d.generation;
    d.state = DeviceState::Ok;
    d.presented = false;
    d.captured = false;
    d.writtenSincePresent = true;
    if (!MakeTarget()) {
        std::string why = d.error;
        CloseRenderDevice();
        d.error = why;
        return false;
    }
    SDL_AddEventWatch(WatchEvents, nullptr);
    return true;
}

void CloseRenderDevice()
{
    Device& d = Dev();
    if (!d.open) return;
    SDL_DelEventWatch(WatchEvents, nullptr);
    d.log.Reset();
    DropDeviceTextures();
    if (d.target) SDL_DestroyTexture(d.target);
    d.target = nullptr;
    SDL_DestroyRenderer(d.renderer);
    d.renderer = nullptr;
    if (d.ownWindow) SDL_DestroyWindow(d.window);
    d.window = nullptr;
    d.ownWindow = false;
    d.open = false;
    d.barsSurface = nullptr;
    d.inFrame = false;
    d.inPass = false;
    d.state = DeviceState::Ok;
}

bool IsRenderDeviceOpen()
{
    return Dev().open;
}

const std::string& LastRenderError()
{
    return Dev().error;
}

bool ClearRect(const IntRect& rect, Argb colour)
{
    Device& d = Dev();
    if (d.recorder) d.recorder->OnClear(rect, colour);
    if (RecordOnly()) return true;
    if (!d.open) return false;
    if (!UseTarget()) return false;
    d.writtenSincePresent = true;
    if (d.deferred) {
        d.log.Fill(Frame(), rect, colour);
        return true;
    }
    if (d.software) {
        soft::Fill(Frame(), rect, colour);
        return true;
    }
    SDL_Rect r{rect.left, rect.top, rect.Width(), rect.Height()};
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.renderer, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF,
                           colour >> 24);
    if (SDL_RenderFillRect(d.renderer, &r) != 0) return Fail("could not clear");
    return true;
}

bool BeginScene()
{
    Device& d = Dev();
    if (d.inFrame) return false;
    if (RecordOnly()) return d.inFrame = true;
    if (!d.open || !UseTarget()) return false;
    d.inFrame = true;
    return true;
}

bool EndScene()
{
    Device& d = Dev();
    if (!d.inFrame || d.inPass) return false;
    d.inFrame = false;
    return true;
}

bool Present()
{
    Device& d = Dev();
    if (d.inFrame) return false;
    if (RecordOnly()) {
        d.recorder->OnPresent();
        if (d.presentHook) d.presentHook();
        FramePresented();
        return true;
    }
    if (!d.open || d.state != DeviceState::Ok) return false;
    if (d.recorder) d.recorder->OnPresent();
    d.presented = true;
    d.writtenSincePresent = false;
    d.captured = false;
    if (d.deferred)
        d.log.Presented(Frame());
    else
        ShowTarget();
    if (d.presentHook) d.presentHook();
    FramePresented();
    return true;
}

DeviceState TestDeviceState()
{
    return Dev().state;
}

bool ResetDevice()
{
    Device& d = Dev();
    if (d.state == DeviceState::Lost) return false;
    if (d.open) {
        DropDeviceTextures();
        ++d.generation;
        if (!MakeTarget()) return false;
        d.writtenSincePresent = true;
        d.captured = false;
    }
    d.state = DeviceState::Ok;
    return true;
}

void SetDeviceState(DeviceState state)
{
    Dev().state = state;
}

void SetPresentHook(std::function<void()> hook)
{
    Dev().presentHook = std::move(hook);
}

bool ReadFrame(Image& out)
{
    Device& d = Dev();
    if (!d.open || !d.presented) return false;
    if (d.captured) {
        out = d.frame;
        return true;
    }
    if (d.writtenSincePresent) return false;
    if (!ReadTarget(d.frame)) return false;
    d.captured = true;
    out = d.frame;
    return true;
}

void WaitForNextFrame()
{
    Device& d = Dev();
    if (!d.open || !d.paced || IsHeadless()) return;
    // A renderer in vertical sync has waited in its present; one that drew nothing has not.
    if (d.vsync && d.state == DeviceState::Ok) {
        d.nextFrame = 0;
        return;
    }
    const uint64_t second = SDL_GetPerformanceFrequency();
    int rate = 0;
    SDL_DisplayMode mode{};
    const int display = d.window ? SDL_GetWindowDisplayIndex(d.window) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0) rate = mode.refresh_rate;
    if (rate <= 0) rate = 60;
    const uint64_t period = second / static_cast<uint64_t>(rate);
    const uint64_t now = SDL_GetPerformanceCounter();
    // A frame that took longer than its time starts the count again instead of hurrying after it.
    if (d.nextFrame == 0 || now > d.nextFrame + period) d.nextFrame = now;
    d.nextFrame += period;
    if (d.nextFrame <= now) return;
    const uint64_t wait = (d.nextFrame - now) * 1000 / second;
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait));
}

bool ReadShownPicture(Image& out)
{
    Device& d = Dev();
    if (!d.open || !d.presented || !IsHeadless() || !d.window) return false;
    // Headless the renderer draws into the window's surface, which keeps the presented picture.
    if (d.deferred) d.log.Show(Frame());
    SDL_Surface* surface = SDL_GetWindowSurface(d.window);
    if (!surface) return Fail("could not read the window");
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return Fail("could not read the window");
    out.width = argb->w;
    out.height = argb->h;
    out.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * argb->w],
                    static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_FreeSurface(argb);
    for (Argb& p : out.pixels) p |= 0xFF000000u;
    return true;
}

bool SpriteBegin()
{
    Device& d = Dev();
    if (!d.inFrame || d.inPass) return false;
    d.inPass = true;
    d.transform = Transform2D::Identity();
    return true;
}

bool SpriteEnd()
{
    Device& d = Dev();
    if (!d.inPass) return false;
    d.inPass = false;
    d.transform = Transform2D::Identity();
    return true;
}

bool InSpritePass()
{
    return Dev().inPass;
}

void SpriteSetTransform(const Transform2D& transform)
{
    Dev().transform = transform;
}

Transform2D SpriteGetTransform()
{
    return Dev().transform;
}

bool SpriteDraw(const Texture& texture, const IntRect& source, Argb colour, Vec2 position)
{
    Device& d = Dev();
    if (!d.inPass || !texture) return false;
    if (d.recorder) d.recorder->OnDraw({texture.Name(), source, d.transform, position, colour});
    if (RecordOnly()) return true;
    Texture::Impl& t = *texture.GetImpl();
    IntRect src = source;
    if (src.left < 0) src.left = 0;
    if (src.top < 0) src.top = 0;
    if (src.right > t.width) src.right = t.width;
    if (src.bottom > t.height) src.bottom = t.height;
    if (src.Width() <= 0 || src.Height() <= 0) return true;
    d.writtenSincePresent = true;

    // The quad keeps the source's offset from the requested rectangle's corner when clipped.
    const float x0 = position.x + static_cast<float>(src.left - source.left);
    const float y0 = position.y + static_cast<float>(src.top - source.top);
    const float x1 = x0 + static_cast<float>(src.Width());
    const float y1 = y0 + static_cast<float>(src.Height());
    const Transform2D& m = d.transform;
    if (d.deferred) {
        d.log.Quad(Frame(), t, src, {x0, y0}, m, colour);
        // Pixels being written now are read as they are now.
        if (t.locked) d.log.Settle(Frame());
        return true;
    }
    if (d.software) {
        soft::DrawQuad(Frame(), t.pixels.data(), t.width, src, {x0, y0}, m, colour, sdl::TextureSpans(t));
        return true;
    }
    SDL_Texture* tex = sdl::DeviceTexture(t);
    if (!tex || !UseTarget()) return false;
    const Uint8 r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF, a = colour >> 24;

    const float u0 = static_cast<float>(src.left) / static_cast<float>(t.width);
    const float v0 = static_cast<float>(src.top) / static_cast<float>(t.height);
    const float u1 = static_cast<float>(src.right) / static_cast<float>(t.width);
    const float v1 = static_cast<float>(src.bottom) / static_cast<float>(t.height);
    const SDL_Color c{r, g, b, a};
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const Vec2 corners[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x0, y1}), m.Apply({x1, y1})};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{corners[i].x, corners[i].y}, c, {uv[i][0], uv[i][1]}};
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    if (SDL_RenderGeometry(d.renderer, tex, v, 4, indices, 6) != 0) return Fail("could not draw " + t.name);
    return true;
}

void SetDeferredDrawing(bool on)
{
    Dev().deferAllowed = on;
}

void SetDrawRecorder(DrawRecorder* recorder)
{
    Dev().recorder = recorder;
}

} // namespace plat
