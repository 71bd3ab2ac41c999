#pragma once
// What the in-game screens need of the engine beyond the menu host: the live audio volumes, the
// text speed of the font drawer, the board's walk-speed setting and fixed-roll turns, and the
// town mini-map. The game installs nothing (InGameEngineHost.cpp forwards to the real parts);
// tests install their own.
#include "engine/Installable.h"
#include "world/WorldLinks.h"

class C_InGameHost : public C_Installable<C_InGameHost>
{
public:
    virtual ~C_InGameHost() = default;

    virtual int GetMusicVolume() = 0;
    virtual int GetSoundVolume() = 0;
    virtual void SetMusicVolume(int volume) = 0;
    virtual void SetSoundVolume(int volume) = 0;
    // Levels 1-10 of the font drawer's reveal speed.
    virtual int GetTextSpeedLevel() = 0;
    virtual void SetTextSpeedLevel(int level) = 0;
    // Levels 1-10 of the board's walk speed.
    virtual int GetWalkSpeedSetting() = 0;
    virtual void SetWalkSpeedSetting(int level) = 0;
    // Turns of a fixed roll left to the pawn of `slot`.
    virtual int GetFixedRollTurns(int slot) = 0;
    virtual void OpenMiniMap() = 0;
    virtual void CloseMiniMap() = 0;
    // Keeps VALUES (the world's kept settings as the adjust page or a save changed them) in the
    // settings file of the player's folder; false when it cannot be written. Hosts that stand in
    // for the engine keep nothing.
    virtual bool KeepSettings(const S_KeptSettings& /*values*/) { return true; }

    // The engine's own (InGameEngineHost.cpp).
    static C_InGameHost& Engine();
};
