// The menu screens' host in the running game: the model, the view, the console, the audio
// manager, the application object's typed-text buffer, the controller and the template registry.
#include "Ui/MenuHost.h"

#include "engine/Console.h"
#include "engine/Controller.h"
#include "engine/EngineAudio.h"
#include "engine/GameFrame.h"
#include "engine/Model.h"
#include "engine/TemplateRegistry.h"
#include "engine/View.h"

#include <cstring>

namespace {

class C_MenuEngineHost final : public C_EngineAudio<C_MenuHost, &C_AudioManager::GetInstance>
{
public:
    void RequestState(int id) override
    {
        if (C_Model* model = C_Model::GetInstance()) model->ChangeState(id);
    }
    void ShowLoading() override
    {
        if (C_View* view = C_View::GetInstance()) view->ShowLoading();
    }
    void HideLoading() override
    {
        if (C_View* view = C_View::GetInstance()) view->HideLoading();
    }
    void SetConsoleNoRender(bool on) override
    {
        if (C_Console* console = C_Console::GetInstance()) console->SetNoRender(on);
    }
    void ConsoleLine(const std::string& text) override
    {
        if (C_Console* console = C_Console::GetInstance()) *console << text << C_Console::endl;
    }
    void SetViewClearEnabled(bool on) override
    {
        if (C_View* view = C_View::GetInstance()) view->SetClearEnabled(on ? 1 : 0);
    }
    // The platform's window takes input-method text at all times, so there is nothing to switch.
    int SetDialogBoxMode(bool) override { return 0; }

    std::string TakeTypedText() override
    {
        C_GameFrame* game = C_GameFrame::Get();
        if (!game) return {};
        const std::string text(game->typedText, strnlen(game->typedText, sizeof game->typedText));
        ClearTypedText();
        return text;
    }
    void ClearTypedText() override
    {
        if (C_GameFrame* game = C_GameFrame::Get()) std::memset(game->typedText, 0, sizeof game->typedText);
    }
    void SetTextFieldFocus(bool focused) override
    {
        if (C_Controller* controller = C_Controller::GetInstance()) controller->SetTextFieldFocus(focused);
    }

    bool HasTemplate(const std::string& key) override
    {
        return C_TemplateRegistry::GetInstance()->Find(key) != nullptr;
    }
};

} // namespace

C_MenuHost& C_MenuHost::Engine()
{
    static C_MenuEngineHost engine;
    return engine;
}
