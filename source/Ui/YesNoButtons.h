#pragma once
// The yes and no buttons the question boxes are answered with: the two pictures, where each
// screen places them, and the answer of the frame. The panel and the question stay with the screen,
// as each draws them in its own place.
#include "Button.h"
#include "engine/Vector2.h"

#include <memory>

inline constexpr const char* kYesPicture = "menu02/yes-3-3-1.tga";
inline constexpr const char* kNoPicture = "menu02/no-3-3-1.tga";

// Where a screen puts its two buttons (top-left corners on the screen), and which it draws first.
struct S_YesNoLayout
{
    C_Vector2 yes;
    C_Vector2 no;
    bool noFirst = false;
};

class C_YesNoButtons
{
public:
    // An OK-only pair has no no button, and its yes button stands where the no button would.
    explicit C_YesNoButtons(const S_YesNoLayout& layout, bool okOnly = false);
    ~C_YesNoButtons();

    // Updates the buttons: 1 when yes was pressed this frame, 2 for no, else 0.
    int Update();
    bool IsMouseOver() const;
    void Draw();

    const C_Button& GetYesButton() const { return *yes; }
    const C_Button* GetNoButton() const { return no.get(); }

private:
    std::unique_ptr<C_Button> yes;
    std::unique_ptr<C_Button> no;
    bool noFirst;
};

// The sound of an answer: "8001.wav" for yes, "8002.wav" for no, none for 0.
void PlayAnswerSound(int answer);
