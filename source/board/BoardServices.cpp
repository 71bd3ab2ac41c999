/*
 * Passes the board's requests on to the engine's view, controller, model and timer. An override
 * fetches its singleton anew at the call and does nothing when it gets null, so callers need no
 * check and get no report. Music and sounds are left to the base class template, which is handed
 * LiveAudioManager to reach the audio.
 */
#include "board/BoardServices.h"

#include "engine/Controller.h"
#include "engine/EngineAudio.h"
#include "engine/Model.h"
#include "engine/Timer.h"
#include "engine/View.h"

namespace {

// Each reaches its engine object only while it exists, so that a board made without the whole
// engine still runs.
class C_EngineBoardServices final : public C_EngineAudio<C_BoardServices, &LiveAudioManager>
{
public:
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
        if (C_Timer* t = C_Timer::Get()) t->SetSpeed(factor);
    }
};

} // namespace

C_BoardServices& C_BoardServices::Engine()
{
    // Built at the first call and shared by later ones.
    static C_EngineBoardServices engine;
    return engine;
}
