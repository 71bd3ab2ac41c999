#pragma once
// What the engine and the screens reach of the application object without knowing the game it
// composes: the typed-text buffer and the escape flag that the window procedure fills, and the
// audio manager the application object made. C_Game derives from it and installs itself
// (Get is null while there is none).
#include "engine/Installable.h"

#include <cstdint>

class C_AudioManager;

class C_GameFrame : public C_Installable<C_GameFrame>
{
public:
    C_AudioManager* p_AudioManager = nullptr;
    uint8_t escapeFlag = 0;
    char typedText[8] = {};

protected:
    C_GameFrame() = default;
    ~C_GameFrame() = default;
    C_GameFrame(const C_GameFrame&) = delete;
    C_GameFrame& operator=(const C_GameFrame&) = delete;
};
