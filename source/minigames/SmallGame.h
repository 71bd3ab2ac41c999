#pragma once
// What the six mini-games share: the four phases every game runs through (instructions, the
// opening banner, play, the result screen with its score count-up), their timings, the music
// scheme, the start and end sounds and the common sprites. Each game adds its play logic and its
// screens through the hooks below.
//
// One phase runs per frame: a phase entered in a frame starts its own logic in the next frame.
#include "minigames/SmallGameBanner.h"

#include "engine/PadLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_SmallGameSprite;
class C_SmallGameBackend;

class C_SmallGame
{
public:
    enum Phase
    {
        kInstructions = 0,
        kBanner = 1,
        kPlay = 2,
        kResult = 3,
    };

    // The fixed facts of one game.
    struct Setup
    {
        int number = 0;
        // Seconds: instructions, slide (game 3 only), banner, play, result.
        float instructionTime = 20, slideTime = 2, bannerTime = 3, playTime = 50, resultTime = 10;
        std::string playMusic;
        std::vector<std::string> ownSounds;
        // The play background's template key; empty when the game draws its own pictures.
        std::string background;
    };

    virtual ~C_SmallGame();
    C_SmallGame(const C_SmallGame&) = delete;
    C_SmallGame& operator=(const C_SmallGame&) = delete;

    // Sets running (once) and stamps the phase start with the current game seconds.
    virtual void Start();
    // One frame of logic and of drawing; nothing before Start.
    void Update();
    void Render();
    virtual int GetResult() const { return score; }
    // Game 6 only: whether the second fighter is the computer.
    virtual void SetAgainstComputer(bool) {}
    // What the game controllers' buttons do while the game runs: the standard layout (the d-pad
    // the arrow keys, A and B the mouse buttons) with the keys of the game's own added.
    virtual const C_PadLayout& PadLayout() const { return C_PadLayout::Standard(); }

    bool IsDone() const { return done != 0; }
    bool IsRunning() const { return running != 0; }
    int GetNumber() const { return setup.number; }
    int GetPhase() const { return phase; }
    float GetPhaseStart() const { return phaseStart; }
    float GetNow() const { return now; }
    int GetScore() const { return score; }
    bool IsCountUpPending() const { return countUpPending != 0; }

    // The music every game plays during its instructions and on its result screen.
    static constexpr const char* kInstructionMusic = "2004.mp3";
    static constexpr const char* kResultMusic = "2006.mp3";
    // The dimmer over the instructions and the result screen.
    static constexpr uint32_t kDimmerColour = C_SmallGameBanner::kColour;

    // Decimal digits, least significant first, at most `most` of them; 0 gives the one digit 0.
    static std::vector<int> Digits(int value, int most);

    // Shared with the parts of a game (its figures and throwers) as well.
    static C_SmallGameBackend& Backend();
    // Seeds the random generator from the timer's counter.
    static void Seed();
    // Seconds left as one or two digits: the tens (only when not 0) and the units.
    static void DrawTimeDigits(C_SmallGameSprite& digits, int seconds, double xTens, double xUnits, double y);
    // The layout of the games that choose with the arrow keys and answer with Enter (4 and 5): A
    // holds Enter as well.
    static const C_PadLayout& AnswerPadLayout();

protected:
    explicit C_SmallGame(const Setup& setup);

    // The common load, split around the game's own: the seed, the instruction panel and the
    // banner first; the other common sprites, the music and sounds and the instruction music last.
    void LoadFirst();
    void LoadLast();
    // A new phase stamps its start; setting the phase it already has keeps its start.
    void SetPhase(int n);
    // Mouse button 0, Space or Enter pressed this frame.
    static bool IsPress();
    static bool KeyPressed(int scanCode);
    // The first of `count` areas (left, top, right, bottom, bounds included) under the mouse,
    // numbered from 1; 0 for none.
    static int AreaUnderMouse(const int (*areas)[4], int count);
    // The first of the number keys "1" to `count` (scan codes 2 on) held or released this frame:
    // its number, with its input state in `state`; 0 for none.
    static int NumberKey(int count, int& state);

    float Elapsed() const { return now - phaseStart; }
    std::unique_ptr<C_SmallGameSprite> Sprite(const std::string& key);

    // ---- hooks ----
    // Every frame of a running game, right after the clock is sampled.
    virtual void OnFrame() {}
    // Every frame of the banner phase, after the banner's update.
    virtual void OnBannerFrame() {}
    virtual void OnPlayStart() {}
    // One frame of play before the time limit; true when the game's own end is reached.
    virtual bool UpdatePlay() { return false; }
    // Phase 3 with the result music and, when there is a score, the count-up sound.
    virtual void EndPlay();
    virtual void UpdateResult();
    virtual void DrawBackground();
    virtual void DrawInstructionsExtra() {}
    virtual void RenderPlay() = 0;
    // The result score with its count-up (game 6 shows a banner instead).
    virtual void DrawResult() { DrawResultScore(); }
    // Over every phase (games 4 and 5: the mouse cursor).
    virtual void RenderLast() {}

    void DrawResultScore();
    void DrawDimmer();
    // The score with at most three digits and no leading zeros: the hundreds at x[0], the tens at
    // x[1], the units at x[2].
    static void DrawScoreDigits(C_SmallGameSprite& digits, int value, const double (&x)[3], double y);

    Setup setup;
    uint8_t running = 0;
    uint8_t done = 0;
    uint8_t countUpPending = 1;
    int32_t score = 0;
    float now = 0;
    float phaseStart = 0;
    int32_t phase = kInstructions;
    std::unique_ptr<C_SmallGameBanner> banner;
    std::unique_ptr<C_SmallGameSprite> instructionPanel;
    std::unique_ptr<C_SmallGameSprite> background;
    std::unique_ptr<C_SmallGameSprite> resultPanel;
    std::unique_ptr<C_SmallGameSprite> resultDigits;
    std::unique_ptr<C_SmallGameSprite> dimmer;
    std::unique_ptr<C_SmallGameSprite> startPrompt;
    std::unique_ptr<C_SmallGameSprite> resultPrompt;
    uint32_t dimmerColour = 0;
};
