// The in-game screens' host in the running game: the audio manager, the font drawer and the
// board world.
#include "menus/InGameHost.h"

#include "board/BoardWorld.h"
#include "board/MiniMap.h"
#include "engine/AudioManager.h"
#include "world/GameWorld.h"

#include "Ui/FontDrawer.h"
#include "Ui/MenuHost.h"

namespace {

// Has no fields: each call fetches the engine object anew, so values are current and no pointer
// outlives its object here.
class C_InGameEngineHost final : public C_InGameHost
{
public:
    int GetMusicVolume() override
    {
        return static_cast<int>(C_AudioManager::GetInstance()->GetMusicVolume());
    }
    int GetSoundVolume() override
    {
        return static_cast<int>(C_AudioManager::GetInstance()->GetSoundVolume());
    }
    void SetMusicVolume(int v) override
    {
        // The cast wraps a negative value: -1 arrives as 4294967295, not as a small volume.
        C_AudioManager::GetInstance()->SetMusicVolume(static_cast<uint32_t>(v));
    }
    void SetSoundVolume(int v) override
    {
        C_AudioManager::GetInstance()->SetSoundVolume(static_cast<uint32_t>(v));
    }
    int GetTextSpeedLevel() override { return C_FontDrawer::GetInstance()->GetTextSpeedLevel(); }
    void SetTextSpeedLevel(int level) override { C_FontDrawer::GetInstance()->SetTextSpeed(level); }
    int GetWalkSpeedSetting() override
    {
        // Only peeks, so that asking is possible while there is no board; the 0 returned then lies
        // outside the levels 1-10.
        const C_BoardWorld* board = C_BoardWorld::PeekInstance();
        return board ? board->GetSpeedSetting() : 0;
    }
    void SetWalkSpeedSetting(int level) override { C_BoardWorld::GetInstance()->SetSpeedSetting(level); }
    int GetFixedRollTurns(int slot) override
    {
        // Without a board the answer is 0, the same as when no turns are left.
        const C_BoardWorld* board = C_BoardWorld::PeekInstance();
        return board ? board->GetPlayerFixedRollTurns(slot) : 0;
    }
    void OpenMiniMap() override
    {
        // Does nothing when there is no map, as does CloseMiniMap.
        if (C_MiniMap* map = C_MiniMap::PeekInstance()) map->Open();
    }
    void CloseMiniMap() override
    {
        if (C_MiniMap* map = C_MiniMap::PeekInstance()) map->Close();
    }
    bool KeepSettings(const S_KeptSettings& values) override
    {
        C_GameWorld* world = C_GameWorld::GetInstance();
        // No world means no settings to write, which counts as success so that the caller does not
        // take it for a failed write.
        if (!world) return true;
        std::string why;
        if (world->KeepSettings(values, &why)) return true;
        // The caller gets only false; the reason goes to the console here.
        C_MenuHost::Get().ConsoleLine("Tevrin.ini: not written: " + why);
        return false;
    }
};

} // namespace

C_InGameHost& C_InGameHost::Engine()
{
    static C_InGameEngineHost engine;
    return engine;
}
