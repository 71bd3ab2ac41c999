#include "engine/StateManager.h"

#include "engine/AppGlobals.h"
#include "engine/Error.h"
#include "engine/GameState.h"
#include "engine/Texture.h"

#include "platform/Trace.h"

#include <string>

C_StateManager::C_StateManager(int initialId) : requested(initialId) {}

C_StateManager::~C_StateManager()
{
    delete current;
}

void C_StateManager::RegisterState(int id, Factory factory)
{
    factories.emplace_back(id, std::move(factory));
}

void C_StateManager::ChangeState(int id)
{
    requested = id;
    plat::Trace("request", std::to_string(id));
}

const C_StateManager::Factory* C_StateManager::FindFactory(int id) const
{
    for (const auto& [factoryId, factory] : factories)
        if (factoryId == id) return &factory;
    return nullptr;
}

void C_StateManager::ReportMissing(int id) const
{
    const std::string text = "C_StateManager::Update(): no state " + std::to_string(id) +
                             ", staying in state " + std::to_string(currentId);
    ReportFailureReason(text);
}

bool C_StateManager::MakeState(int id)
{
    // Looked up before the old state goes, so that an unknown id leaves the game in a state.
    const Factory* factory = FindFactory(id);
    if (!factory) {
        ReportMissing(id);
        return false;
    }
    // The old state goes before the new one is made: the new one never sees the old one's objects.
    delete current;
    current = nullptr;
    current = (*factory)();
    currentId = id;
    plat::Trace("state", std::to_string(id));
    return true;
}

void C_StateManager::CreateRequestedState()
{
    const int id = requested;
    requested = 0;
    MakeState(id);
}

void C_StateManager::Update()
{
    if (requested == 0) return;
    const int id = requested;
    requested = 0;
    if (!MakeState(id)) return;
    // The pictures only the old state used go now that the new one holds its own.
    C_Texture::Purge(false);
    g_RenderSkipFlag = 1;
}
