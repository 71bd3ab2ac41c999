// The application object's start-up load: the shared managers first, then the world.
#include "board/BoardWorld.h"
#include "board/WalkableCells.h"
#include "engine/AudioManager.h"
#include "engine/EngineAudio.h"
#include "engine/Model.h"
#include "engine/TemplateRegistry.h"
#include "game/Game.h"
#include "minigames/SmallGameHost.h"

#include "Ui/FontDrawer.h"
#include "Ui/ScreenOverlays.h"

#include <cstring>

namespace {

// What the settings file sets reaches the engine's managers through this.
class C_EngineSettings : public C_SettingsLink
{
public:
    explicit C_EngineSettings(C_Game& game) : game(game) {}
    void SetMusicVolume(int volume) override
    {
        // A negative value is out of range like one above 100: the manager ignores it.
        if (game.p_AudioManager) game.p_AudioManager->SetMusicVolume(volume < 0 ? 101u : volume);
    }
    void SetSoundVolume(int volume) override
    {
        if (game.p_AudioManager) game.p_AudioManager->SetSoundVolume(volume < 0 ? 101u : volume);
    }
    void SetTextSpeed(float secondsPerCharacter) override
    {
        if (game.p_FontDrawer) game.p_FontDrawer->SetSecondsPerCharacter(secondsPerCharacter);
    }
    // The board's walk factor; a factor of 0 or less is ignored, since a pawn must always arrive.
    void SetWalkSpeedFactor(float factor) override
    {
        if (factor > 0.0f) game.walkFactor = factor;
    }
    void SetTextSpeedLevel(int level) override
    {
        if (game.p_FontDrawer) game.p_FontDrawer->SetTextSpeed(level);
    }
    // The board takes the setting when it is made; the factor is the setting's at once.
    void SetWalkSpeedSetting(int setting) override
    {
        if (setting < 1 || setting > 10) return;
        game.walkSpeedSetting = setting;
        game.walkFactor = C_BoardWorld::SpeedFactor(setting);
    }

private:
    C_Game& game;
};

// The music of the places and the scripts' music and sounds, played through the audio manager
// while it exists.
C_EngineAudio<C_GameAudio, &LiveAudioManager> s_EngineAudio;

// The state machine of the running game, for the scripts that ask for the ending video.
class C_EngineStates : public C_StateLink
{
public:
    void ChangeState(int state) override
    {
        if (C_Model* model = C_Model::GetInstance()) model->ChangeState(state);
    }
};

C_EngineStates s_EngineStates;

} // namespace

int C_Game::LoadData()
{
    // The shared managers, in this order: font drawer, audio manager, template registry (which
    // loads the template file), mini-game host, screen overlays.
    p_FontDrawer = C_FontDrawer::GetInstance();
    p_AudioManager = C_AudioManager::GetInstance();
    p_TemplateRegistry = C_TemplateRegistry::GetInstance();
    p_SmallGameHost = C_SmallGameHost::GetInstance();
    p_ScreenOverlays = C_ScreenOverlays::GetInstance();
    escapeFlag = 0;
    std::memset(typedText, 0, sizeof typedText);

    C_EngineSettings settings(*this);
    p_SettingsLink = &settings;
    const int result = LoadWorld(".");
    p_SettingsLink = nullptr;
    LoadReadLines();
    p_TownMap = std::make_unique<C_WalkableCells>(folder);
    p_MapLink = p_TownMap.get();
    p_AudioLink = &s_EngineAudio;
    p_StateLink = &s_EngineStates;
    return result;
}
