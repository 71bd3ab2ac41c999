// The application object's start-up load: the shared managers first, then the world.
#include "engine/AudioManager.h"
#include "engine/Game.h"
#include "engine/Model.h"
#include "engine/TemplateRegistry.h"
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
    // The walk factor belongs to the board world, which keeps it once it exists.
    void SetWalkSpeedFactor(float) override {}

private:
    C_Game& game;
};

// The audio manager and the state machine as the scripts drive them; each call reaches the
// manager of the running game, and nothing once it is gone.
class C_EngineForScripts : public C_EngineLink
{
public:
    void LoadMusic(const std::string& name, bool loop) override
    {
        if (C_AudioManager* a = Audio()) a->LoadMusic(name, loop);
    }
    void PlayMusic(const std::string& name) override
    {
        if (C_AudioManager* a = Audio()) a->PlayMusic(name);
    }
    void StopMusic(const std::string& name) override
    {
        if (C_AudioManager* a = Audio()) a->StopMusic(name);
    }
    void UnloadMusic(const std::string& name) override
    {
        if (C_AudioManager* a = Audio()) a->UnloadMusic(name);
    }
    void StopAllMusic() override
    {
        if (C_AudioManager* a = Audio()) a->StopAllMusic();
    }
    void LoadSound(const std::string& name) override
    {
        if (C_AudioManager* a = Audio()) a->LoadSound(name);
    }
    void PlaySound(const std::string& name) override
    {
        if (C_AudioManager* a = Audio()) a->PlaySound(name);
    }
    void StopSound(const std::string& name) override
    {
        if (C_AudioManager* a = Audio()) a->StopSound(name);
    }
    void UnloadSound(const std::string& name) override
    {
        if (C_AudioManager* a = Audio()) a->UnloadSound(name);
    }
    void ChangeState(int state) override
    {
        if (C_Model* model = C_Model::GetInstance()) model->ChangeState(state);
    }

private:
    static C_AudioManager* Audio()
    {
        C_Game* game = C_Game::GetInstance();
        return game ? game->p_AudioManager : nullptr;
    }
};

C_EngineForScripts s_EngineForScripts;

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

    p_EngineLink = &s_EngineForScripts;
    C_EngineSettings settings(*this);
    p_SettingsLink = &settings;
    const int result = LoadWorld(".");
    p_SettingsLink = nullptr;
    return result;
}
