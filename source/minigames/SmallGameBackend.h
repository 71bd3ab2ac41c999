#pragma once
// What the mini-games need of the rest of the engine, behind one small interface: the game clock
// and the counter the games seed the random generator from, the controller, the audio
// (C_GameAudio), template sprites, the font drawer and the loading frame.
//
// The game installs nothing: the engine backend (SmallGameEngineBackend.cpp) forwards to the real
// singletons. Tests install their own to fix the clock and the seed, script the input, record the
// sounds and music and keep every draw as plain values.
#include "engine/GameAudio.h"
#include "engine/Installable.h"

#include <cstdint>
#include <memory>
#include <string>

class C_PadLayout;

// A sprite animated from a named template; draws add the template's own offset.
class C_SmallGameSprite
{
public:
    virtual ~C_SmallGameSprite() = default;
    // Nothing for an index past the template's animations.
    virtual void SetAnimation(unsigned animation) = 0;
    virtual unsigned GetAnimation() const = 0;
    // One animation step on the game clock, once per frame.
    virtual void Advance() = 0;
    virtual void Draw(double x, double y) = 0;
    // Scaled about its top-left corner, rotated by `angle` radians about (centreX, centreY),
    // modulated by the ARGB colour.
    virtual void DrawEx(double x, double y, double centreX, double centreY, double angle, double scaleX,
                        double scaleY, uint32_t colour) = 0;
    // The size of one frame of the sprite's picture.
    virtual int GetFrameWidth() const = 0;
    virtual int GetFrameHeight() const = 0;
};

class C_SmallGameBackend : public C_GameAudio, public C_Installable<C_SmallGameBackend>
{
public:
    virtual ~C_SmallGameBackend() = default;

    // Seconds of game time (stands still while the game is paused).
    virtual double GetGameSeconds() = 0;
    // The timer's counter reading of its last update; the games seed from its low 32 bits.
    virtual int64_t GetLastCounter() = 0;

    // Input state codes: 0 held, 1 up, 2 released this frame, 3 pressed this frame.
    virtual int GetKeyState(int scanCode) = 0;
    virtual int GetMouseButtonState(int button) = 0;
    virtual int GetMouseX() = 0;
    virtual int GetMouseY() = 0;
    // Replaces this frame's mouse position.
    virtual void SetMousePosition(int x, int y) = 0;
    // What the game controllers' buttons do in the next frame (C_Controller::UsePadLayout).
    virtual void UsePadLayout(const C_PadLayout& /*layout*/) {}

    // Throws Error when there is no template `key`.
    virtual std::unique_ptr<C_SmallGameSprite> MakeSprite(const std::string& key) = 0;

    // Text in the default font. A text box wraps, takes the "~" codes and reveals its characters from
    // `startTime` at `secondsPerCharacter` (a negative start shows it all at once); true once the
    // whole text is shown.
    virtual void DrawString(double x, double y, const std::string& text, uint32_t colour) = 0;
    virtual bool DrawTextBox(double x, double y, double width, double height, const std::string& text,
                             uint32_t colour, float startTime, float secondsPerCharacter) = 0;

    // One loading frame while a game loads, and its end.
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;

    // The engine's own (SmallGameEngineBackend.cpp): one instance for the run.
    static C_SmallGameBackend& Engine();
};
