#pragma once
// The shared manager of the six mini-games: the in-game state starts game n through it, forwards
// update and draw while a game runs, and takes the integer result once the host is idle again.
#include <cstdint>
#include <functional>
#include <memory>

class C_SmallGame;

class C_SmallGameHost
{
public:
    // Makes game n (1-6), loading everything it needs.
    using Factory = std::function<std::unique_ptr<C_SmallGame>(int n)>;

    // The host, created on first call; the application object deletes it at shut-down.
    static C_SmallGameHost* GetInstance();

    C_SmallGameHost();
    ~C_SmallGameHost();
    C_SmallGameHost(const C_SmallGameHost&) = delete;
    C_SmallGameHost& operator=(const C_SmallGameHost&) = delete;

    // Starts game n (1-6); other numbers are ignored.
    void Start(int n);
    // Game 6 only: whether the duel's other side is the computer.
    void SetDuelAgainstComputer(bool againstComputer);
    void Update();
    void Render();
    // True when no game is current.
    bool IsIdle() const;
    // The result of the game that ended (0 while one is still current); deletes every game.
    int Finish();
    void DeleteAll();

    // The game object in slot n - 1 (null when none).
    C_SmallGame* GetGame(int n) const;
    int GetLastGame() const { return lastGame; }

    // The games' own classes.
    static std::unique_ptr<C_SmallGame> MakeGame(int n);
    // Tests: makes the games with `factory` instead (an empty one goes back to the games' own).
    static void SetFactoryForTest(Factory factory);

private:
    std::unique_ptr<C_SmallGame> slots[6];
    int32_t currentGame = 0;
    int32_t lastGame = 0;
};
