#pragma once
// What the menu screens need of the engine beyond the toolkit's backend (input, sounds, clock,
// text and pictures come through C_UiBackend): state requests, the loading frame, music
// (C_GameAudio), the console and the view switches, the typed-text buffer, the text field's focus
// and whether a template exists.
//
// The game installs nothing: the engine host (MenuEngineHost.cpp) forwards to the real
// singletons. Tests install their own to record every call.
#include "engine/GameAudio.h"
#include "engine/Installable.h"

#include <string>

class C_MenuHost : public C_GameAudio, public C_Installable<C_MenuHost>
{
public:
    virtual ~C_MenuHost() = default;

    // Asks the state machine for state `id` (carried out after this frame's update).
    virtual void RequestState(int id) = 0;
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    // The developer console's switch that keeps frames from being drawn.
    virtual void SetConsoleNoRender(bool on) = 0;
    virtual void ConsoleLine(const std::string& text) = 0;
    virtual void SetViewClearEnabled(bool on) = 0;
    // Lets the input method's windows show over the full-screen surface; returns the device's
    // result code (0 for success).
    virtual int SetDialogBoxMode(bool on) = 0;

    // The text typed since it was last taken (CP950, at most 4 bytes, or one control character 8
    // or 9); the buffer is empty afterwards.
    virtual std::string TakeTypedText() = 0;
    virtual void ClearTypedText() = 0;
    // Whether a text field has the focus: while one has, a tab moves between the fields and does
    // not toggle the developer console.
    virtual void SetTextFieldFocus(bool focused) = 0;

    virtual bool HasTemplate(const std::string& key) = 0;

    // The engine's own (MenuEngineHost.cpp).
    static C_MenuHost& Engine();
};
