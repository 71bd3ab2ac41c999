// The menu screens' host in the running game: the model, the view, the console, the audio
// manager, the application object's typed-text buffer, the controller and the template registry.
#include "Ui/MenuHost.h"

#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/Controller.h"
#include "engine/GameFrame.h"
#include "engine/Model.h"
#include "engine/TemplateRegistry.h"
#include "engine/View.h"

#include <cstring>

namespace {

C_MenuHost* s_Installed = nullptr;

class C_MenuEngineHost final : public C_MenuHost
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

    void StopAllMusic() override { C_AudioManager::GetInstance()->StopAllMusic(); }
    void LoadMusic(const std::string& name, bool loop) override
    {
        C_AudioManager::GetInstance()->LoadMusic(name, loop);
    }
    void PlayMusic(const std::string& name) override { C_AudioManager::GetInstance()->PlayMusic(name); }
    void StopMusic(const std::string& name) override { C_AudioManager::GetInstance()->StopMusic(name); }
    void UnloadMusic(const std::string& name) override { C_AudioManager::GetInstance()->UnloadMusic(name); }
    void LoadSound(const std::string& name) override { C_AudioManager::GetInstance()->LoadSound(name); }

    std::string TakeTypedText() override
    {
        C_GameFrame* game = C_GameFrame::GetInstance();
        if (!game) return {};
        const std::string text(game->typedText, strnlen(game->typedText, sizeof game->typedText));
        ClearTypedText();
        return text;
    }
    void ClearTypedText() override
    {
        if (C_GameFrame* game = C_GameFrame::GetInstance())
            std::memset(game->typedText, 0, sizeof game->typedText);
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

C_MenuHost& C_MenuHost::Get()
{
    static C_MenuEngineHost engine;
    return s_Installed ? *s_Installed : engine;
}

void C_MenuHost::Install(C_MenuHost* host)
{
    s_Installed = host;
}
