#include "minigames/SmallGameHost.h"

#include "minigames/SmallGame.h"
#include "minigames/SmallGame01.h"
#include "minigames/SmallGame02.h"
#include "minigames/SmallGame03.h"
#include "minigames/SmallGame04.h"
#include "minigames/SmallGame05.h"
#include "minigames/SmallGame06.h"
#include "minigames/SmallGameBackend.h"

#include "platform/Trace.h"

#include <string>

namespace {
C_SmallGameHost* s_Host = nullptr;
C_SmallGameHost::Factory& TestFactory()
{
    static C_SmallGameHost::Factory factory;
    return factory;
}
} // namespace

C_SmallGameHost* C_SmallGameHost::GetInstance()
{
    if (!s_Host) s_Host = new C_SmallGameHost(); // deleted by the application object's teardown
    return s_Host;
}

C_SmallGameHost::C_SmallGameHost() = default;

C_SmallGameHost::~C_SmallGameHost()
{
    DeleteAll();
    if (s_Host == this) s_Host = nullptr;
}

std::unique_ptr<C_SmallGame> C_SmallGameHost::MakeGame(int n)
{
    switch (n) {
    case 1:
        return std::make_unique<C_SmallGame01>();
    case 2:
        return std::make_unique<C_SmallGame02>();
    case 3:
        return std::make_unique<C_SmallGame03>();
    case 4:
        return std::make_unique<C_SmallGame04>();
    case 5:
        return std::make_unique<C_SmallGame05>();
    case 6:
        return std::make_unique<C_SmallGame06>();
    default:
        return nullptr;
    }
}

void C_SmallGameHost::SetFactoryForTest(Factory factory)
{
    TestFactory() = std::move(factory);
}

void C_SmallGameHost::Start(int n)
{
    if (n < 1 || n > 6) return;
    C_SmallGameBackend& backend = C_SmallGameBackend::Get();
    backend.ShowLoading();
    slots[n - 1].reset();
    try {
        slots[n - 1] = TestFactory() ? TestFactory()(n) : MakeGame(n);
    } catch (...) {
        // A game that cannot load (a missing template, a damaged question file): the loading frame
        // ends and the report goes to the caller. No game is current, and the game's number stays
        // the last one, so that Finish hands back 0 for it as for a game that ended.
        backend.HideLoading();
        currentGame = 0;
        lastGame = n;
        throw;
    }
    if (!slots[n - 1]) {
        backend.HideLoading();
        return;
    }
    slots[n - 1]->Start();
    currentGame = n;
    lastGame = n;
    backend.HideLoading();
    plat::Trace("minigame", std::to_string(n));
}

void C_SmallGameHost::SetDuelAgainstComputer(bool againstComputer)
{
    if (slots[5]) slots[5]->SetAgainstComputer(againstComputer);
}

void C_SmallGameHost::Update()
{
    if (currentGame < 1 || currentGame > 6) return;
    C_SmallGame* game = slots[currentGame - 1].get();
    game->Update();
    if (game->IsDone()) currentGame = 0;
}

void C_SmallGameHost::Render()
{
    if (currentGame < 1 || currentGame > 6) return;
    slots[currentGame - 1]->Render();
}

bool C_SmallGameHost::IsIdle() const
{
    return currentGame == 0;
}

int C_SmallGameHost::Finish()
{
    if (currentGame != 0) return 0;
    int r = 0;
    const int game = lastGame;
    if (game >= 1 && game <= 6) {
        // A game that could not load has no object and scores 0.
        if (slots[game - 1]) r = slots[game - 1]->GetResult();
        plat::Trace("result", std::to_string(game) + " " + std::to_string(r));
    }
    DeleteAll();
    lastGame = 0;
    return r;
}

void C_SmallGameHost::DeleteAll()
{
    for (std::unique_ptr<C_SmallGame>& slot : slots) slot.reset();
}

C_SmallGame* C_SmallGameHost::GetGame(int n) const
{
    return n >= 1 && n <= 6 ? slots[n - 1].get() : nullptr;
}
