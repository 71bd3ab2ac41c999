#pragma once
// The message and choice window in the bottom band of the screen: a face, a speaker name and a
// text typed out on the game clock, or rows of answers picked with the mouse or Up/Down and Enter.
// Owners wait while it is active (it closes itself) and then read the chosen row (1-based).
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

    C_ScenarioDig();
    ~C_ScenarioDig() override;

    // Opens a message for `seconds` of game time; ignored while the window is open.
    void ShowMessage(int faceIndex, const std::string& message, float seconds);
    // Opens `count` rows of answers given as one text, one row per line; ignored while open.
    void ShowChoice(int count, const std::string& options);
    // An empty name shows none.
    void SetSpeaker(const std::string& name) { speaker = name; }
    void SetInputLocked(bool flag) { inputLocked = flag ? 1 : 0; }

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
    void UpdateChoice();
    // Places the bar on the highlighted row and reads the button or key: 0 held presses the bar,
    // 2 released picks the row.
    void HoverRow(int buttonState);

    int32_t chosen = 0;
    int32_t hover = 0;
    int32_t choiceCount = 0;
    int32_t highlighted = 0;
    uint8_t inputLocked = 0;
    C_Vector2 highlightPos{0, 0};
    C_Vector2 textPos{155, 445};
    C_Vector2 textSize{570, 115};
    float now = 0.0f;
    float duration = 0.0f;
    float shownAt = 0.0f;
    std::unique_ptr<C_UiTemplateSprite> rowSheet;
    std::unique_ptr<C_UiTemplateSprite> faceSheet;
    uint32_t hoverColour = 0x80ED9DAD;
    uint32_t pressColour = 0x8095A967;
    std::string speaker;
    int32_t state = kClosed;
    int32_t face = 0;
};
