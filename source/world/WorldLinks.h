#pragma once
// What the world asks of the parts of the game around it: the in-game state, the board, the main
// panel, and the managers the settings file adjusts. Each is installed by the area that builds it;
// while one is missing, the world carries on without it (as when that part does not exist yet).

class C_ScenarioLink
{
public:
    virtual ~C_ScenarioLink() = default;
    // Switches the in-game state's sub-mode (1 the stage, 4-7 the pop-up screens).
    virtual void SetMode(int mode, int argument) = 0;
    virtual int GetMode() const = 0;
};

class C_BoardLink
{
public:
    virtual ~C_BoardLink() = default;
    virtual int GetPlayerRestTurns(int slot) = 0;
    // Decides what a usable card does; true when the member then uses it on the target.
    virtual bool UseItemCard(int item, int currentSlot, int targetSlot, int argument) = 0;
    virtual void SetPlayerClothes(int slot, int look) = 0;
    // Shows the world's composed message in the board's dialogue box and empties it.
    virtual void ShowPendingMessage() = 0;
};

class C_PanelLink
{
public:
    virtual ~C_PanelLink() = default;
    virtual void SetPlayer(int slot) = 0;
};

// What the settings file sets up: audio volumes 0-100, seconds per character of text, the board's
// walk factor.
class C_SettingsLink
{
public:
    virtual ~C_SettingsLink() = default;
    virtual void SetMusicVolume(int volume) = 0;
    virtual void SetSoundVolume(int volume) = 0;
    virtual void SetTextSpeed(float secondsPerCharacter) = 0;
    virtual void SetWalkSpeedFactor(float factor) = 0;
};
