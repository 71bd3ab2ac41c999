#pragma once
// Owner of the current game state. States are made by factories registered under their ids; a
// change is only recorded when asked for and carried out by Update, after the current state's
// update, so that a state always finishes the frame in which it asked to leave.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class C_GameState;

class C_StateManager
{
public:
    using Factory = std::function<C_GameState*()>;

    explicit C_StateManager(int initialId);
    virtual ~C_StateManager();
    C_StateManager(const C_StateManager&) = delete;
    C_StateManager& operator=(const C_StateManager&) = delete;

    void RegisterState(int id, Factory factory);
    // Records the id; a later call in the same frame replaces it.
    void ChangeState(int id);
    C_GameState* GetCurrentState() const { return current; }
    int GetCurrentStateId() const { return currentId; }

    // Carries out a pending change: the old state is deleted, then the new one made; the frame is
    // not rendered. An id without a factory keeps the current state.
    virtual void Update();

protected:
    // Makes the state of the pending id the current one, with no purge and no render skip.
    void CreateRequestedState();

    C_GameState* current = nullptr;
    int32_t requested;
    int32_t currentId = 0;
    std::vector<std::pair<int, Factory>> factories;

private:
    const Factory* FindFactory(int id) const;
    // Replaces the current state by a new one of `id`; false (and said) when no factory has it.
    bool MakeState(int id);
    void ReportMissing(int id) const;
};
