#pragma once
// What the toolkit's widgets need of the rest of the engine, behind one small interface: the
// controller (mouse, buttons, keys), the audio (menu sounds, C_GameAudio), the game clock, the font
// drawer, and pictures (plain frame-grid sprites and template sprites).
//
// The game installs nothing: the engine backend (UiEngineBackend.cpp) forwards to the real
// singletons. Tests install their own backend to script input, freeze or move the clock and record
// every draw as plain values.
#include "engine/GameAudio.h"
#include "engine/Installable.h"

#include <cstdint>
#include <memory>
#include <string>

class C_GameObject2D;
class C_HitMap;
class C_PadLayout;

// A picture whose file name gives its frame grid; one frame shown at a time.
class C_UiPicture
{
public:
    virtual ~C_UiPicture() = default;
    virtual int GetFrameWidth() const = 0;
    virtual int GetFrameHeight() const = 0;
    virtual void SetFrame(int frame) = 0;
    // Draws the current frame with its top-left corner at (x, y), scaled about that corner,
    // modulated by the ARGB colour.
    virtual void Render(double x, double y, double scaleX, double scaleY, uint32_t colour) = 0;
};

// A sprite animated from a named template; draws add the template's own offset.
class C_UiTemplateSprite
{
public:
    virtual ~C_UiTemplateSprite() = default;
    virtual void SetAnimation(unsigned animation) = 0;
    virtual void Advance() = 0;
    virtual void Draw(double x, double y) = 0;
    virtual void DrawEx(double x, double y, double scaleX, double scaleY, uint32_t colour) = 0;
};

class C_UiBackend : public C_GameAudio, public C_Installable<C_UiBackend>
{
public:
    virtual ~C_UiBackend() = default;

    // Input state codes: 0 held, 1 up, 2 released this frame, 3 pressed this frame.
    virtual int GetMouseX() = 0;
    virtual int GetMouseY() = 0;
    virtual int GetMouseButtonState(int button) = 0;
    virtual int GetKeyState(int scanCode) = 0;
    virtual bool IsMouseOver(const C_GameObject2D& object) = 0;
    // What the game controllers' buttons do in the next frame (C_Controller::UsePadLayout): a
    // screen that needs its own layout claims it in every frame it needs it.
    virtual void UsePadLayout(const C_PadLayout& /*layout*/) {}
    // A place the controller's d-pad may move the pointer to (C_Controller::OfferPadTarget): a
    // button or a hit region, offered in every frame it answers the pointer.
    virtual void OfferPadTarget(double /*x*/, double /*y*/, double /*width*/, double /*height*/) {}
    // C_Controller::PointerRestsUnderPad: a controller is in use and has not moved the pointer.
    virtual bool PointerRestsUnderPad() { return false; }
    // This frame's turn of the mouse wheel, in steps of 120 a notch (positive away from the user).
    virtual int GetMouseWheel() { return 0; }
    // Whether a game controller's button was pressed after the last key or mouse button.
    virtual bool IsPadInUse() { return false; }

    // Seconds of game time (stands still while the game is paused).
    virtual double GetGameSeconds() = 0;

    // Height 0 is the default font. DrawTextBox returns true once the whole text is shown; a
    // negative start time shows it all at once.
    virtual void DrawString(double x, double y, int height, const std::string& text, uint32_t colour) = 0;
    virtual bool DrawTextBox(double x, double y, double width, double height, int fontHeight,
                             const std::string& text, uint32_t colour, float startTime) = 0;

    virtual std::unique_ptr<C_UiPicture> MakePicture(const std::string& path) = 0;
    // A key that no template has is a fatal error: screens whose keys come from data files ask
    // HasTemplate first.
    virtual std::unique_ptr<C_UiTemplateSprite> MakeTemplateSprite(const std::string& key) = 0;
    virtual bool HasTemplate(const std::string& key) = 0;

    // The engine's own (UiEngineBackend.cpp): one instance for the run.
    static C_UiBackend& Engine();
};

// The game time of this moment, in the single precision the widgets' clocks keep; asked when a
// motion or effect starts, not only at the frame's update.
inline float GameSecondsNow()
{
    return static_cast<float>(C_UiBackend::Get().GetGameSeconds());
}

// Offers the controller's d-pad (C_UiBackend::OfferPadTarget) a point inside each region of `map`,
// its top-left corner standing at (left, top) on the screen; a screen calls it in each frame its
// regions answer the pointer.
void OfferPadTargets(const C_HitMap& map, double left, double top);
