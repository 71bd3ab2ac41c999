#pragma once
// Test states that write what happens to them into one shared log, and can ask for a state change
// or throw from their update.
#include "engine/Error.h"
#include "engine/GameState.h"
#include "engine/Model.h"

#include <string>
#include <vector>

inline std::vector<std::string> g_stateLog;

class C_RecordingState : public C_GameState
{
public:
    explicit C_RecordingState(int id) : id(id) { g_stateLog.push_back("make " + std::to_string(id)); }
    ~C_RecordingState() override { g_stateLog.push_back("delete " + std::to_string(id)); }
    void HandleInput() override { g_stateLog.push_back("input " + std::to_string(id)); }
    void Update() override
    {
        g_stateLog.push_back("update " + std::to_string(id));
        if (throwOnUpdate) throw Error("C_RecordingState::Update(): broken", "state.cpp", 42);
        if (request != 0) C_Model::GetInstance()->ChangeState(request);
        request = 0;
    }
    void Draw() override { g_stateLog.push_back("draw " + std::to_string(id)); }

    // Asked for once, in the next update.
    int request = 0;
    bool throwOnUpdate = false;
    // Lets a test fill the object list (the destructor then reports it).
    void ListObject(C_GameObject2D* object) { objectList.push_back(object); }

private:
    int id;
};

// Registrations for ids 2 to 7 of recording states (the first state is 2).
inline std::vector<C_Model::Registration> RecordingStates()
{
    std::vector<C_Model::Registration> list;
    for (int id = 2; id <= 7; ++id) list.emplace_back(id, [id] { return new C_RecordingState(id); });
    return list;
}
