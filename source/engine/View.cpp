#include "engine/View.h"

#include "engine/Console.h"
#include "engine/Error.h"
#include "engine/Font.h"
#include "engine/Model.h"
#include "engine/Sprite.h"
#include "platform/Render.h"
#include "platform/ResultName.h"
#include "platform/Window.h"
#include "platform/Words.h"

namespace {
C_View* g_view = nullptr;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
} // namespace

C_View* C_View::GetInstance()
{
    return g_view;
}

C_View::C_View()
{
    if (g_view) throw Error("C_View created twice");
    g_view = this;
    try {
        // The launcher's settings are fixed: full screen, 800 x 600 in the desktop's format, one
        // buffer, no multisampling, presented at once, no depth buffer. It never cancels.
        windowedFlag = 0;
        resolutionWidth = kScreenWidth;
        resolutionHeight = kScreenHeight;
        depthFlag = 0;
        InitWindow();
        loadingFlag = 1;
        p_LoadingSprite = std::make_unique<C_Sprite>("loadinganimation-12-2-6.tga", 0);
        Render();
    } catch (...) {
        p_LoadingSprite.reset();
        plat::CloseRenderDevice();
        if (ownsWindow) plat::DestroyMainWindow();
        g_view = nullptr;
        throw;
    }
}

C_View::~C_View()
{
    g_view = nullptr;
    p_LoadingSprite.reset();
    plat::CloseRenderDevice();
    if (ownsWindow) plat::DestroyMainWindow();
}

void C_View::InitWindow()
{
    if (!plat::HasMainWindow()) {
        if (!plat::CreateMainWindow(windowTitle, resolutionWidth, resolutionHeight)) {
            throw Error("InitWindow(): Window not properly created: " + plat::MainWindowError() + ".",
                        __FILE__, __LINE__)
                .Saying(
                    plat::MainWindowFoundNoDisplay()
                        ? plat::PlayerWord("No display was found: the game needs a graphical desktop (X11 or "
                                           "Wayland).\nStart it from your desktop, or set DISPLAY or "
                                           "WAYLAND_DISPLAY to the display to play on.")
                        : plat::PlayerWord("The game's window could not be opened.\nStart the game again; "
                                           "if it fails again, try it with --window."));
        }
        ownsWindow = true;
    }
    plat::RenderSettings settings;
    settings.windowed = windowedFlag != 0;
    settings.title = windowTitle;
    if (!plat::OpenRenderDevice(settings)) {
        ReportFailureReason(plat::LastRenderError());
        throw Error("Init3D(): Could not create Device (no D3DDEVTYPE_HAL support?)", __FILE__, __LINE__,
                    plat::kResultFail);
    }
    InitDevice();
}

void C_View::InitDevice()
{
    // The device objects of the console fonts are restored here (after creation and every reset).
    C_Font::RestoreAllDeviceFonts();
    // The sprite batch of the platform layer lives as long as the device.
}

void C_View::ResetDevice()
{
    // The console fonts release their device objects before the reset.
    C_Font::ReleaseAllDeviceFonts();
    if (!plat::ResetDevice())
        throw Error("C_View::Render(): Could not reset device", __FILE__, __LINE__, plat::kResultDeviceLost);
    InitDevice();
}

void C_View::ShowLoading()
{
    loadingFlag = 1;
    if (p_LoadingSprite) p_LoadingSprite->NextFrame();
    Render();
}

void C_View::Render()
{
    if (clearEnabled) {
        const plat::IntRect rect{clearRect[0], clearRect[1], clearRect[2], clearRect[3]};
        if (!plat::ClearRect(rect, clearColor))
            throw Error("C_View::Render(): Could not clear backbuffer", __FILE__, __LINE__,
                        plat::kResultInvalidCall);
    }

    // The console's no-render switch ends the frame here while no loading frame is shown and the
    // console is closed.
    C_Console* console = C_Console::GetInstance();
    if (!loadingFlag && console && console->NoRender() && !console->IsOpen()) return;

    switch (plat::TestDeviceState()) {
    case plat::DeviceState::Lost:
        return; // a later frame tries again
    case plat::DeviceState::NeedsReset:
        ResetDevice();
        break;
    case plat::DeviceState::Ok:
        break;
    }

    if (!plat::BeginScene())
        throw Error("Init3D(): Could not begin scene", __FILE__, __LINE__, plat::kResultInvalidCall);
    if (!plat::SpriteBegin())
        throw Error("Init3D(): Could not begin sprite scene", __FILE__, __LINE__, plat::kResultInvalidCall);

    if (loadingFlag) {
        const C_Vector2 at{kLoadingX, kLoadingY};
        const C_Vector2 centre{0, 0};
        const C_Vector2 scale{1, 1};
        const double angle = 0;
        p_LoadingSprite->Render(&at, &centre, &angle, &scale, 0xFFFFFFFF);
    } else {
        // The current state and the frame-rate text (the model), then the console.
        if (!console || !console->NoRender())
            if (C_Model* model = C_Model::GetInstance()) model->Draw();
        if (overlay) overlay();
        if (console) console->Render();
    }

    if (!plat::SpriteEnd())
        throw Error("Init3D(): Could not end sprite scene", __FILE__, __LINE__, plat::kResultInvalidCall);
    if (!plat::EndScene())
        throw Error("C_View::Render(): Could not end scene", __FILE__, __LINE__, plat::kResultInvalidCall);

    if (!plat::Present()) {
        if (plat::TestDeviceState() == plat::DeviceState::NeedsReset) ResetDevice();
        // A device still lost is left for the next frame.
    }
}
