#pragma once
// What the world asks of the parts of the game around it: the in-game state, the scenario stage,
// the board, the main panel, the managers the settings file adjusts, the audio (C_GameAudio) and
// the state machine. Each is installed by the area that builds it; while one is missing, the world
// carries on without it (as when that part does not exist yet, or, for the stage, outside the
// in-game state's script mode).
#include <cstdint>
#include <string>
#include <vector>

class C_PortraitDoll;

class C_ScenarioLink
{
public:
    virtual ~C_ScenarioLink() = default;
    // Switches the in-game state's sub-mode (1 the stage, 4-7 the pop-up screens). Mode 6 (the
    // character pick) takes its three candidate slots from the world's pickSlots.
    virtual void SetMode(int mode, int argument) = 0;
    virtual int GetMode() const = 0;
    // Switches to the mini-game mode and starts game 1-6.
    virtual void StartMiniGame(int game) = 0;
};

// The scenario stage as the script interpreter drives it. It exists only while the in-game state
// shows scripts; with none installed, every operation does nothing and the stage counts as ready.
// Every command operation does nothing while the stage is not ready; one that takes time clears
// the ready flag, and the stage's own update sets it again when the effect has played out.
class C_StageLink
{
public:
    virtual ~C_StageLink() = default;

    // Tells the player that something the game keeps for them was not written (the photo album), as
    // a failed save is told: the refusal sound and a message box of TEXT; the stage is not ready
    // until the box is closed.
    virtual void TellNotWritten(const std::string& text) { (void)text; }

    // ---- queries ----
    virtual bool IsReady() const = 0;
    // The last sub-screen's or scene step's result, -1 for none.
    virtual int GetResult() const = 0;
    // The dialogue box's chosen option, 1-based.
    virtual int GetChoice() const = 0;
    // The roulette's picked place + 1; 0 without a roulette.
    virtual int GetRouletteResult() const = 0;
    // A copy of the results board's summary (empty when not ready or without a results board).
    virtual std::string GetResultsText() const = 0;
    virtual void SetPartnerChoice(int slot, int n) = 0;
    virtual int GetPartnerChoice(int slot) const = 0;

    // ---- command operations (text is CP950; times in milliseconds unless said) ----
    virtual void SetBackgroundTint(int red, int green, int blue, int alpha) = 0;
    virtual void Fade(int red, int green, int blue, int targetAlpha, int milliseconds) = 0;
    // The picture operations answer the key of a picture that no template has (nothing is drawn
    // in its place), else an empty text.
    virtual std::string ShowBackground(int n) = 0;
    virtual void HideBackground() = 0;
    virtual void ShowPatternBackground(bool on) = 0;
    virtual void Shake(int strength) = 0;
    virtual std::string ShowEventPicture(int n, bool on) = 0;
    virtual std::string ShowEndingPicture(int n, bool on) = 0;
    virtual std::string FadeEndingPicture(int n, bool in) = 0;
    virtual void ShowCaption(float x, float y, int milliseconds, const std::string& text) = 0;
    // `seconds`: how long the line stays once typed out. `read`: the player has read this line of
    // the script before (fast-forward may pass over it).
    virtual void Say(int face, const std::string& speaker, const std::string& text, float seconds,
                     bool read) = 0;
    // The n options are the lines of `text` ("~l;" between them).
    virtual void AskChoice(int n, const std::string& text) = 0;
    virtual void SetDialogInputLocked(bool on) = 0;
    virtual void ShowPortrait(int id, int animation, int motion, int spot) = 0;
    virtual void HidePortrait(int id, int motion) = 0;
    virtual void MovePortrait(int id, int spot) = 0;
    virtual void SetPortraitAnimation(int id, int animation) = 0;

    // ---- sub-screens and scene steps ----
    virtual void OpenRoulette() = 0;
    virtual void OpenBonus() = 0;
    virtual void OpenResultsVariant0() = 0;
    virtual void OpenResultsVariant1() = 0;
    virtual void OpenResultsVariant2() = 0;
    virtual void OpenGift(int characterId) = 0;
    virtual void OpenShop() = 0;
    virtual void OpenPartnerChoice() = 0;
    virtual void OpenProfile() = 0;
    virtual void OpenHairstyle() = 0;
    virtual void NextChoiceScene() = 0;
    virtual void NextEndingScene() = 0;
};

class C_BoardLink
{
public:
    virtual ~C_BoardLink() = default;
    // The number of players of the play-through (2-4).
    virtual int GetPlayerCount() = 0;
    virtual int GetPlayerRestTurns(int slot) = 0;
    // Decides what a usable card does; true when the member then uses it on the target.
    virtual bool UseItemCard(int item, int currentSlot, int targetSlot, int argument) = 0;
    virtual void SetPlayerClothes(int slot, int look) = 0;
    // Shows the world's composed message in the board's dialogue box and empties it.
    virtual void ShowPendingMessage() = 0;
    virtual void SetPlayerRestTurns(int slot, int turns) = 0;
    // Puts the slot's pawn back on cell (60, 40).
    virtual void ResetPlayerPosition(int slot) = 0;
    // The board's part of a save, 5n + 6 words for n players: the word count, n, the current
    // player, the destination's row and column, the last roulette place, then for each player its
    // row, column, no-item turns, rest turns and fixed-roll turns.
    virtual std::vector<int32_t> BuildSaveRecord() = 0;
    // Rebuilds the board from such a record (checked by the loader, by the one rule of
    // world/BoardRecord.h) and resumes play.
    virtual void RestoreFromSave(const std::vector<int32_t>& record) = 0;

    // ---- what the stage's screens ask of the board ----
    virtual void SetDestination(int row, int column) = 0;
    // The place the stage roulette chose last (saved with the board).
    virtual void SetLastRoulettePlace(int place) = 0;
    virtual int GetLastRoulettePlace() const = 0;
    // The computer profile of the slot's pawn: 0 for a human, else 1-4.
    virtual int GetPlayerAiProfile(int slot) = 0;
    // The slot's portrait doll, owned by its pawn; null when the slot has no pawn.
    virtual C_PortraitDoll* GetPlayerDoll(int slot) = 0;
};

// The town map as the saves' checks ask it: whether a pawn may stand on a cell (row x 60 + column).
// The board world answers from its own cells; the game installs a reader of the map file as the
// world's map link, so that a save is judged the same with or without a board.
class C_MapLink
{
public:
    virtual ~C_MapLink() = default;
    virtual bool IsCellWalkable(int cell) const = 0;
};

class C_PanelLink
{
public:
    virtual ~C_PanelLink() = default;
    virtual void SetPlayer(int slot) = 0;
    // Slides the button column in or out (ignored when it already is).
    virtual void SlidePanel(bool in) = 0;
    // The roll the player asked for with the panel's roll button; the human turn waits for it while
    // its phase is 1 (C_BoardPawn::GetHumanPhase) and clears it, with the panel's busy mark, when the
    // roll starts.
    virtual bool IsRollRequested() const = 0;
    virtual void ClearRollRequest() = 0;
    // Sets the card-phase value (-1 a card may be played, 0 one was played, 1 cards locked).
    virtual void SetAction(int action) = 0;
};

// The state machine, for the scripts that end a play-through.
class C_StateLink
{
public:
    virtual ~C_StateLink() = default;
    // Asks for state `state` (taken at the end of the frame).
    virtual void ChangeState(int state) = 0;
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
    // The adjust page's levels 1-10 of the text speed and of the walk speed, which the settings
    // file's own keys hold only in part (the keys this program adds).
    virtual void SetTextSpeedLevel(int level) = 0;
    virtual void SetWalkSpeedSetting(int setting) = 0;
};

// What the settings file keeps of the player's changes: the live volumes (0-100), the adjust
// page's levels (1-10) and the slot last saved to or loaded from. A value out of its range is not
// written.
struct S_KeptSettings
{
    int musicVolume = -1;
    int soundVolume = -1;
    int textSpeedLevel = 0;
    int walkSpeedSetting = 0;
    int32_t lastSavePos = 0;
};
