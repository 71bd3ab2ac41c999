/*
 * Supplies a minimal game whose play phase only draws its background, so tests can drive the
 * shared phases with a chosen score and end play on demand.
 */
#pragma once
// A game with the common phases only, whose score the test sets.
#include "FakeGameBackend.h"

#include "minigames/SmallGame.h"

#include <string>
#include <vector>

class StubGame : public C_SmallGame
{
public:
    static Setup SetupFor(int n)
    {
        Setup s;
        s.number = n;
        s.playTime = 50;
        s.playMusic = "2001.mp3";
        s.ownSounds = {"6007.wav"};
        s.background = "G_" + std::to_string(n) + "_003.txt";
        return s;
    }
    // Both loading steps run here, so the game is ready once built. A given log must outlive the
    // game, since the destructor writes to it too; null records nothing.
    explicit StubGame(int n, std::vector<std::string>* log = nullptr) : C_SmallGame(SetupFor(n)), log(log)
    {
        LoadFirst();
        LoadLast();
        if (log) log->push_back("make " + std::to_string(n));
    }
    ~StubGame() override
    {
        if (log) log->push_back("destroy " + std::to_string(GetNumber()));
    }
    using C_SmallGame::DrawScoreDigits;
    void SetScore(int s) { score = s; }
    void MarkDone() { done = 1; }

protected:
    void RenderPlay() override { DrawBackground(); }

private:
    std::vector<std::string>* log;
};
