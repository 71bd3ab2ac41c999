// The mini-games' backend in the running game: the timer, the controller, the audio manager, the
// template sprites, the font drawer and the view.
#include "minigames/SmallGameBackend.h"

#include "engine/Controller.h"
#include "engine/EngineAudio.h"
#include "engine/TemplateSprite.h"
#include "engine/Timer.h"
#include "engine/View.h"

#include "Ui/FontDrawer.h"
#include "Ui/UiBackend.h"

namespace {

// Adapts a C_TemplateSprite to the mini-games' interface. It holds the sprite by value, so both
// live and die together, and packs the loose coordinates into the pairs the engine sprite takes.
class C_EngineSmallGameSprite final : public C_SmallGameSprite
{
public:
    explicit C_EngineSmallGameSprite(const std::string& key) : sprite(key) {}
    void SetAnimation(unsigned animation) override { sprite.SetAnimation(animation); }
    unsigned GetAnimation() const override { return sprite.GetAnimation(); }
    void Advance() override { sprite.Advance(); }
    void Draw(double x, double y) override { sprite.Draw({x, y}); }
    void DrawEx(double x, double y, double centreX, double centreY, double angle, double scaleX,
                double scaleY, uint32_t colour) override
    {
        sprite.DrawEx({x, y}, {centreX, centreY}, angle, {scaleX, scaleY}, colour);
    }
    // The size is that of the unscaled picture, so a caller divides a wanted length by it to get a
    // DrawEx scale.
    int GetFrameWidth() const override { return sprite.GetSprite()->GetFrameWidth(); }
    int GetFrameHeight() const override { return sprite.GetSprite()->GetFrameHeight(); }

private:
    C_TemplateSprite sprite;
};

// The audio calls come from the C_EngineAudio base, which is given the audio manager's accessor.
// This class keeps no state: it looks the singletons up afresh on each call.
class C_EngineSmallGameBackend final : public C_EngineAudio<C_SmallGameBackend, &C_AudioManager::GetInstance>
{
public:
    double GetGameSeconds() override
    {
        const C_Timer* timer = C_Timer::Get();
        // Without a timer the clock stands at 0, so anything timed by differences makes no
        // progress.
        return timer ? timer->GetGameSeconds() : 0.0;
    }
    int64_t GetLastCounter() override
    {
        const C_Timer* timer = C_Timer::Get();
        // Without a timer the reading is 0, so a seed taken from it would be the same every time.
        return timer ? timer->GetLastCounter() : 0;
    }

    // The toolkit's engine backend reads the controller the same way (all up, the mouse at the
    // centre while there is none).
    int GetKeyState(int scanCode) override { return C_UiBackend::Engine().GetKeyState(scanCode); }
    int GetMouseButtonState(int button) override { return C_UiBackend::Engine().GetMouseButtonState(button); }
    int GetMouseX() override { return C_UiBackend::Engine().GetMouseX(); }
    int GetMouseY() override { return C_UiBackend::Engine().GetMouseY(); }
    void UsePadLayout(const C_PadLayout& layout) override
    {
        // With no controller the layout is dropped, not kept for later.
        if (C_Controller* c = C_Controller::GetInstance()) c->UsePadLayout(layout);
    }
    void SetMousePosition(int x, int y) override
    {
        if (C_Controller* c = C_Controller::GetInstance()) {
            const C_Vector2 p{double(x), double(y)};
            c->SetMousePosition(&p);
        }
    }

    std::unique_ptr<C_SmallGameSprite> MakeSprite(const std::string& key) override
    {
        // Each call builds a separate sprite owned by the caller, so two made from one key, like
        // the banner's bars, animate independently.
        return std::make_unique<C_EngineSmallGameSprite>(key);
    }

    void DrawString(double x, double y, const std::string& text, uint32_t colour) override
    {
        const C_Vector2 at{x, y};
        // The font drawer is used without a null test, so it must exist before a game draws text.
        C_FontDrawer::GetInstance()->DrawString(&at, 0, text, colour);
    }
    bool DrawTextBox(double x, double y, double width, double height, const std::string& text,
                     uint32_t colour, float startTime, float secondsPerCharacter) override
    {
        return C_FontDrawer::GetInstance()->DrawTextBoxAtSpeed({x, y}, {width, height}, 0, text, colour,
                                                               startTime, secondsPerCharacter);
    }

    void ShowLoading() override
    {
        // No view means no loading frame, and the game still loads.
        if (C_View* view = C_View::GetInstance()) view->ShowLoading();
    }
    void HideLoading() override
    {
        if (C_View* view = C_View::GetInstance()) view->HideLoading();
    }
};

} // namespace

C_SmallGameBackend& C_SmallGameBackend::Engine()
{
    // Built on the first call and kept until the program exits, so the reference stays valid for
    // the run.
    static C_EngineSmallGameBackend backend;
    return backend;
}
