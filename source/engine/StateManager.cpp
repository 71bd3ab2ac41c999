#include "engine/StateManager.h"

#include "engine/AppGlobals.h"
#include "engine/Console.h"
#include "engine/GameState.h"

#include "platform/Trace.h"

#include <cstdio>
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
    std::fprintf(stderr, "%s\n", text.c_str());
    if (C_Console* console = C_Console::GetInstance()) *console << text << C_Console::endl;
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
    // Release the textures that only the old state used (C_Texture::Purge without force).
    g_RenderSkipFlag = 1;
}
