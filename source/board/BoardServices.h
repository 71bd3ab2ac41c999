#pragma once
// What the board and the in-game state ask of the engine beyond the toolkit's backend (input,
// clock, sounds, text and pictures come through C_UiBackend): music and the sound effects they
// load (C_GameAudio), the loading frame, the view's clear, the joystick and a change of game state.
// The game uses the engine's own; tests install theirs.
#include "engine/GameAudio.h"
#include "engine/Installable.h"

#include <cstdint>

class C_BoardServices : public C_GameAudio, public C_Installable<C_BoardServices>
{
public:
    virtual ~C_BoardServices() = default;

    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    // The view's clear before every frame: on, with an ARGB colour.
    virtual void SetClear(bool enabled, uint32_t colour) = 0;
    virtual void SetJoystickEnabled(bool enabled) = 0;
    virtual void RequestState(int id) = 0;
    // How many times as fast as real time the game's clock runs from the next frame on (1: the
    // normal pace).
    virtual void SetClockSpeed(int factor) = 0;

    // The engine's own.
    static C_BoardServices& Engine();
};
