// The application object's start-up load: the shared managers first, then the world.
#include "engine/Game.h"

#include "Ui/ScreenOverlays.h"

#include <cstring>

int C_Game::LoadData()
{
    // The shared managers, fetched in this order by their accessors as each area adds them:
    // font drawer (C_FontDrawer::GetInstance), audio manager (C_AudioManager::GetInstance),
    // template registry (C_TemplateRegistry::GetInstance), mini-game host
    // (C_SmallGameHost::GetInstance), screen overlays (C_ScreenOverlays::GetInstance).
    p_ScreenOverlays = C_ScreenOverlays::GetInstance();
    escapeFlag = 0;
    std::memset(typedText, 0, sizeof typedText);
    return LoadWorld(".");
}
