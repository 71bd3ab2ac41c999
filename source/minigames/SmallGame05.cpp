/*
 * Runs the comparison quiz through lead-in, answering and feedback, timed from quizStateTime.
 * MakeQuestion builds the numbers and their answer, HandleInput or the time-out sets chosen, and
 * CheckAnswer scores it and starts the feedback. A wrong answer sends an object flying into the
 * face, and hitSoundPlayed marks the moment it lands for both sound and picture. The count of
 * right answers feeds back into NewQuestion and sets the difficulty.
 */
#include "minigames/SmallGame05.h"

#include "minigames/SmallGameBackend.h"

#include "engine/InputState.h"
#include "engine/ScanCodes.h"
#include "engine/Utility.h"

#include <numbers>

namespace {

C_SmallGame::Setup Game05Setup()
{
    C_SmallGame::Setup s;
    s.number = 5;
    s.playTime = 56;
    s.playMusic = "2003.mp3";
    s.ownSounds = {"6019.wav", "6017.wav", "6018.wav"};
    s.background = "G_5_018.txt";
    return s;
}

// The button areas, bounds included: left, top, right, bottom.
constexpr int kButtonAreas[3][4] = {{35, 425, 205, 535}, {250, 465, 420, 575}, {450, 410, 620, 520}};
constexpr double kButtonAt[3][2] = {{0, 340}, {212, 380}, {350, 340}};

// An operator that is neither multiply nor subtract is treated as addition.
int Apply(int op, int x, int y)
{
    return op == C_SmallGame05::kMultiply ? x * y : op == C_SmallGame05::kSubtract ? x - y : x + y;
}

} // namespace

C_SmallGame05::C_SmallGame05() : C_SmallGame(Game05Setup())
{
    Load();
}

C_SmallGame05::~C_SmallGame05() = default;

void C_SmallGame05::Load()
{
    LoadFirst();
    scoreDigits = Sprite("G_5_006.txt");
    piece007 = Sprite("G_5_007.txt");
    timeDigits = Sprite("G_5_008.txt");
    rightSign = Sprite("G_5_003.txt");
    wrongSign = Sprite("G_5_004.txt");
    face = Sprite("G_5_020.txt");
    hitFace = Sprite("G_5_021.txt");
    glyphs = Sprite("G_5_022.txt");
    buttons[0] = Sprite("G_5_023.txt");
    buttons[1] = Sprite("G_5_024.txt");
    buttons[2] = Sprite("G_5_025.txt");
    comparisonSign = Sprite("G_5_026.txt");
    numberDigits = Sprite("G_5_027.txt");
    flyingObject = Sprite("G_5_028.txt");
    hitEffect = Sprite("G_5_029.txt");
    mouseCursor = Sprite("G_5_030.txt");
    facePosition = {15, 180};
    signPosition = {345, 155};
    flyingPosition = {800, 240};
    score = 0;
    highlighted = 0;
    chosen = kNoAnswer;
    Seed();
    rightAnswers = 0;
    questionNumber = 0;
    flyingAngle = 0;
    hitSoundPlayed = 0;
    // This has to follow the loading of the buttons and comparisonSign, whose animations it
    // resets, and the zeroing of questionNumber, which it raises to 1 for the first question.
    NewQuestion(0);
    LoadLast();
}

// Builds both sides from the same two starting values, about two thirds and one third of base, so
// that their results lie close together. With base 40 these are 26 and 13: a and d fall in 26 to
// 31, b and c in 13 to 18, and both sums in 39 to 49. The order of the parts is turned round on
// the right side.
C_SmallGame05::Question C_SmallGame05::MakeQuestion(int r)
{
    Question q;
    q.op = r >= 18 ? kMultiply : r >= 12 ? kSubtract : kAdd;
    // Until the first right answer the numbers stay small: base 9 gives 5 and 2, so none exceeds
    // 10. Later a base of 90 gives at most 59 + 5 = 64, which fits the two digits DrawNumber
    // shows.
    const int base = r == 0 ? RandomInt(1, 9) : RandomInt(10, 90);
    const int A = int(base * 0.66);
    const int B = int(base * 0.33);
    int P = A, Q = B;
    // Subtraction depends on the order. With base 40 the left side is 8 to 18 and the right -18 to
    // -8, so the left would win each time; the coin toss swaps the parts so that either side can
    // be the greater.
    if (q.op == kSubtract && RandomInt(0, 1) == 1) {
        P = B;
        Q = A;
    }
    q.a = RandomInt(P, P + 5);
    q.b = RandomInt(Q, Q + 5);
    q.c = RandomInt(Q, Q + 5);
    q.d = RandomInt(P, P + 5);
    const int left = Apply(q.op, q.a, q.b);
    const int right = Apply(q.op, q.c, q.d);
    // The codes 0, 1 and 2 follow the order of the buttons, which count from 1; CheckAnswer
    // therefore compares chosen - 1.
    q.answer = left > right ? 0 : left == right ? 1 : 2;
    return q;
}

void C_SmallGame05::NewQuestion(int r)
{
    ++questionNumber;
    // Puts back the pressed button and the sign of the last answer, which would otherwise still
    // show with the new question.
    for (auto& button : buttons) button->SetAnimation(0);
    comparisonSign->SetAnimation(0);
    Seed();
    question = MakeQuestion(r);
}

void C_SmallGame05::OnPlayStart()
{
    // The first lead-in is timed from the start of play, not from loading.
    quizStateTime = now;
}

bool C_SmallGame05::UpdatePlay()
{
    float& t0 = quizStateTime;
    switch (quizState) {
    case kLeadIn:
        if (now - t0 >= 1.0f) {
            quizState = kAnswering;
            t0 = now;
        }
        break;
    case kAnswering:
        if (now - t0 < 4.0f) {
            HandleInput();
        } else {
            // The time-out goes through the same check as a real choice; 1000 - 1 matches none of
            // the answers, so it counts as wrong.
            chosen = kNoAnswer;
            CheckAnswer();
        }
        break;
    case kFeedback: {
        hitEffect->Advance();
        const float d = now - t0;
        if (d >= 1.0f) {
            quizState = kLeadIn;
            t0 = now;
            NewQuestion(rightAnswers);
            // Clearing this also brings back the normal face, as RenderPlay picks the face by it.
            hitSoundPlayed = 0;
        } else if (!lastAnswerRight) {
            if (d <= 0.3f) {
                const float p = d / 0.3f;
                // The object crosses 575 pixels in 0.3 s: at d = 0.15 it is at x = 512.5 and has
                // made three of its turns.
                flyingPosition.x = 800 - 575.0 * p;
                flyingAngle = 12 * std::numbers::pi_v<float> * p; // six turns
            } else if (!hitSoundPlayed) {
                // Reached on the first frame after the flight. The flag keeps the sound from
                // starting again on every later frame of the feedback.
                Backend().PlaySound("6018.wav");
                hitSoundPlayed = 1;
            }
        }
        break;
    }
    default:
        break;
    }
    return false;
}

// Button animation 0 is plain, 1 highlighted and 2 pressed. Passing 0 as k would match no button
// and leave them all plain.
void C_SmallGame05::Highlight(int k)
{
    highlighted = k;
    for (int i = 0; i < 3; ++i) buttons[i]->SetAnimation(i == k - 1 ? 1 : 0);
}

void C_SmallGame05::HandleInput()
{
    C_SmallGameBackend& b = Backend();
    if (const int k = AreaUnderMouse(kButtonAreas, 3)) {
        // Done before the button state is read, because it sets animation 1, which a held button
        // then replaces with 2.
        Highlight(k);
        const int button = b.GetMouseButtonState(0);
        if (button == kInputHeld) {
            buttons[k - 1]->SetAnimation(2);
            return;
        }
        if (button == kInputReleased) {
            chosen = k;
            CheckAnswer();
            return;
        }
    }

    // The buttons stand in a row and wrap around; each case tests its two keys in turn.
    switch (highlighted) {
    case 0:
        if (KeyPressed(kKeyLeft) || KeyPressed(kKeyRight)) Highlight(1);
        break;
    case 1:
        // With both keys pressed in one frame the later test decides, so from button 1 the pair
        // leads to 3.
        if (KeyPressed(kKeyRight)) Highlight(2);
        if (KeyPressed(kKeyLeft)) Highlight(3);
        break;
    case 2:
        if (KeyPressed(kKeyLeft)) Highlight(1);
        if (KeyPressed(kKeyRight)) Highlight(3);
        break;
    case 3:
        if (KeyPressed(kKeyRight)) Highlight(1);
        if (KeyPressed(kKeyLeft)) Highlight(2);
        break;
    default:
        break;
    }

    const int enter = b.GetKeyState(kKeyEnter);
    if (enter == kInputHeld) {
        // With nothing highlighted there is no button to press down.
        if (highlighted >= 1 && highlighted <= 3) buttons[highlighted - 1]->SetAnimation(2);
        return;
    }
    // Releasing Enter with nothing highlighted submits 0, which becomes -1 in the check and counts
    // as a wrong answer.
    if (enter == kInputReleased) {
        chosen = highlighted;
        CheckAnswer();
        return;
    }
    int state = 0;
    if (const int k = NumberKey(3, state)) {
        if (state == kInputHeld) {
            highlighted = k;
            buttons[k - 1]->SetAnimation(2);
        } else {
            chosen = k;
            CheckAnswer();
        }
    }
}

void C_SmallGame05::CheckAnswer()
{
    C_SmallGameBackend& b = Backend();
    if (chosen - 1 == question.answer) {
        b.PlaySound("6019.wav");
        lastAnswerRight = 1;
        ++rightAnswers;
        score += 10;
    } else {
        b.PlaySound("6017.wav");
        lastAnswerRight = 0;
    }
    // Shows the relation the player chose, whether right or wrong; no choice leaves the empty
    // position 0. It must be set before chosen is cleared below.
    comparisonSign->SetAnimation(chosen != 0 && chosen != kNoAnswer ? unsigned(chosen) : 0u);
    highlighted = 0;
    chosen = kNoAnswer;
    quizState = kFeedback;
    quizStateTime = now;
}

unsigned C_SmallGame05::GetSignAnimation() const
{
    return comparisonSign->GetAnimation();
}

// Draws up to two digits and leaves out a leading zero: 7 appears alone at xUnits, 42 as 4 at
// xTens and 2 at xUnits.
void C_SmallGame05::DrawNumber(int n, double xTens, double xUnits)
{
    if (n / 10 > 0) {
        glyphs->SetAnimation(unsigned(n / 10 % 10));
        glyphs->Draw(xTens, 130);
    }
    glyphs->SetAnimation(unsigned(n % 10));
    glyphs->Draw(xUnits, 130);
}

void C_SmallGame05::RenderPlay()
{
    background->Draw(0, 0);
    comparisonSign->Draw(355, 106);
    // The question.
    DrawNumber(question.a, 30, 85);
    // The same sprite holds digits in animations 0 to 9 and the operators from 10 on, so
    // multiplication is 12.
    glyphs->SetAnimation(unsigned(10 + question.op));
    glyphs->Draw(140, 130);
    DrawNumber(question.b, 195, 250);
    DrawNumber(question.c, 440, 495);
    glyphs->SetAnimation(unsigned(10 + question.op));
    glyphs->Draw(550, 130);
    DrawNumber(question.d, 605, 670);
    // Its number.
    if (questionNumber / 10 > 0) {
        numberDigits->SetAnimation(unsigned(questionNumber / 10 % 10));
        numberDigits->Draw(632, 296);
    }
    numberDigits->SetAnimation(unsigned(questionNumber % 10));
    numberDigits->Draw(657, 296);

    (hitSoundPlayed ? hitFace : face)->Draw(facePosition.x, facePosition.y);
    piece007->Draw(682, 9);
    if (quizState == kAnswering) {
        // The buttons are visible just while an answer is accepted.
        for (int k = 0; k < 3; ++k) buttons[k]->Draw(kButtonAt[k][0], kButtonAt[k][1]);
    } else if (quizState == kFeedback) {
        if (!lastAnswerRight)
            flyingObject->DrawEx(flyingPosition.x, flyingPosition.y, 70, 70, flyingAngle, 1, 1, 0xFFFFFFFF);
        // The effect waits for the same flag as the sound, so it starts when the flight is over.
        if (hitSoundPlayed) hitEffect->Draw(80, 190);
        (lastAnswerRight ? rightSign : wrongSign)->Draw(signPosition.x, signPosition.y);
    }
    DrawScoreDigits(*scoreDigits, score, {658, 698, 738}, 503);
    DrawTimeDigits(*timeDigits, int(setup.playTime - Elapsed()), 697, 737, 22);
}

void C_SmallGame05::RenderLast()
{
    C_SmallGameBackend& b = Backend();
    mouseCursor->Draw(b.GetMouseX() - 12, b.GetMouseY() - 12);
}
