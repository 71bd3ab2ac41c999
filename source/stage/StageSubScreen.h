#pragma once
// One of the scenario stage's eight sub-screens (modes 1-8: roulette, bonus points, results board,
// gift, shop, partner choice, profile, hairstyle) as the stage drives it. The stage makes one with
// the kind's factory (StageSubScreens.h) when a script opens it, takes the kind's start step, calls
// Update and reads the kind's own done signal every frame until it is done, and draws it.
#include <string>

class C_StageSubScreen
{
public:
    virtual ~C_StageSubScreen() = default;

    // Results board: variant 0, 1 or 2, set before Start (other values change nothing).
    virtual void SetVariant(int) {}
    // The step the stage takes right after making the screen: the roulette, the partner choice,
    // the profile and the hairstyle start, the results board begins; the bonus points, the gift
    // and the shop have none.
    virtual void Start() {}
    // One frame. The bonus points and the shop answer non-zero once closed; the gift answers its
    // result (0 still open, -1 closed, otherwise the item given), which the stage keeps as its own
    // result every frame. The others answer 0 and report through IsDone.
    virtual int Update() = 0;
    // The done flag of the roulette, the results board, the partner choice, the profile and the
    // hairstyle, read by the stage after each Update.
    virtual bool IsDone() const { return false; }
    virtual void Draw() = 0;

    // Roulette: the place picked, 1-18.
    virtual int GetResult() const { return 0; }
    // Results board: a copy of its summary text.
    virtual std::string GetText() const { return {}; }
};
