#pragma once
// The message and choice window in the bottom band of the screen: a face, a speaker name and a
// text typed out on the game clock, or rows of answers picked with the mouse or Up/Down and Enter.
// Owners wait while it is active (it closes itself) and then read the chosen row (1-based). How a
// message goes on is the owner's to say, frame by frame: when its display time runs out (as
// always), hurried, by itself once read, or only when the reader says so.
#include "BasicDig.h"
#include "engine/GameObject2D.h"

#include <cstdint>
#include <memory>
#include <string>

class C_ScenarioDig : public C_BasicDig
{
public:
    enum State
    {
        kClosed = 0,
        kTyping = 1,
        kComplete = 2,
        kChoice = 3,
    };

    static constexpr int kRowPitch = 27;
    // A hurried message stays this long once shown whole.
    static constexpr float kFastForwardSeconds = 0.15f;
    // A message that goes on by itself stays at least this long once shown whole.
    static constexpr float kLeastReadingSeconds = 1.0f;

    C_ScenarioDig();
    ~C_ScenarioDig() override;

    // Opens a message for `seconds` of game time; ignored while the window is open.
    void ShowMessage(int faceIndex, const std::string& message, float seconds);
    // Opens `count` rows of answers given as one text, one row per line; ignored while open.
    void ShowChoice(int count, const std::string& options);
    // An empty name shows none.
    void SetSpeaker(const std::string& name) { speaker = name; }
    void SetInputLocked(bool flag) { inputLocked = flag ? 1 : 0; }

    // Set by the owner before each update; all off, a message closes when its display time runs
    // out or the reader clicks it away. Fast-forward shows an open message whole and closes it
    // kFastForwardSeconds later. Automatic going-on closes it once it has been shown whole for as
    // long as its typing took (the player's text speed), at least kLeastReadingSeconds, whatever
    // its display time; otherwise waiting for the reader keeps it open until a click or Enter. A
    // message locked against input keeps its display time (nothing else could close it), and a
    // choice always waits for its row.
    void SetFastForward(bool on);
    void SetAutoAdvance(bool on) { autoAdvance = on; }
    void SetWaitForReader(bool on) { waitForReader = on; }

    void Update() override;
    void Draw() override;

    int GetState() const { return state; }
    int GetChosen() const { return chosen; }
    int GetHighlighted() const { return highlighted; }
    int GetHover() const { return hover; }
    const C_Vector2& GetHighlightPos() const { return highlightPos; }
    float GetTextStart() const { return textStart; }

private:
    void Init();
    void Close();
    // The whole text shown (by a click, the reveal's end or fast-forward).
    void Complete();
    // Whether the open window closes in this frame by time or by its pace.
    bool GoesOnNow();
    void UpdateChoice();
    // Places the bar on the highlighted row and reads the button or key: 0 held presses the bar,
    // 2 released picks the row.
    void HoverRow(int buttonState);

    int32_t chosen = 0;
    int32_t hover = 0;
    int32_t choiceCount = 0;
    int32_t highlighted = 0;
    bool keysLead = false; // the keys moved the light off the row under the pointer
    int32_t choiceMouseX = -1, choiceMouseY = -1;
    uint8_t inputLocked = 0;
    C_Vector2 highlightPos{0, 0};
    C_Vector2 textPos{155, 445};
    C_Vector2 textSize{570, 115};
    float now = 0.0f;
    float duration = 0.0f;
    float shownAt = 0.0f;
    float completedAt = -1.0f;
    float hurriedSince = -1.0f; // when fast-forward took this message, -1 while it has not
    bool fastForward = false;
    bool autoAdvance = false;
    bool waitForReader = false;
    std::unique_ptr<C_UiTemplateSprite> rowSheet;
    std::unique_ptr<C_UiTemplateSprite> faceSheet;
    uint32_t hoverColour = 0x80ED9DAD;
    uint32_t pressColour = 0x8095A967;
    std::string speaker;
    int32_t state = kClosed;
    int32_t face = 0;
};
