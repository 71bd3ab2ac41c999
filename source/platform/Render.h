#pragma once
// Drawing on the screen: the device (one 800 x 600 surface), textures, the alpha-blended sprite
// batch, and reading the presented frame back.
//
// Everything here runs on the one thread of the message loop. Colours are 32-bit ARGB
// (0xAARRGGBB); positions and sizes are pixels of the 800 x 600 screen, x to the right, y down.
//
// Headless (the platform's headless switch, tests): the same code draws with the software
// renderer into an off-screen 800 x 600 surface; frames can be read back exactly as shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

using Argb = uint32_t;

// The fixed logical screen. A real window shows it full-screen, scaled and letterboxed.
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;

// A rectangle in pixels: left and top inside, right and bottom just outside.
struct IntRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const IntRect&) const = default;
};

struct Vec2
{
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

// A 2D affine transform applied to row vectors (built by engine/Transform2D.h):
//   x' = x * m11 + y * m21 + dx,   y' = x * m12 + y * m22 + dy.
struct Transform2D
{
    float m11 = 1, m12 = 0;
    float m21 = 0, m22 = 1;
    float dx = 0, dy = 0;

    static Transform2D Identity() { return {}; }
    // Where the transform takes point `p`.
    Vec2 Apply(Vec2 p) const { return {p.x * m11 + p.y * m21 + dx, p.x * m12 + p.y * m22 + dy}; }
    bool operator==(const Transform2D&) const = default;
};

// A decoded picture: `width` x `height` ARGB pixels, row by row from the top, no padding.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<Argb> pixels;
};

// Where the 800 x 600 screen is shown in a window drawable of width x height pixels: as large as
// fits with its own proportions, centred, the rest black. The mouse's movement in the window is
// scaled back through the same rectangle. Empty for an empty drawable.
IntRect LetterboxRect(int width, int height);
// Where the screen is shown in a drawable of width x height pixels: LetterboxRect, or with
// `wholeSteps` the largest whole-number multiple of 800 x 600 that fits, centred (LetterboxRect
// where not even one fits).
IntRect ShownRect(int width, int height, bool wholeSteps);
// A window as the pointer sees it: its size in its own coordinates (those of its mouse events)
// and in the pixels it is drawn at, which a desktop that scales windows (HiDPI) makes more. The
// screen is shown at ShownRect of the pixels; a window point is scaled to them first.
struct WindowView
{
    int width = 0, height = 0;
    int pixelWidth = 0, pixelHeight = 0;
    bool wholeSteps = false;
};
// The point of the screen under window point (x, y): beyond 0..799 x 0..599 on a bar, held
// within -1e6..1e6. False (nothing set) for an empty window or picture.
bool ScreenPointInWindow(const WindowView& view, int x, int y, int& screenX, int& screenY);
// The first window point whose point of the screen is (screenX, screenY) or past it, held to the
// window. False (nothing set) for an empty window or picture.
bool WindowPointOfScreen(const WindowView& view, int screenX, int screenY, int& x, int& y);

// ---- device -------------------------------------------------------------------------------

enum class DeviceState
{
    Ok,         // drawing works
    Lost,       // the surface is gone for now: skip frames and test again later
    NeedsReset, // the surface can come back: call ResetDevice, then draw
};

struct RenderSettings
{
    bool windowed = false; // false: full-screen desktop, the 800 x 600 surface letterboxed in it
    std::string title = "Quorvane";
};

// Opens the device on the program's main window (or on a window of its own when none exists).
// Returns false with LastRenderError() set on failure. Pairs with CloseRenderDevice. Headless:
// always the software renderer. Opening twice is refused (false).
bool OpenRenderDevice(const RenderSettings& settings = {});
// Releases the device. Textures stay valid and are uploaded again by the next device.
void CloseRenderDevice();
bool IsRenderDeviceOpen();
// Text of the last failure of this module (for Error reports), empty when none.
const std::string& LastRenderError();

// Fills `rect` of the back buffer with `colour` (no blending). False without a device.
bool ClearRect(const IntRect& rect, Argb colour);
// Bracket the drawing of one frame; pairs. False without a device or out of order.
bool BeginScene();
bool EndScene();
// Shows the back buffer and keeps it for ReadFrame. False when the device is not Ok. Calls the
// present hook after a successful present. Only a real window's renderer with vertical sync waits
// here (for the display's refresh); headless it never waits.
bool Present();
// The loop's side, after each frame: in a real window, waits for the display's next refresh
// (the renderer's vertical sync where it has one, else the time of the next frame at the
// display's rate, 60 Hz when unknown), so that no frame is drawn that the display cannot show.
// SDL's hint SDL_RENDER_VSYNC set to 0 turns both off (benchmarks). Headless: returns at once.
void WaitForNextFrame();

// The device's state, as the windowing system reported it (render-reset events) or as a test set.
DeviceState TestDeviceState();
// Brings a NeedsReset device back to Ok (textures are re-uploaded on their next draw). False
// while Lost.
bool ResetDevice();

// Called after every successful Present (qvplay's screenshots). Empty function: none.
void SetPresentHook(std::function<void()> hook);

// The last presented frame, 800 x 600 ARGB, opaque. Read it from the present hook, or after
// Present and before the next frame's first clear or draw (then it is read from the surface);
// false when no presented frame is available.
bool ReadFrame(Image& out);
// Tests: what the main window shows after the last Present, at the window's drawable size (the
// letterboxed screen and its black bars). Headless only; false without one.
bool ReadShownPicture(Image& out);
// Writes `image` as a PNG file (8-bit RGBA). False with LastRenderError() set on failure.
bool WritePng(const std::string& path, const Image& image);

// ---- textures -----------------------------------------------------------------------------

// A picture the sprite batch can draw. Move-only RAII handle; destroying it releases the
// picture on the device. Creation needs no open device: the pixels are uploaded when first drawn
// and again after a device reset. `name` is what the recorder reports (the picture's file name).
class Texture
{
public:
    Texture();
    ~Texture();
    Texture(Texture&&) noexcept;
    Texture& operator=(Texture&&) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // From decoded pixels (any size from 1 x 1). An empty image gives an empty handle. An image
    // passed as an rvalue gives its pixels to the texture instead of having them copied.
    static Texture FromImage(Image image, std::string name);
    // width x height of transparent black (0x00000000), for filling through Lock.
    static Texture Blank(int width, int height, std::string name);

    explicit operator bool() const { return p_Impl != nullptr; }
    int Width() const;
    int Height() const;
    const std::string& Name() const;

    // Gives the ARGB pixels: `pitchBytes` between rows (at least width * 4). Pairs with Unlock,
    // which makes the change visible from the next draw. False on an empty handle or when locked.
    bool Lock(Argb** pixels, int* pitchBytes);
    void Unlock();

    struct Impl;
    Impl* GetImpl() const { return p_Impl.get(); }

private:
    explicit Texture(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> p_Impl;
};

// ---- sprite batch -------------------------------------------------------------------------

// One alpha-blended pass: draws between SpriteBegin and SpriteEnd appear strictly in call order,
// each blended over what is below (source alpha times the modulated colour). Begin and End pair,
// inside BeginScene/EndScene. The transform is reset to the identity by SpriteBegin.
bool SpriteBegin();
bool SpriteEnd();
bool InSpritePass();
void SpriteSetTransform(const Transform2D& transform);
Transform2D SpriteGetTransform();
// Draws `source` of `texture` (clipped to the texture) with its top-left corner at `position`,
// moved through the current transform; each texel is multiplied by `colour` (0xFFFFFFFF leaves
// it unchanged, a lower alpha fades it). No filtering: texels are sampled nearest.
// False outside a pass or for an empty texture.
bool SpriteDraw(const Texture& texture, const IntRect& source, Argb colour, Vec2 position = {});

} // namespace plat
