// Linked only into qvplay-minigames: the first state of the run hosts the mini-game host and starts
// game QV_MINIGAME (1-6, from the environment) in its first frame, as the in-game state does in
// its mini-game mode; QV_DUEL_HUMANS=1 makes the duel one of two humans. When the game has ended
// the state takes its result and shows nothing more.
#include "engine/GameState.h"
#include "engine/Model.h"
#include "minigames/SmallGameHost.h"

#include <cstdlib>

namespace {

class C_MiniGameShowcase : public C_GameState
{
public:
    void Update() override
    {
        C_SmallGameHost* host = C_SmallGameHost::GetInstance();
        if (!started) {
            started = true;
            const char* n = std::getenv("QV_MINIGAME");
            game = n ? std::atoi(n) : 1;
            host->Start(game);
            if (game == 6) {
                const char* humans = std::getenv("QV_DUEL_HUMANS");
                host->SetDuelAgainstComputer(!(humans && std::atoi(humans) == 1));
            }
            return;
        }
        if (finished) return;
        host->Update();
        if (host->IsIdle()) {
            host->Finish();
            finished = true;
        }
    }
    void Draw() override
    {
        if (!finished) C_SmallGameHost::GetInstance()->Render();
    }

private:
    bool started = false;
    bool finished = false;
    int game = 1;
};

const bool kRegistered = [] {
    C_Model::SetStateFactoriesForTest({{C_Model::kInitialState, [] { return new C_MiniGameShowcase(); }}});
    return true;
}();

} // namespace
