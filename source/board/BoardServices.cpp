#include "board/BoardServices.h"

#include "engine/AudioManager.h"
#include "engine/Controller.h"
#include "engine/GameFrame.h"
#include "engine/Model.h"
#include "engine/Timer.h"
#include "engine/View.h"

namespace {

// Each reaches its engine object only while it exists, so that a board made without the whole
// engine still runs.
class C_EngineBoardServices final : public C_BoardServices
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
    bool IsMusicPlaying(const std::string& name) override
    {
        C_AudioManager* a = Audio();
        return a && a->IsMusicPlaying(name);
    }
    void StopMusic(const std::string& name) override
    {
        if (C_AudioManager* a = Audio()) a->StopMusic(name);
    }
    void UnloadMusic(const std::string& name) override
    {
        if (C_AudioManager* a = Audio()) a->UnloadMusic(name);
    }
    void LoadSound(const std::string& name) override
    {
        if (C_AudioManager* a = Audio()) a->LoadSound(name);
    }
    void ShowLoading() override
    {
        if (C_View* v = C_View::GetInstance()) v->ShowLoading();
    }
    void HideLoading() override
    {
        if (C_View* v = C_View::GetInstance()) v->HideLoading();
    }
    void SetClear(bool enabled, uint32_t colour) override
    {
        if (C_View* v = C_View::GetInstance()) {
            v->SetClearEnabled(enabled ? 1 : 0);
            v->SetClearColor(colour);
        }
    }
    void SetJoystickEnabled(bool enabled) override
    {
        if (C_Controller* c = C_Controller::GetInstance()) c->SetJoystickEnabled(enabled);
    }
    void RequestState(int id) override
    {
        if (C_Model* m = C_Model::GetInstance()) m->ChangeState(id);
    }
    void SetClockSpeed(int factor) override
    {
        if (C_Timer* t = C_Timer::GetInstance()) t->SetSpeed(factor);
    }

private:
    // Only the one the application object made: never made here on the way down.
    static C_AudioManager* Audio()
    {
        C_GameFrame* game = C_GameFrame::GetInstance();
        return game ? game->p_AudioManager : nullptr;
    }
};

} // namespace

C_BoardServices& C_BoardServices::Engine()
{
    static C_EngineBoardServices engine;
    return engine;
}
