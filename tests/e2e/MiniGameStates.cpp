// Linked only into qvplay-minigames: the first state of the run hosts the mini-game host and starts
// game QV_MINIGAME (1-6, from the environment) in its first frame, as the in-game state does in
// its mini-game mode (a game that cannot load is noted, as there); QV_DUEL_HUMANS=1 makes the duel
// one of two humans. When the game has ended the state takes its result and shows nothing more.
#include "engine/DataNote.h"
#include "engine/Error.h"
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
            try {
                host->Start(game);
            } catch (const Error& e) {
                // As the in-game state: a game that cannot load is noted, the host stays idle and
                // hands back 0.
                NoteData(e.GetMessage());
            }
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
