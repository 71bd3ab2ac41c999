#pragma once
// Base of every game state. The model calls HandleInput (through the controller's poll), then
// Update, once per frame, and Draw once per rendered frame; the base versions do nothing.
#include <cstdint>
#include <deque>
#include <vector>

class C_GameObject2D;

class C_GameState
{
public:
    C_GameState() = default;
    C_GameState(const C_GameState&) = delete;
    C_GameState& operator=(const C_GameState&) = delete;
    virtual ~C_GameState();

    virtual void HandleInput() {}
    virtual void Update() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Draw() {}

protected:
    // Set to 7 by the quit state; nothing reads it.
    int32_t tag = 0;
    // Objects a state may list; the base never deletes them (each state deletes what it owns).
    std::vector<C_GameObject2D*> objectList;
    std::deque<C_GameObject2D*> queueA;
    std::deque<C_GameObject2D*> queueB;
};
