/*
 * Runs the frame that the small games share: instructions, banner, play and result, each with a
 * time limit from the setup. LoadFirst and LoadLast create the sprites and sounds, and both must
 * precede Start, because Update and Render use those sprites without testing them once running is
 * set. Update reads the clock once per frame and switches phases through SetPhase; Render draws
 * whatever the phase calls for. The score feeds a count-up on the result screen, whose pending
 * flag is shared by UpdateResult and DrawResultScore, and done marks the end.
 */
#include "minigames/SmallGame.h"

#include "minigames/SmallGameBackend.h"

#include "engine/InputState.h"
#include "engine/Random.h"
#include "engine/ScanCodes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// "G_" + game + "_" + three digits + ".txt".
std::string Key(int game, int n)
{
    // The number is padded to three digits: game 4 and 13 give "G_4_013.txt".
    char key[32];
    std::snprintf(key, sizeof key, "G_%d_%03d.txt", game, n);
    return key;
}

} // namespace

C_SmallGame::C_SmallGame(const Setup& s) : setup(s) {}

C_SmallGame::~C_SmallGame()
{
    // The sound effects stay loaded in the audio manager; the three pieces of music go.
    C_SmallGameBackend& b = Backend();
    b.UnloadMusic(kInstructionMusic);
    b.UnloadMusic(setup.playMusic);
    b.UnloadMusic(kResultMusic);
}

C_SmallGameBackend& C_SmallGame::Backend()
{
    return C_SmallGameBackend::Get();
}

std::unique_ptr<C_SmallGameSprite> C_SmallGame::Sprite(const std::string& key)
{
    return Backend().MakeSprite(key);
}

void C_SmallGame::Seed()
{
    plat::Srand(static_cast<uint32_t>(Backend().GetLastCounter()));
}

void C_SmallGame::LoadFirst()
{
    Seed();
    instructionPanel = Sprite(Key(setup.number, 1));
    banner = std::make_unique<C_SmallGameBanner>();
    const int32_t screen[4] = {0, 0, 800, 600};
    banner->SetLayout(screen);
}

void C_SmallGame::LoadLast()
{
    const int n = setup.number;
    if (!setup.background.empty()) background = Sprite(setup.background);
    resultPanel = Sprite(Key(n, 13));
    resultDigits = Sprite(Key(n, 14));
    dimmer = Sprite("C_0001.txt");
    dimmerColour = kDimmerColour;
    startPrompt = Sprite(Key(n, 16));
    resultPrompt = Sprite(Key(n, 17));

    C_SmallGameBackend& b = Backend();
    b.LoadMusic(kInstructionMusic, true);
    b.LoadMusic(setup.playMusic, true);
    b.LoadMusic(kResultMusic, true);
    for (int i = 6001; i <= 6006; ++i) b.LoadSound(std::to_string(i) + ".wav");
    for (const std::string& sound : setup.ownSounds) b.LoadSound(sound);
    // Set directly and not through SetPhase, because Start stamps phaseStart later. Time spent
    // between loading and Start is thus not taken from the instructions.
    phase = kInstructions;
    countUpPending = 1;
    b.StopAllMusic();
    b.PlayMusic(kInstructionMusic);
}

void C_SmallGame::Start()
{
    running = 1;
    now = phaseStart = float(Backend().GetGameSeconds());
}

// Asking for the current phase again does nothing, so its clock is not restarted. The new phase
// begins at the time Update read for this frame.
void C_SmallGame::SetPhase(int n)
{
    if (phase == n) return;
    phase = n;
    phaseStart = now;
}

bool C_SmallGame::IsPress()
{
    C_SmallGameBackend& b = Backend();
    return b.GetMouseButtonState(0) == kInputPressed || b.GetKeyState(kKeySpace) == kInputPressed ||
           b.GetKeyState(kKeyEnter) == kInputPressed;
}

const C_PadLayout& C_SmallGame::AnswerPadLayout()
{
    // Built once, from a copy, so the extra key does not alter the standard layout.
    static const C_PadLayout layout =
        C_PadLayout(C_PadLayout::Standard()).AddKey(plat::PadButton::A, kKeyEnter);
    return layout;
}

bool C_SmallGame::KeyPressed(int scanCode)
{
    return Backend().GetKeyState(scanCode) == kInputPressed;
}

// Returns the 1-based number of the first area that holds the mouse, or 0 for none. All four edges
// are inclusive, so where two areas touch, the one listed first wins.
int C_SmallGame::AreaUnderMouse(const int (*areas)[4], int count)
{
    C_SmallGameBackend& b = Backend();
    const int x = b.GetMouseX();
    const int y = b.GetMouseY();
    for (int k = 1; k <= count; ++k) {
        const int* a = areas[k - 1];
        if (x >= a[0] && x <= a[2] && y >= a[1] && y <= a[3]) return k;
    }
    return 0;
}

// Returns the lowest number key that is held or was just released, with its state in `state`. A
// key in its pressed frame is passed over. On a return of 0, `state` holds whatever the last key
// tested had. The scan codes must be consecutive from kKey1.
int C_SmallGame::NumberKey(int count, int& state)
{
    for (int k = 1; k <= count; ++k) {
        state = Backend().GetKeyState(kKey1 - 1 + k);
        if (state == kInputHeld || state == kInputReleased) return k;
    }
    return 0;
}

void C_SmallGame::Update()
{
    if (!running) return;
    C_SmallGameBackend& b = Backend();
    b.UsePadLayout(PadLayout());
    now = float(b.GetGameSeconds());
    instructionPanel->Advance();
    OnFrame();
    switch (phase) {
    case kInstructions:
        if (Elapsed() >= setup.instructionTime || IsPress()) {
            SetPhase(kBanner);
            banner->Start();
            b.StopAllMusic();
            b.PlayMusic(setup.playMusic);
        }
        startPrompt->Advance();
        break;
    case kBanner:
        banner->Update();
        OnBannerFrame();
        if (Elapsed() >= setup.bannerTime) {
            SetPhase(kPlay);
            OnPlayStart();
        }
        break;
    case kPlay:
        // Time is tested first, so UpdatePlay does not run in the frame where it has run out. A
        // true result from UpdatePlay ends the play early.
        if (Elapsed() >= setup.playTime || UpdatePlay()) EndPlay();
        break;
    case kResult:
        UpdateResult();
        break;
    default:
        break;
    }
}

void C_SmallGame::EndPlay()
{
    C_SmallGameBackend& b = Backend();
    SetPhase(kResult);
    b.StopAllMusic();
    b.PlayMusic(kResultMusic);
    // Accompanies the count-up, which has nothing to count for a score of 0. UpdateResult stops it
    // when the player skips ahead.
    if (score != 0) b.PlaySound("6003.wav");
}

// The first press during the count-up only completes it; a further press ends the game. Once the
// count-up has finished by itself, one press is enough. Running out of time ends the game in
// either case.
void C_SmallGame::UpdateResult()
{
    C_SmallGameBackend& b = Backend();
    if (Elapsed() < setup.resultTime) {
        resultPrompt->Advance();
        if (IsPress()) {
            if (countUpPending) {
                // The count-up jumps to the full score.
                countUpPending = 0;
                b.StopSound("6003.wav");
            } else {
                done = 1;
                b.StopAllMusic();
            }
        }
    } else {
        done = 1;
        b.StopAllMusic();
    }
}

void C_SmallGame::Render()
{
    if (!running) return;
    switch (phase) {
    case kInstructions:
        DrawBackground();
        DrawDimmer();
        instructionPanel->Draw(0, 0);
        DrawInstructionsExtra();
        startPrompt->Draw(272, 472);
        break;
    case kBanner:
        DrawBackground();
        banner->Render();
        break;
    case kPlay:
        RenderPlay();
        break;
    case kResult:
        DrawBackground();
        DrawDimmer();
        resultPanel->Draw(140, 140);
        resultPrompt->Draw(302, 368);
        DrawResult();
        break;
    default:
        break;
    }
    // Comes after the switch, so that what it draws lies over every phase.
    RenderLast();
}

void C_SmallGame::DrawBackground()
{
    // A setup without a background name leaves this sprite null.
    if (background) background->Draw(0, 0);
}

void C_SmallGame::DrawDimmer()
{
    dimmer->DrawEx(0, 0, 0, 0, 0, 800, 600, dimmerColour);
}

// Splits a value into decimal digits, units first: 307 gives 7, 0, 3. Zero and negative values
// give a single 0. At most `most` digits are kept and the higher ones are lost, so 123456 with a
// limit of 5 gives 6, 5, 4, 3, 2.
std::vector<int> C_SmallGame::Digits(int value, int most)
{
    std::vector<int> digits;
    if (value < 0) value = 0;
    for (int i = 0; i < most; ++i) {
        digits.push_back(value % 10);
        if (value / 10 == 0) break;
        value /= 10;
    }
    return digits;
}

// Shows the score growing in step with time: 300 reads 150 after 1 s. Clearing countUpPending
// here, while drawing, is also what lets the next press in UpdateResult close the screen.
void C_SmallGame::DrawResultScore()
{
    float t = Elapsed() * 0.5f;
    int shown = score;
    if (countUpPending) {
        // The count-up runs over the first 2 s of the result screen, and ends here.
        if (t >= 1.0f) {
            countUpPending = 0;
            t = 1.0f;
        }
        // In single precision the largest score rounds up past the int range.
        shown = static_cast<int>(std::min<double>(float(score) * t, INT32_MAX));
    }
    const std::vector<int> digits = Digits(shown, 5);
    for (size_t i = 0; i < digits.size(); ++i) {
        resultDigits->SetAnimation(unsigned(digits[i]));
        // Units stand at x = 500 and each higher digit 60 further left, so 307 puts its 3 at 380.
        resultDigits->Draw(500 - 60.0 * double(i), 300);
    }
}

// Draws up to three digits without leading zeros: 7 shows the units alone. The tens are drawn even
// when 0 if a hundreds digit precedes them, as in 105. Above 999 only the last three digits
// appear, 1234 as 234.
void C_SmallGame::DrawScoreDigits(C_SmallGameSprite& digits, int v, const double (&x)[3], double y)
{
    if (v < 0) v = 0;
    if (v / 100 > 0) {
        digits.SetAnimation(unsigned(v / 100 % 10));
        digits.Draw(x[0], y);
    }
    if (v / 100 > 0 || (v / 10) % 10 >= 1) {
        digits.SetAnimation(unsigned((v / 10) % 10));
        digits.Draw(x[1], y);
    }
    digits.SetAnimation(unsigned(v % 10));
    digits.Draw(x[2], y);
}

// Drops a leading zero, so 7 draws one digit. From 100 on only the last two digits appear: 125
// shows 25. Negative times show 0.
void C_SmallGame::DrawTimeDigits(C_SmallGameSprite& digits, int t, double xTens, double xUnits, double y)
{
    if (t < 0) t = 0;
    if (t / 10 > 0) {
        digits.SetAnimation(unsigned(t / 10 % 10));
        digits.Draw(xTens, y);
    }
    digits.SetAnimation(unsigned(t % 10));
    digits.Draw(xUnits, y);
}
