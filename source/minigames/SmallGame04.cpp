/*
 * Runs the quiz as a loop of three states: lead-in, answering and feedback, with quizStateTime
 * holding the start of the current one. UpdatePlay moves between them by the clock, and
 * HandleInput turns mouse and keys into a choice. A choice and a time-out both go through
 * CheckAnswer, which scores and starts the feedback. RenderPlay is not a pure drawing method: it
 * ends the lead-in once the question is typed out.
 */
#include "minigames/SmallGame04.h"

#include "minigames/SmallGameBackend.h"

#include "engine/InputState.h"
#include "engine/ScanCodes.h"
#include "engine/Utility.h"

#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

C_SmallGame::Setup Game04Setup()
{
    C_SmallGame::Setup s;
    s.number = 4;
    s.playTime = 56;
    s.playMusic = "2003.mp3";
    s.ownSounds = {"6019.wav", "6020.wav"};
    s.background = "G_4_018.txt";
    return s;
}

// The answer areas, bounds included: left, top, right, bottom.
constexpr int kAnswerAreas[4][4] = {
    {120, 495, 400, 525}, {410, 495, 690, 525}, {120, 530, 400, 560}, {410, 530, 690, 560}};
constexpr double kAnswerText[4][2] = {{125, 495}, {415, 495}, {125, 530}, {415, 530}};
constexpr double kSigns[4][2] = {{90, 470}, {390, 470}, {90, 510}, {390, 510}};

} // namespace

C_SmallGame04::C_SmallGame04() : C_SmallGame(Game04Setup())
{
    Load();
}

C_SmallGame04::~C_SmallGame04() = default;

void C_SmallGame04::Load()
{
    LoadFirst();
    // Sprites come first, then the question pool, then the first pick, because PickQuestion draws
    // from remaining and would find nothing in it before the loop below has run.
    piece005 = Sprite("G_4_005.txt");
    piece007 = Sprite("G_4_007.txt");
    piece019 = Sprite("G_4_019.txt");
    figure = Sprite("G_4_020.txt");
    piece021 = Sprite("G_4_021.txt");
    piece022 = Sprite("G_4_022.txt");
    scoreDigits = Sprite("G_4_006.txt");
    timeDigits = Sprite("G_4_008.txt");
    countdownDigit = Sprite("G_4_008.txt");
    highlight = Sprite("G_4_027.txt");
    mouseCursor = Sprite("G_4_030.txt");
    rightSign = Sprite("G_4_003.txt");
    wrongSign = Sprite("G_4_004.txt");

    questions = quizfile::Load();
    remaining.clear();
    for (int i = 0; i < int(questions.size()); ++i) remaining.push_back(i);
    score = 0;
    // The figure leans between these two angles, in radians: 22.5 degrees at rest and -11.25
    // degrees while a question is open.
    restAngle = kPi / 8;
    swingAngle = -kPi / 16;
    currentAngle = restAngle;
    countdownAlpha = 0;
    countdownScale = 2.0f;
    countdownPosition = {310, 15};
    highlighted = 0;
    chosen = kNoAnswer;
    currentQuestion = PickQuestion();
    Seed();
    LoadLast();
}

// Returns an index into questions and removes it from remaining, which is what prevents
// repetition. At least one question must be loaded. On a refill the question just asked is left
// out so that it cannot come twice running, except when it is the sole one.
int C_SmallGame04::PickQuestion()
{
    if (remaining.empty()) {
        // A very fast play can ask every question; it then starts over, the last one left out.
        for (int i = 0; i < int(questions.size()); ++i)
            if (i != currentQuestion || questions.size() == 1) remaining.push_back(i);
    }
    const int i = RandomInt(0, int(remaining.size()) - 1);
    const int q = remaining[size_t(i)];
    remaining.erase(remaining.begin() + i);
    return q;
}

void C_SmallGame04::OnPlayStart()
{
    // Load has run some time before, so the lead-in's clock starts here, with the play itself.
    quizStateTime = now;
}

// Returns false in every state, so the quiz itself never asks for the play to end.
bool C_SmallGame04::UpdatePlay()
{
    float& t0 = quizStateTime;
    switch (quizState) {
    case kLeadIn:
        // This is the upper limit of the lead-in. At 0.02 s a character a question of 30
        // characters is typed out after 0.6 s, and RenderPlay then opens the answering earlier.
        if (now - t0 >= 1.0f) {
            quizState = kAnswering;
            t0 = now;
            currentAngle = restAngle;
        }
        break;
    case kAnswering: {
        // The time-out comes first: an answer in the frame the 8 s run out does not count.
        if (now - t0 >= 8.0f) {
            // No choice is pending here, since chosen is set just before a CheckAnswer call and
            // cleared by it. It is therefore still kNoAnswer, which counts as wrong and puts the
            // sign in its time-out place.
            CheckAnswer();
            break;
        }
        HandleInput();
        const float c = 8.0f - (now - t0);
        // c is the time left. During the first 0.1 s the figure swings from restAngle to
        // swingAngle, and then stays there: at c = 7.95 it is halfway, at pi/32.
        if (c >= 7.0f && c <= 8.0f)
            currentAngle =
                c >= 7.9f ? restAngle - (restAngle - swingAngle) * (1 - (c - 7.9f) / 0.1f) : swingAngle;
        if (c <= 5.0f) {
            // The digit restarts in every second of the last five, growing and fading as f falls
            // from 1 to 0. With c = 4.25 the frame is 5, f is 0.25, the scale 1.75, the alpha 63
            // and the position (315, 22.5). At exactly c = 5 the frame is 6, but the alpha of 0
            // hides it.
            countdownFrame = int(c + 1);
            const float f = c - float(int(c));
            countdownScale = 2 - f;
            countdownAlpha = int(255 * f);
            countdownPosition = {310 + 20.0 * f, 15 + 30.0 * f};
        }
        break;
    }
    case kFeedback: {
        const float d = now - t0;
        if (d >= 0.5f) {
            quizState = kLeadIn;
            t0 = now;
            // The next question is picked on leaving the feedback, not on entering it, because
            // RenderPlay goes on showing the answered one until then.
            currentQuestion = PickQuestion();
            currentAngle = restAngle;
        } else if (d >= 0.1f) {
            currentAngle = restAngle;
        } else {
            // The swing back takes 0.1 s; the figure then rests until the half second of feedback
            // is over.
            currentAngle = swingAngle + (restAngle - swingAngle) * d / 0.1f;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

// Animations 0 to 3 show answers 1 to 4 highlighted, and 4 to 7 show them pressed, hence k - 1 and
// k + 3 in the callers.
void C_SmallGame04::SetHighlight(int k, unsigned animation)
{
    highlighted = k;
    highlight->SetAnimation(animation);
}

// Asks the mouse first, then the arrows, Enter and the number keys. Holding a button or key shows
// the answer pressed, and releasing it submits the answer. A mouse resting on an area without a
// click lets the keys through, but highlights its own area again on the next call.
void C_SmallGame04::HandleInput()
{
    C_SmallGameBackend& b = Backend();
    if (const int k = AreaUnderMouse(kAnswerAreas, 4)) {
        SetHighlight(k, unsigned(k - 1));
        const int button = b.GetMouseButtonState(0);
        if (button == kInputHeld) {
            highlight->SetAnimation(unsigned(k + 3));
            return;
        }
        if (button == kInputReleased) {
            chosen = k;
            CheckAnswer();
            return;
        }
    }

    // The grid is 1 2 over 3 4; each case tests its two keys in turn.
    switch (highlighted) {
    case 0:
        if (KeyPressed(kKeyUp) || KeyPressed(kKeyDown) || KeyPressed(kKeyLeft))
            SetHighlight(1, 0);
        else if (KeyPressed(kKeyRight))
            SetHighlight(1, 0);
        break;
    case 1:
        // These are separate tests, so with both keys pressed in one frame the later one wins:
        // Right and Down together lead from 1 to 3. Unlisted directions do nothing, as the grid
        // does not wrap around.
        if (KeyPressed(kKeyRight)) SetHighlight(2, 1);
        if (KeyPressed(kKeyDown)) SetHighlight(3, 2);
        break;
    case 2:
        if (KeyPressed(kKeyLeft)) SetHighlight(1, 0);
        if (KeyPressed(kKeyDown)) SetHighlight(4, 3);
        break;
    case 3:
        if (KeyPressed(kKeyRight)) SetHighlight(4, 3);
        if (KeyPressed(kKeyUp)) SetHighlight(1, 0);
        break;
    case 4:
        if (KeyPressed(kKeyLeft)) SetHighlight(3, 2);
        if (KeyPressed(kKeyUp)) SetHighlight(2, 1);
        break;
    default:
        break;
    }

    const int enter = b.GetKeyState(kKeyEnter);
    if (enter == kInputHeld) {
        // With nothing highlighted this sets animation 3 unseen, because RenderPlay draws the
        // highlight just for a nonzero number.
        highlight->SetAnimation(unsigned(highlighted + 3));
        return;
    }
    if (enter == kInputReleased) {
        chosen = highlighted;
        CheckAnswer();
        return;
    }
    int state = 0;
    if (const int k = NumberKey(4, state)) {
        // A number key skips the highlighting step: holding it highlights and presses its answer
        // at once, and its release submits it.
        if (state == kInputHeld) {
            SetHighlight(k, unsigned(k + 3));
        } else {
            chosen = k;
            CheckAnswer();
        }
    }
}

void C_SmallGame04::CheckAnswer()
{
    C_SmallGameBackend& b = Backend();
    if (chosen == questions[size_t(currentQuestion)].correct) {
        b.PlaySound("6019.wav");
        score += 10;
        lastAnswerRight = 1;
    } else {
        b.PlaySound("6020.wav");
        lastAnswerRight = 0;
    }
    // The sign goes beside the chosen answer. A choice of 0, from Enter with nothing highlighted,
    // matches neither branch and leaves the sign where it last stood.
    if (chosen >= 1 && chosen <= 4)
        signPosition = {kSigns[chosen - 1][0], kSigns[chosen - 1][1]};
    else if (chosen == kNoAnswer)
        signPosition = {340, 440};
    // Cleared after the sign is placed, since that still needs chosen. The reset to kNoAnswer is
    // what a later time-out relies on.
    highlighted = 0;
    chosen = kNoAnswer;
    quizState = kFeedback;
    quizStateTime = now;
}

void C_SmallGame04::DrawQuestionAndAnswers()
{
    C_SmallGameBackend& b = Backend();
    const C_SmallGame04_Question& q = questions[size_t(currentQuestion)];
    b.DrawTextBox(110, 360, 580, 70, q.question, 0xFFFFFFFF, -1, kSecondsPerCharacter);
    for (int k = 0; k < 4; ++k) b.DrawString(kAnswerText[k][0], kAnswerText[k][1], q.answers[k], 0xFFFFFFFF);
}

void C_SmallGame04::RenderPlay()
{
    C_SmallGameBackend& b = Backend();
    background->Draw(0, 0);
    piece019->Draw(195, -8);
    figure->DrawEx(87, 106, 80, 270, currentAngle, 1, 1, 0xFFFFFFFF);
    piece022->Draw(0, 300);
    piece005->Draw(655, 205);
    piece007->Draw(675, 25);
    if (highlighted != 0) highlight->Draw(98, 485);
    switch (quizState) {
    case kLeadIn:
        // The lead-in ends as soon as the question is typed out.
        if (b.DrawTextBox(110, 360, 580, 70, questions[size_t(currentQuestion)].question, 0xFFFFFFFF,
                          quizStateTime, kSecondsPerCharacter)) {
            quizState = kAnswering;
            quizStateTime = now;
            currentAngle = restAngle;
        }
        break;
    case kAnswering:
        if (now - quizStateTime >= 0.3f) piece021->Draw(46, 6);
        if (8.0f - (now - quizStateTime) <= 5.0f) {
            countdownDigit->SetAnimation(unsigned(countdownFrame));
            // The alpha goes into the top byte over white: 127 gives 0x7FFFFFFF.
            countdownDigit->DrawEx(countdownPosition.x, countdownPosition.y, 0, 0, 0, countdownScale,
                                   countdownScale, uint32_t(countdownAlpha) << 24 | 0x00FFFFFF);
        }
        DrawQuestionAndAnswers();
        break;
    case kFeedback:
        DrawQuestionAndAnswers();
        (lastAnswerRight ? rightSign : wrongSign)->Draw(signPosition.x, signPosition.y);
        break;
    default:
        break;
    }
    DrawScoreDigits(*scoreDigits, score, {675, 705, 735}, 245);
    // The cast drops the fraction, so 12.9 s left shows as 12.
    DrawTimeDigits(*timeDigits, int(setup.playTime - Elapsed()), 690, 730, 40);
}

void C_SmallGame04::RenderLast()
{
    C_SmallGameBackend& b = Backend();
    mouseCursor->Draw(b.GetMouseX() - 12, b.GetMouseY() - 12);
}
