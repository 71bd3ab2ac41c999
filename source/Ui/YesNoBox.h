#pragma once
// The two confirmation widgets built from the yes and no pictures: a question box owned by the
// screen that asks, and the one shared board shown and hidden by the turn machines.
#include "Button.h"
#include "SharedInstance.h"
#include "UiBackend.h"
#include "YesNoButtons.h"

#include <cstdint>
#include <memory>
#include <string>

// The buttons of the question box, which the menus' own confirmation shares.
inline constexpr S_YesNoLayout kQuestionBoxLayout{{379, 370}, {451, 370}};

class C_YesNoBox
{
public:
    // An OK-only box has one button, placed where the no button would be.
    C_YesNoBox(const std::string& text, bool okOnly);
    ~C_YesNoBox();

    // 0 while unanswered, 1 yes, 2 no; once answered the result stays.
    int Update();
    void Draw();

    int GetResult() const { return result; }
    const C_Button& GetYesButton() const { return buttons.GetYesButton(); }
    const C_Button* GetNoButton() const { return buttons.GetNoButton(); }

private:
    int32_t result = 0;
    std::string text;
    std::unique_ptr<C_UiTemplateSprite> panel;
    C_YesNoButtons buttons;
};

class C_YesNoBoard : public C_SharedInstance<C_YesNoBoard>
{
public:
    ~C_YesNoBoard();

    void Init();
    // Top-left corner of the board; the buttons follow at fixed offsets.
    void SetPosition(double x, double y);
    C_Vector2 GetPosition() const { return position; }
    // Shows or hides the board; either way both buttons start again from "up".
    void Show(bool flag);
    bool IsVisible() const { return visible != 0; }

    void Update();
    void Draw();

    // The buttons' states; a controller's A and B (PadAnswer) read as released yes and no buttons
    // while the board is shown, once pressed after it came up.
    int GetYesState() const;
    int GetNoState() const;
    const C_Button& GetYesButton() const { return *yes; }
    const C_Button& GetNoButton() const { return *no; }

private:
    friend class C_SharedInstance<C_YesNoBoard>;
    C_YesNoBoard();

    uint8_t visible = 0;
    // A controller's A or B was down when the board came up (the press that brought it up): its
    // release answers nothing. Cleared once both are up.
    uint8_t padHeldAtShow = 0;
    C_Vector2 position{250, 325};
    C_Vector2 yesOffset{127, 130};
    C_Vector2 noOffset{200, 130};
    std::unique_ptr<C_Button> yes;
    std::unique_ptr<C_Button> no;
    std::unique_ptr<C_UiTemplateSprite> sheet;
};
