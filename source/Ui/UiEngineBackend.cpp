// The toolkit's backend in the running game: the controller, the audio manager, the timer, the
// font drawer and the sprite classes.
#include "AudioManager.h"
#include "Controller.h"
#include "FontDrawer.h"
#include "Timer.h"
#include "UiBackend.h"

#include <utility>

namespace {

class C_EngineUiBackend final : public C_UiBackend
{
public:
    // Without a controller (it is made early in start-up) the mouse rests at the screen centre.
    int GetMouseX() override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c ? c->GetMouseX() : 400;
    }
    int GetMouseY() override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c ? c->GetMouseY() : 300;
    }
    int GetMouseButtonState(int button) override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c ? c->GetMouseButtonState(button) : 1;
    }
    int GetKeyState(int scanCode) override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c ? c->GetKeyState(scanCode) : 1;
    }
    bool IsMouseOver(const C_GameObject2D& object) override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c && c->IsMouseOver(object);
    }

    void PlaySound(const std::string& name) override { C_AudioManager::GetInstance()->PlaySound(name); }

    double GetGameSeconds() override
    {
        const C_Timer* timer = C_Timer::GetInstance();
        return timer ? timer->GetGameSeconds() : 0.0;
    }

    void DrawString(double x, double y, int height, const std::string& text, uint32_t colour) override
    {
        const std::pair<double, double> at{x, y};
        C_FontDrawer::GetInstance()->DrawString(&at, height, text, colour);
    }

    bool DrawTextBox(double x, double y, double width, double height, int fontHeight, const std::string& text,
                     uint32_t colour, float startTime) override
    {
        return C_FontDrawer::GetInstance()->DrawTextBox({x, y}, {width, height}, fontHeight, text, colour,
                                                        startTime);
    }

    std::unique_ptr<C_UiPicture> MakePicture(const std::string&) override { return nullptr; }
    std::unique_ptr<C_UiTemplateSprite> MakeTemplateSprite(const std::string&) override { return nullptr; }
};

} // namespace

C_UiBackend& GetEngineUiBackend()
{
    static C_EngineUiBackend backend;
    return backend;
}
