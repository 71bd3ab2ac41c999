// The toolkit's backend in the running game: the controller, the audio manager, the timer, the
// font drawer and the sprite classes.
#include "FontDrawer.h"
#include "UiBackend.h"
#include "engine/Console.h"
#include "engine/Controller.h"
#include "engine/EngineAudio.h"
#include "engine/Error.h"
#include "engine/InputState.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/TemplateSprite.h"
#include "engine/Timer.h"

#include <utility>

namespace {

// Holds its sprite by value, so the picture and the engine sprite live and die together; whoever
// receives the unique_ptr from MakePicture owns both.
class C_EnginePicture final : public C_UiPicture
{
public:
    explicit C_EnginePicture(const std::string& path) : sprite(path, 0) {}
    int GetFrameWidth() const override { return sprite.GetFrameWidth(); }
    int GetFrameHeight() const override { return sprite.GetFrameHeight(); }
    void SetFrame(int frame) override { sprite.SetFrame(frame); }
    void Render(double x, double y, double scaleX, double scaleY, uint32_t colour) override
    {
        // The sprite takes position, centre, angle and scale by address, so they are named locals
        // that outlast the call. The zero centre and zero angle keep the scaling about the
        // top-left corner, as C_UiPicture::Render promises.
        const C_Vector2 at{x, y};
        const C_Vector2 centre{0, 0};
        const C_Vector2 scale{scaleX, scaleY};
        const double angle = 0.0;
        sprite.Render(&at, &centre, &angle, &scale, colour);
    }

private:
    C_Sprite sprite;
};

// Forwards to a template sprite held by value. Nothing here moves the animation on by itself: the
// owner calls Advance, and the draws show whatever state that left.
class C_EngineTemplateSprite final : public C_UiTemplateSprite
{
public:
    explicit C_EngineTemplateSprite(const std::string& key) : sprite(key) {}
    void SetAnimation(unsigned animation) override { sprite.SetAnimation(animation); }
    void Advance() override { sprite.Advance(); }
    void Draw(double x, double y) override { sprite.Draw({x, y}); }
    void DrawEx(double x, double y, double scaleX, double scaleY, uint32_t colour) override
    {
        // The second pair is the centre and the 0.0 the angle, neither of which the interface
        // offers, so template sprites drawn through it are never rotated.
        sprite.DrawEx({x, y}, {0, 0}, 0.0, {scaleX, scaleY}, colour);
    }

private:
    C_TemplateSprite sprite;
};

// Stand-ins for a data folder without any templates (an empty working folder): they draw nothing,
// so that the engine still starts there; every key counts as known then. A folder with a template
// file gets the real objects, and a key or picture it lacks is a fatal error that names it.
class C_MissingPicture final : public C_UiPicture
{
public:
    int GetFrameWidth() const override { return 0; }
    int GetFrameHeight() const override { return 0; }
    void SetFrame(int) override {}
    void Render(double, double, double, double, uint32_t) override {}
};

class C_MissingTemplateSprite final : public C_UiTemplateSprite
{
public:
    void SetAnimation(unsigned) override {}
    void Advance() override {}
    void Draw(double, double) override {}
    void DrawEx(double, double, double, double, uint32_t) override {}
};

bool WithoutTemplates()
{
    return C_TemplateRegistry::GetInstance()->Size() == 0;
}

// The sound calls come from C_EngineAudio, which is given the audio manager's getter; the rest is
// forwarded here. Every input method looks the controller up at the time of the call and has a
// neutral answer for null, so widgets may be updated before the controller exists and get real
// input as soon as it does.
class C_EngineUiBackend final : public C_EngineAudio<C_UiBackend, &C_AudioManager::GetInstance>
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
    // Without a controller the answer is up, not 0: code 0 means held, so a zero default would
    // read as a button kept down.
    int GetMouseButtonState(int button) override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c ? c->GetMouseButtonState(button) : kInputUp;
    }
    int GetKeyState(int scanCode) override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c ? c->GetKeyState(scanCode) : kInputUp;
    }
    // A layout claimed while there is no controller is dropped, not kept for later. Screens claim
    // theirs in every frame they need it, so the next claim makes up for it.
    void UsePadLayout(const C_PadLayout& layout) override
    {
        if (C_Controller* c = C_Controller::GetInstance()) c->UsePadLayout(layout);
    }
    // The four numbers go on as one braced rectangle in the order x, y, width, height. Without a
    // controller the offer is dropped, as a layout is.
    void OfferPadTarget(double x, double y, double width, double height) override
    {
        if (C_Controller* c = C_Controller::GetInstance()) c->OfferPadTarget({x, y, width, height});
    }
    bool PointerRestsUnderPad() override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c && c->PointerRestsUnderPad();
    }
    int GetMouseWheel() override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c ? c->GetMouseWheel() : 0;
    }
    bool IsPadInUse() override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c && c->IsPadInUse();
    }
    // Without a controller nothing is under the mouse, not even an object that covers the (400,
    // 300) the position getters then report.
    bool IsMouseOver(const C_GameObject2D& object) override
    {
        const C_Controller* c = C_Controller::GetInstance();
        return c && c->IsMouseOver(object);
    }

    // Before the timer exists the time is 0.0, so an effect started that early records 0 as its
    // start.
    double GetGameSeconds() override
    {
        const C_Timer* timer = C_Timer::Get();
        return timer ? timer->GetGameSeconds() : 0.0;
    }

    void DrawString(double x, double y, int height, const std::string& text, uint32_t colour) override
    {
        const C_Vector2 at{x, y};
        C_FontDrawer::GetInstance()->DrawString(&at, height, text, colour);
    }

    // The drawer's result is passed back unchanged, because callers wait on it to learn that the
    // whole text is shown.
    bool DrawTextBox(double x, double y, double width, double height, int fontHeight, const std::string& text,
                     uint32_t colour, float startTime) override
    {
        return C_FontDrawer::GetInstance()->DrawTextBox({x, y}, {width, height}, fontHeight, text, colour,
                                                        startTime);
    }

    std::unique_ptr<C_UiPicture> MakePicture(const std::string& path) override
    {
        if (WithoutTemplates()) return std::make_unique<C_MissingPicture>();
        return std::make_unique<C_EnginePicture>(path);
    }
    std::unique_ptr<C_UiTemplateSprite> MakeTemplateSprite(const std::string& key) override
    {
        if (WithoutTemplates()) return std::make_unique<C_MissingTemplateSprite>();
        return std::make_unique<C_EngineTemplateSprite>(key);
    }
    bool HasTemplate(const std::string& key) override
    {
        return WithoutTemplates() || C_TemplateRegistry::GetInstance()->Find(key) != nullptr;
    }
};

} // namespace

C_UiBackend& C_UiBackend::Engine()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls and the caller must not delete it.
    static C_EngineUiBackend backend;
    return backend;
}
