#pragma once
// The screen on which event scripts play: background, tint, fades, shake, portraits, pictures,
// caption, the dialogue box and the eight sub-screens. One instance, created on first use by the
// in-game state when it shows scripts and deleted by it on the way back to the board; while it
// exists it is the world's stage link.
#include "stage/MenuKit.h"
#include "stage/StageSubScreen.h"
#include "world/WorldLinks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_ScenarioDig;
class C_StageHistory;
class C_StagePortrait;
class C_UiTemplateSprite;
struct C_EndingMember;

class C_ScenarioStage : public C_StageLink
{
public:
    static constexpr int kSubScreens = 8;
    static constexpr int kSlots = 4;

    // The stage, created when there is none.
    static C_ScenarioStage* GetInstance();
    // The stage if one exists, else null.
    static C_ScenarioStage* PeekInstance();

    ~C_ScenarioStage() override;
    C_ScenarioStage(const C_ScenarioStage&) = delete;
    C_ScenarioStage& operator=(const C_ScenarioStage&) = delete;

    // One frame, called by the in-game state.
    void Update();
    void Draw();

    bool IsReady() const override;
    int GetResult() const override;
    int GetChoice() const override;
    int GetRouletteResult() const override;
    std::string GetResultsText() const override;
    void SetPartnerChoice(int slot, int n) override;
    int GetPartnerChoice(int slot) const override;

    void SetBackgroundTint(int red, int green, int blue, int alpha) override;
    void Fade(int red, int green, int blue, int targetAlpha, int milliseconds) override;
    std::string ShowBackground(int n) override;
    void HideBackground() override;
    void ShowPatternBackground(bool on) override;
    void Shake(int strength) override;
    std::string ShowEventPicture(int n, bool on) override;
    std::string ShowEndingPicture(int n, bool on) override;
    std::string FadeEndingPicture(int n, bool in) override;
    void ShowCaption(float x, float y, int milliseconds, const std::string& text) override;
    void Say(int face, const std::string& speaker, const std::string& text, float seconds,
             bool read) override;
    void AskChoice(int n, const std::string& text) override;
    void SetDialogInputLocked(bool on) override;
    void ShowPortrait(int id, int animation, int motion, int spot) override;
    void HidePortrait(int id, int motion) override;
    void MovePortrait(int id, int spot) override;
    void SetPortraitAnimation(int id, int animation) override;

    void OpenRoulette() override;
    void OpenBonus() override;
    void OpenResultsVariant0() override;
    void OpenResultsVariant1() override;
    void OpenResultsVariant2() override;
    void OpenGift(int characterId) override;
    void OpenShop() override;
    void OpenPartnerChoice() override;
    void OpenProfile() override;
    void OpenHairstyle() override;
    void NextChoiceScene() override;
    void NextEndingScene() override;
    void TellNotWritten(const std::string& text) override;
    bool IsNoticeOpen() const { return noticeOpen != 0; }

    // ---- portraits ----
    // Adds a hidden portrait of the character unless it has one (only while ready).
    void AddPortrait(int id);
    // The character's portrait, null when it has none.
    C_StagePortrait* FindPortrait(int id) const;
    int GetPortraitCount() const { return static_cast<int>(portraits.size()); }
    C_StagePortrait* GetPortrait(int i) const;

    // ---- endings ----
    // True when the party slot qualifies for the ending with candidate n (1-12).
    bool QualifiesForEnding(int slot, int n) const;

    // ---- what the stage shows (read by tests and checks) ----
    int GetMode() const { return mode; }
    C_StageSubScreen* GetSubScreen(int mode) const;
    uint32_t GetTint() const { return tint; }
    uint32_t GetFadeColour() const { return fadeColour; }
    int GetFadeAlpha() const { return fadeAlpha; }
    bool IsFading() const { return fadeRunning; }
    bool IsBackgroundShown() const { return backgroundShown; }
    bool IsEventPictureShown() const { return eventPictureShown; }
    bool IsEndingPictureShown() const { return endingPictureShown; }
    bool IsFadingEndingPictureShown() const { return fadingEndingShown; }
    int GetEndingPictureAlpha() const { return endingFadeAlpha; }
    bool IsShaking() const { return shaking; }
    double GetBackgroundX() const { return backgroundX; }
    double GetBackgroundY() const { return backgroundY; }
    double GetBackgroundScaleX() const { return scaleX; }
    double GetBackgroundScaleY() const { return scaleY; }
    const std::string& GetCaption() const { return caption; }
    const C_ScenarioDig& GetDialogue() const { return *dialogue; }
    // The history of the lines: while it is open the scene waits (HoldsScene).
    const C_StageHistory& GetHistory() const { return *history; }
    bool HoldsScene() const;
    // The note of the last switch of the lines' pace (CP950), empty once it has gone.
    const std::string& GetPaceNote() const { return paceNote; }

    // How long the note of a switch of the lines' pace stays.
    static constexpr float kPaceNoteSeconds = 2.0f;

private:
    C_ScenarioStage();

    // Replaces a picture with the template `prefix` + n + ".txt" (n with at least four digits).
    // A key that no template has leaves no picture and is answered; otherwise an empty text.
    static std::string Replace(std::unique_ptr<C_UiTemplateSprite>& sprite, const char* prefix, int n);
    // Shows picture n of the kind `prefix`, or deletes the picture; answers as Replace.
    std::string ShowPicture(std::unique_ptr<C_UiTemplateSprite>& sprite, bool& shown, const char* prefix,
                            int n, bool on);

    // The shared start of every Open operation: false while not ready, otherwise not ready, the
    // old screen of the kind gone and the mode set.
    bool StartOpening(int kind);
    void OpenResults(int variant);
    // Makes the screen of the new mode; returns the new sub-screen (null only from a test's factory:
    // the stage is then ready again at once).
    C_StageSubScreen* BeginSubScreen(int newMode);
    // Clears the stage for the full-screen sub-screens: pictures, portraits, the pattern on.
    void ClearForSubScreen(bool endingPicture);
    void UpdateSubScreen();
    // Opens, runs and closes the history of the lines; true while it is open (the stage waits,
    // its clock held).
    bool UpdateHistory();
    // The keys that switch how lines go on (F2 by themselves once read, F3 not before the reader
    // says so), and this frame's pace of the dialogue box: Ctrl hurries a line read before, and
    // with Shift any line.
    void PaceLines();
    void AddPortraitUnchecked(int id);
    // While ready: the character's portrait, with the stage waiting for portraits; else null.
    C_StagePortrait* BeginPortraitMotion(int id);
    void DeletePortraits();
    void ReleaseTextures();
    void Release();

    int PlayerCount() const;
    C_EndingMember MemberView(int slot) const;

    int32_t result = -1;
    bool rebuildChoices = true;
    bool decideEndings = true;
    bool ready = true;
    bool waitingForPortraits = false;
    bool dialogueOpen = false;
    bool waitingForEndingFade = false;
    bool backgroundShown = false;
    bool eventPictureShown = false;
    bool fadeRunning = false;
    bool shaking = false;
    bool endingPictureShown = false;
    bool fadingEndingShown = false;
    std::string caption;
    bool lineRead = false; // the line open in the dialogue box was read before
    std::string paceNote;
    float paceNoteStart = 0.0f;
    float captionStart = 0.0f;
    float captionDuration = 0.0f;
    float fadeDuration = 1.0f;
    float shakeInterval = 1.0f / 30.0f;
    float lastShake = 0.0f;
    float endingFadeStart = 0.0f;
    float endingFadeDuration = 1.0f;
    float now = 0.0f;
    float fadeStart = 0.0f;
    int32_t mode = 0;
    std::vector<std::unique_ptr<C_StagePortrait>> portraits;
    double backgroundX = 0.0, backgroundY = 0.0;
    double restX = 0.0, restY = 0.0;
    double scaleX = 1.0, scaleY = 1.0;
    double captionX = 0.0, captionY = 0.0;
    int32_t endingFadeTarget = 0, endingFadeFrom = 0, endingFadeAlpha = 0;
    uint32_t endingStep = 0;
    int32_t fadeRed = 255, fadeGreen = 255, fadeBlue = 255;
    int32_t fadeAlpha = 0, fadeTarget = 0, fadeFrom = 255;
    uint32_t tint = 0x00FFFFFF;
    uint32_t fadeColour = 0x00FFFFFF;
    std::unique_ptr<C_UiTemplateSprite> background;
    std::unique_ptr<C_UiTemplateSprite> tintQuad;
    std::unique_ptr<C_UiTemplateSprite> fadingEndingPicture;
    std::unique_ptr<C_UiTemplateSprite> endingPicture;
    std::unique_ptr<C_UiTemplateSprite> fadeQuad;
    std::unique_ptr<C_UiTemplateSprite> eventPicture;
    std::unique_ptr<C_ScenarioDig> dialogue;
    std::unique_ptr<C_StageHistory> history;
    std::string choiceOptions; // the rows of the open choice, kept for the history
    std::unique_ptr<C_StageSubScreen> subScreens[kSubScreens];
    int32_t partnerChoices[kSlots] = {};
    std::vector<int> choiceScenes;
    std::vector<int> choiceSlots;
    std::vector<int> endingScenes = std::vector<int>(kSlots, 0);
    menu::C_MessageBox notice;
    int32_t noticeOpen = 0;
};
