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

    // Updates the buttons: 1 when yes was pressed this frame, 2 for no, else 0. A controller's A
    // is yes and its B no (PadAnswer); an OK-only pair takes either as its OK.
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

// A controller's answer to a box, the same on every box: 1 when its A (not over the no button,
// `overNo`, which A presses as the mouse would) reads `when` (kInputPressed or kInputReleased,
// as the box reads its buttons), 2 when its B does, else 0.
int PadAnswer(int when, bool overNo);

// The sound of an answer: "8001.wav" for yes, "8002.wav" for no, none for 0.
void PlayAnswerSound(int answer);
