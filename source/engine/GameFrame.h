#pragma once
// What the engine and the screens reach of the application object without knowing the game it
// composes: the typed-text buffer and the escape flag that the window procedure fills, and the
// audio manager the application object made. C_Game derives from it and registers itself.
#include <cstdint>

class C_AudioManager;

class C_GameFrame
{
public:
    // The application object; null when none exists.
    static C_GameFrame* GetInstance();

    C_AudioManager* p_AudioManager = nullptr;
    uint8_t escapeFlag = 0;
    char typedText[8] = {};

protected:
    C_GameFrame() = default;
    ~C_GameFrame() = default;
    C_GameFrame(const C_GameFrame&) = delete;
    C_GameFrame& operator=(const C_GameFrame&) = delete;
    // The application object registers itself once it is the one instance, and null as it goes.
    static void SetInstance(C_GameFrame* frame);
};
