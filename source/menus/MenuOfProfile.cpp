/*
 * Edits one human player's names, birthday and face in local fields, and writes them to the
 * character only when OK is pressed on the face view. Reset prepares the page for a player. Update
 * then takes the typed text, lets an open message box or on-screen keyboard have the frame, and
 * otherwise passes the mouse to the name view or the face view. Physical and on-screen typing both
 * end in TypeInto, which keeps the caret as the last byte of the focused field.
 */
#include "menus/MenuOfProfile.h"

#include "Ui/MenuHost.h"

#include "Ui/ScreenOverlays.h"
#include "engine/Random.h"
#include "platform/Text.h"
#include "world/GameWorld.h"
#include "world/RecordText.h"

#include <algorithm>
#include <cstring>

using namespace menu;

namespace {

// One height per face part, shared by the left and right arrows.
constexpr int kArrowY[5] = {163, 230, 290, 351, 415};

void AppendCaret(char* field)
{
    const size_t n = std::strlen(field);
    // Four bytes of text still fit: ABCD becomes ABCD_ and, with the NUL, fills all six bytes.
    if (n + 1 < C_MenuOfProfile::kFieldBytes) {
        field[n] = C_MenuOfProfile::kCaret;
        field[n + 1] = '\0';
    }
}

// Only the focused field holds a caret, always as its last byte; an underscore typed as text
// elsewhere is text.
void RemoveCaret(char* field)
{
    const size_t n = std::strlen(field);
    if (n > 0 && field[n - 1] == C_MenuOfProfile::kCaret) field[n - 1] = '\0';
}

} // namespace

C_MenuOfProfile::C_MenuOfProfile()
    : background(MakeSheet("MNU_12_0.txt")), choiceDot(MakeSheet("MNU_12_8.txt")),
      nameOk(MakeSheet("MNU_11_2.txt")), facePanel(MakeSheet("MNU_12_1.txt")),
      faceOk(MakeSheet("MNU_12_5.txt")), faceBack(MakeSheet("MNU_12_11.txt")),
      previousArrow(MakeSheet("MNU_12_6.txt")), nextArrow(MakeSheet("MNU_12_7.txt")),
      partDigits(MakeSheet("MNU_12_9.txt")), birthdayDigits(MakeSheet("MNU_12_10.txt")),
      faceSetI(C_FaceComposer::MakeLayers("MNU_12_", 'i')),
      faceSetN(C_FaceComposer::MakeLayers("MNU_12_", 'n'))
{
    LoadHitMap(inputMap, 12, "TestInput");
    LoadHitMap(faceMap, 12, "TestFace");
    previousArrow->SetAnimation(1);
    nextArrow->SetAnimation(1);
}

C_MenuOfProfile::~C_MenuOfProfile()
{
    // Gives the host's text-field focus back if the page goes away while a name is being typed.
    Unfocus();
}

char* C_MenuOfProfile::Field(int f)
{
    return f == 1 ? nameA : f == 2 ? nameB : nameC;
}

const char* C_MenuOfProfile::GetField(int f) const
{
    return f == 1 ? nameA : f == 2 ? nameB : nameC;
}

void C_MenuOfProfile::Reset()
{
    boxOpen = faceView = done = 0;
    box.Close();
    hoveredPart = -1;
    kindChoice = 0;
    type = 0;
    // Month * 100 + day, so this is 1 January; 1231 would be 31 December.
    birthday = 101;
    face = &faceSetN;
    RandomFace();
    keyboard.Close();
    Unfocus();
    const C_GameWorld* world = World();
    // Slot 0 gives the name 1P in all three fields, so OK is accepted even if nothing is typed.
    const char name[3] = {static_cast<char>('1' + (world ? world->currentSlot : 0)), 'P', '\0'};
    for (int f = 1; f <= 3; ++f) std::memcpy(Field(f), name, sizeof name);
    // Text typed on an earlier page never lands in this page's fields.
    C_MenuHost::Get().ClearTypedText();
}

void C_MenuOfProfile::RandomFace()
{
    // Each value is a zero-based variant and must stay below that part's entry in kLookVariants,
    // the limit FaceInput steps up to.
    parts[0] = plat::Rand() % 10;
    parts[1] = plat::Rand() % 5;
    parts[2] = plat::Rand() & 7;
    parts[3] = plat::Rand() % 5;
    parts[4] = plat::Rand() % 7;
}

int C_MenuOfProfile::DaysInMonth(int month)
{
    switch (month) {
    case 2:
        // The birthday holds no year, so 29 February can always be chosen.
        return 29;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    default:
        return 30;
    }
}

void C_MenuOfProfile::TypeInto(char field[kFieldBytes], const std::string& typed)
{
    if (typed.empty() || typed == " ") return;
    // The caret comes off first, so that the lengths below count text only; AppendCaret puts it
    // back on both paths.
    RemoveCaret(field);
    if (typed[0] == '\b') {
        // The last whole character: a Big5 lead byte takes its trail byte with it.
        size_t n = std::strlen(field);
        // The walk starts at the front because a Big5 trail byte can look like a lead byte or
        // plain ASCII, so the last byte alone does not tell. For A and one Big5 character, last
        // stops at 1 and A remains.
        size_t last = 0;
        for (size_t i = 0; i < n; i += plat::IsLeadByte(static_cast<uint8_t>(field[i])) ? 2 : 1) last = i;
        if (n > 0) field[last] = '\0';
    } else {
        const size_t length = std::strlen(field) + 1; // with the caret
        size_t keep = typed.size();
        // The text may hold 4 bytes. With one byte present, room is 3 and two bytes are kept,
        // enough for one whole Big5 character. With three present, room is 1: a plain letter fits,
        // a lead byte does not. With four present nothing is added.
        if (keep + length >= 5) {
            const size_t room = length < 5 ? 5 - length : 0;
            keep = room;
            if (room == 3) keep = 2;
            if (room == 1 && plat::IsLeadByte(static_cast<uint8_t>(typed[0]))) keep = 0;
        }
        // Whole characters only: typed text may end in a lone lead byte, and the caret after it
        // would become its trail byte.
        keep = plat::Big5FitLength(typed, keep);
        const size_t n = std::strlen(field);
        std::memcpy(field + n, typed.data(), keep);
        field[n + keep] = '\0';
    }
    AppendCaret(field);
}

// While a field has the focus, the tab is its own (it moves to the next field), not the
// developer console's.
void C_MenuOfProfile::Focus(int f)
{
    focus = f;
    // The caret of an earlier field is not removed here, so callers run Unfocus first.
    AppendCaret(Field(f));
    C_MenuHost::Get().SetTextFieldFocus(true);
}

void C_MenuOfProfile::Unfocus()
{
    // With no field focused this does nothing, so it may be called at any time.
    if (focus < 1 || focus > 3) return;
    RemoveCaret(Field(focus));
    focus = -1;
    C_MenuHost::Get().SetTextFieldFocus(false);
}

int C_MenuOfProfile::Update()
{
    SetCursor(0);
    // The buffer is taken every frame, so that nothing typed now waits for a later field.
    const std::string typed = C_MenuHost::Get().TakeTypedText();
    // An open box takes the whole frame; text typed meanwhile has already been removed from the
    // buffer and is dropped.
    if (UpdateBox(box, boxOpen)) return 0;
    if (!typed.empty() && focus >= 1 && focus <= 3) {
        if (typed[0] == '\t') {
            // Goes round the three fields: 1 to 2, 2 to 3, 3 to 1.
            const int next = focus % 3 + 1;
            Unfocus();
            Focus(next);
        } else {
            TypeInto(Field(focus), typed);
        }
    }
    if (keyboard.IsOpen()) {
        // The page under the keyboard gets no mouse input until the keyboard closes.
        KeyboardInput();
        return done;
    }
    const int x = Ui().GetMouseX();
    const int y = Ui().GetMouseY();
    if (faceView)
        FaceInput(x, y);
    else
        NameInput(x, y);
    return done;
}

void C_MenuOfProfile::NameInput(int x, int y)
{
    const bool left = Pressed(0);
    const bool right = Pressed(1);
    // Any left click ends typing, and it must do so before the test for empty names: an empty
    // focused field still holds its caret and would count as filled.
    if (left) Unfocus();
    nameOk->SetAnimation(0);
    OfferPadTargets(inputMap, 0, 0);
    const int region = inputMap.GetRegion(x, y);
    if (region != 0) SetCursor(1);
    if (region == 13) {
        nameOk->SetAnimation(1);
        if (!left) return;
        if (nameA[0] && nameB[0] && nameC[0]) {
            Play(kConfirm);
            faceView = 1;
        } else {
            Play(kRefuse);
            box.Open(140);
            boxOpen = 1;
        }
    } else if (region >= 1 && region <= 3) {
        if (!left) return;
        Play(kPick);
        Focus(region);
        // Chosen with the controller's A: the name is typed on the screen.
        if (Ui().IsPadInUse()) {
            keyboard.Open();
            // Asked for at once, because KeyboardInput first runs on the next frame and repeats
            // the request from then on.
            Ui().UsePadLayout(C_ScreenKeyboard::Layout());
        }
    } else if (region == 4 || region == 5) {
        if (!left) return;
        Play(kPick);
        // Choosing the other kind swaps the layer set and draws a new face; clicking the current
        // kind again keeps the face.
        if (region - 4 != kindChoice) {
            kindChoice = region - 4;
            face = kindChoice == 0 ? &faceSetN : &faceSetI;
            RandomFace();
        }
    } else if (region >= 6 && region <= 9) {
        if (!left) return;
        Play(kPick);
        type = region - 6;
    } else if (region == 10 || region == 11) {
        // The left button steps forward and the right button back, for both month and day.
        if (left) Play(kConfirm);
        if (right) Play(kBack);
        if (!left && !right) return;
        if (region == 10)
            StepMonth(left ? 1 : -1);
        else
            StepDay(left ? 1 : -1);
    }
}

void C_MenuOfProfile::KeyboardInput()
{
    Ui().UsePadLayout(C_ScreenKeyboard::Layout());
    std::string typed;
    switch (keyboard.Update(typed)) {
    case C_ScreenKeyboard::Action::Type:
        Play(kPick);
        if (focus >= 1 && focus <= 3) TypeInto(Field(focus), typed);
        break;
    case C_ScreenKeyboard::Action::Delete:
        Play(kBack);
        // Sent as a typed backspace, so that a two-byte character is removed whole here too.
        if (focus >= 1 && focus <= 3) TypeInto(Field(focus), "\b");
        break;
    case C_ScreenKeyboard::Action::Done:
        Play(kConfirm);
        Unfocus();
        break;
    case C_ScreenKeyboard::Action::None:
        break;
    }
}

void C_MenuOfProfile::StepMonth(int delta)
{
    int month = birthday / 100 + delta;
    if (month > 12) month = 1;
    if (month < 1) month = 12;
    // The day is cut to the new month's length: 131 plus one month gives 229, and stepping back
    // then gives 129, not 131.
    const int day = std::min(birthday % 100, DaysInMonth(month));
    birthday = month * 100 + day;
}

void C_MenuOfProfile::StepDay(int delta)
{
    const int month = birthday / 100;
    int day = birthday % 100 + delta;
    // The day wraps within its month and leaves the month alone: 229 steps on to 201, and 201
    // steps back to 229.
    if (day > DaysInMonth(month)) day = 1;
    if (day < 1) day = DaysInMonth(month);
    birthday = month * 100 + day;
}

void C_MenuOfProfile::FaceInput(int x, int y)
{
    OfferPadTargets(faceMap, 248, 130);
    const int region = faceMap.GetRegion(x - 248, y - 130);
    if (region != 0) SetCursor(1);
    // Regions 1 to 5 are the left arrows and 6 to 10 the right ones. Region 8 gives 7, which Draw
    // shows as the right arrow of part 2.
    hoveredPart = (region >= 1 && region <= 10) ? region - 1 : -1;
    faceOk->SetAnimation(0);
    faceBack->SetAnimation(0);
    if (region == 11) {
        faceOk->SetAnimation(1);
        if (Pressed()) {
            Play(kConfirm);
            WriteCharacter();
            done = 1;
        }
    } else if (region == 12) {
        faceBack->SetAnimation(1);
        if (Pressed()) {
            Play(kBack);
            // Only the view changes; names, birthday and face parts stay as they were.
            faceView = 0;
        }
    } else if (region >= 1 && region <= 10 && Pressed()) {
        Play(kStep);
        if (region <= 5) {
            int32_t& part = parts[region - 1];
            // Parts stop at either end and do not wrap round.
            if (part > 0) --part;
        } else {
            int32_t& part = parts[region - 6];
            if (part < C_Character::kLookVariants[region - 6] - 1) ++part;
        }
    }
}

void C_MenuOfProfile::WriteCharacter()
{
    C_GameWorld* world = World();
    C_Character* member = world ? world->GetPartyMember(-1) : nullptr;
    if (!member) return;
    member->SetNameParts(nameA, nameB);
    CopyTextField(member->thirdName, sizeof member->thirdName, nameC);
    // The two numberings run opposite ways: choice 0 is stored as 1 and choice 1 as 0.
    member->SetGender(1 - kindChoice);
    member->type = type;
    member->SetBirthday(birthday / 100, birthday % 100, 1);
    // Copies raw bytes, so looks needs room for five 32-bit values in the same order as parts.
    std::memcpy(member->looks, parts, sizeof parts);
}

void C_MenuOfProfile::Draw()
{
    C_PatternBackground::GetInstance()->Draw();
    background->Draw(0, 0);
    nameOk->Draw(0, 0);
    choiceDot->Draw(340 + 69 * kindChoice, 243);
    choiceDot->Draw(329 + 68 * type, 291);
    C_FaceComposer::DrawLayers(*face, 0, 0, parts);
    if (faceView) {
        facePanel->Draw(0, 0);
        faceOk->Draw(0, 0);
        faceBack->Draw(0, 0);
        for (int p = 0; p < 5; ++p) {
            const int n = parts[p] + 1;
            // Variants are shown from 1. A single digit moves 12 pixels right, half the 24-pixel
            // digit step, which centres it in the two-digit space.
            DrawNumber(*partDigits, n, n < 10 ? 421 + 12 : 421, 167 + 62 * p, 24);
        }
        if (hoveredPart >= 0 && hoveredPart <= 4) previousArrow->Draw(365, kArrowY[hoveredPart]);
        if (hoveredPart >= 5 && hoveredPart <= 9) nextArrow->Draw(473, kArrowY[hoveredPart - 5]);
    } else {
        const int month = birthday / 100;
        const int day = birthday % 100;
        const struct
        {
            // Both numbers keep their leading zero: 101 is drawn as 0, 1, 0, 1.
            int digit;
            double x;
        } digits[4] = {{month / 10, 327}, {month % 10, 351}, {day / 10, 411}, {day % 10, 435}};
        for (const auto& d : digits) {
            birthdayDigits->SetAnimation(static_cast<unsigned>(d.digit));
            birthdayDigits->Draw(d.x, 348);
        }
        Ui().DrawString(294, 196, 0, nameA, 0xFFFFFFFF);
        Ui().DrawString(421, 196, 0, nameB, 0xFFFFFFFF);
        Ui().DrawString(566, 196, 0, nameC, 0xFFFFFFFF);
    }
    // Drawn after the page so that they cover it, with the message box on top.
    keyboard.Draw();
    box.Draw();
}
