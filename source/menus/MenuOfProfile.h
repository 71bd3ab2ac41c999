#pragma once
// Page 1 of the new-game setup (menu 12), shown for every human player: the name view (three
// typed names, kind, type and birthday) and the face view (five face parts stepped through).
// OK on the face view writes all of it into the current party member's character.
#include "Ui/FaceComposer.h"
#include "Ui/ScreenKeyboard.h"
#include "stage/MenuKit.h"

#include <cstdint>
#include <string>

class C_MenuOfProfile
{
public:
    static constexpr int kFieldBytes = 6; // 4 bytes of text, the caret and the NUL
    static constexpr char kCaret = '_';

    C_MenuOfProfile();
    ~C_MenuOfProfile();
    C_MenuOfProfile(const C_MenuOfProfile&) = delete;
    C_MenuOfProfile& operator=(const C_MenuOfProfile&) = delete;

    // For each human in turn: defaults, a random face, the names "<slot + 1>P".
    void Reset();
    // 1 once the character is written.
    int Update();
    void Draw();

    // Typed text into a focused field (its caret last): backspace (8) takes the last whole
    // character back, a space is ignored, anything else is added as far as the field has room,
    // never ending in half a Big5 character.
    static void TypeInto(char field[kFieldBytes], const std::string& typed);
    // Days of `month` (29 in February).
    static int DaysInMonth(int month);

    // Field 1 (family name), 2 (given name) or 3 (third name).
    const char* GetField(int f) const;
    int GetFocus() const { return focus; }
    bool IsFaceView() const { return faceView != 0; }
    bool IsBoxOpen() const { return box.IsOpen(); }
    // The on-screen keyboard, open on the focused field when the controller chose it.
    const C_ScreenKeyboard& GetKeyboard() const { return keyboard; }
    int GetKindChoice() const { return kindChoice; }
    int GetBirthday() const { return birthday; }
    const int32_t* GetParts() const { return parts; }
    int GetHoveredPart() const { return hoveredPart; }

private:
    char* Field(int f);
    void RandomFace();
    void Focus(int f);
    void Unfocus();
    void NameInput(int x, int y);
    // One frame of the open on-screen keyboard, typing into the focused field.
    void KeyboardInput();
    void FaceInput(int x, int y);
    void StepMonth(int delta);
    void StepDay(int delta);
    void WriteCharacter();

    int32_t boxOpen = 0;
    int32_t faceView = 0;
    int32_t done = 0;
    int32_t hoveredPart = -1;
    int32_t focus = -1;
    char nameC[kFieldBytes] = {};
    char nameB[kFieldBytes] = {};
    char nameA[kFieldBytes] = {};
    int32_t kindChoice = 0;
    int32_t type = 0;
    int32_t birthday = 101;
    int32_t parts[5] = {};
    C_HitMap inputMap;
    C_HitMap faceMap;
    menu::Sheet background;
    menu::Sheet choiceDot;
    menu::Sheet nameOk;
    menu::Sheet facePanel;
    menu::Sheet faceOk;
    menu::Sheet faceBack;
    menu::Sheet previousArrow;
    menu::Sheet nextArrow;
    menu::Sheet partDigits;
    menu::Sheet birthdayDigits;
    C_FaceComposer::Layers faceSetI;
    C_FaceComposer::Layers faceSetN;
    C_FaceComposer::Layers* face = &faceSetN;
    menu::C_MessageBox box;
    C_ScreenKeyboard keyboard;
};
