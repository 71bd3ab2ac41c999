#pragma once
// The two confirmation widgets built from the yes and no pictures: a question box owned by the
// screen that asks, and the one shared board shown and hidden by the turn machines.
#include "Button.h"
#include "SharedInstance.h"
#include "UiBackend.h"

#include <cstdint>
#include <memory>
#include <string>

inline constexpr const char* kYesPicture = "menu02/yes-3-3-1.tga";
inline constexpr const char* kNoPicture = "menu02/no-3-3-1.tga";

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
    const C_Button& GetYesButton() const { return *yes; }
    const C_Button* GetNoButton() const { return no.get(); }

private:
    int32_t result = 0;
    std::string text;
    std::unique_ptr<C_UiTemplateSprite> panel;
    std::unique_ptr<C_Button> yes;
    std::unique_ptr<C_Button> no;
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

    int GetYesState() const { return yes->GetState(); }
    int GetNoState() const { return no->GetState(); }
    const C_Button& GetYesButton() const { return *yes; }
    const C_Button& GetNoButton() const { return *no; }

private:
    friend class C_SharedInstance<C_YesNoBoard>;
    C_YesNoBoard();

    uint8_t visible = 0;
    C_Vector2 position{250, 325};
    C_Vector2 yesOffset{127, 130};
    C_Vector2 noOffset{200, 130};
    std::unique_ptr<C_Button> yes;
    std::unique_ptr<C_Button> no;
    std::unique_ptr<C_UiTemplateSprite> sheet;
};
