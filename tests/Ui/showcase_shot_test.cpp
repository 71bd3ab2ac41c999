// The showcase state drawn by the real renderer (headless software device): two pictures are
// written into the build folder for a person to look at, and a few facts about them are checked.
#include "Ui/MouseCursor.h"
#include "Ui/ScreenOverlays.h"
#include "support/ToolkitShowcase.h"

#include "Ui/FontDrawer.h"
#include "engine/Timer.h"

#include "platform/Clock.h"
#include "platform/Render.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The engine's backend with the mouse held where the test puts it.
class PointedBackend : public C_UiBackend
{
public:
    // Installs itself for as long as it lives, so code that asks for the backend gets the fixed
    // pointer; the destructor puts null back.
    PointedBackend() { Install(this); }
    ~PointedBackend() override { Install(nullptr); }
    // This point lies on row 2 of the choice, which is why the test later expects 2 to be
    // highlighted.
    int x = 300;
    int y = 482;
    // Everything but the mouse position is passed on to this engine backend, so the drawing is the
    // real one.
    C_UiBackend& e = C_UiBackend::Engine();
    int GetMouseX() override { return x; }
    int GetMouseY() override { return y; }
    int GetMouseButtonState(int b) override { return e.GetMouseButtonState(b); }
    int GetKeyState(int k) override { return e.GetKeyState(k); }
    bool IsMouseOver(const C_GameObject2D& o) override { return e.IsMouseOver(o); }
    void PlaySound(const std::string& n) override { e.PlaySound(n); }
    double GetGameSeconds() override { return e.GetGameSeconds(); }
    void DrawString(double px, double py, int h, const std::string& t, uint32_t c) override
    {
        e.DrawString(px, py, h, t, c);
    }
    bool DrawTextBox(double px, double py, double w, double h, int fh, const std::string& t, uint32_t c,
                     float s) override
    {
        return e.DrawTextBox(px, py, w, h, fh, t, c, s);
    }
    std::unique_ptr<C_UiPicture> MakePicture(const std::string& p) override { return e.MakePicture(p); }
    std::unique_ptr<C_UiTemplateSprite> MakeTemplateSprite(const std::string& k) override
    {
        return e.MakeTemplateSprite(k);
    }
    bool HasTemplate(const std::string& k) override { return e.HasTemplate(k); }
};

// Pixels are stored row by row. There is no bounds check, so x and y must lie inside the image.
plat::Argb PixelAt(const plat::Image& img, int x, int y)
{
    return img.pixels[size_t(y) * img.width + x];
}

TEST(ToolkitShowcaseTest, MessageThenChoiceOnTheRealRenderer)
{
    ASSERT_TRUE(plat::OpenRenderDevice());
    PointedBackend pointer;
    C_Timer timer;
    C_Timer::Install(&timer);
    C_ScreenOverlays overlays;
    C_FontDrawer* font = C_FontDrawer::GetInstance();
    auto state = std::make_unique<C_ToolkitShowcase>();

    plat::Image message, choice;
    // The virtual clock moves a sixtieth of a second per pass, so the 180 frames cover three
    // seconds whatever the speed of the machine. Frame 90 falls at 1.5 seconds, while the message
    // is still being typed, and by the last frame the choice is up. The clock must advance before
    // the updates so that they see the new time.
    for (int frame = 1; frame <= 180; ++frame) {
        plat::AdvanceVirtualClock(1.0 / 60.0);
        font->Update();
        overlays.Update();
        timer.Update();
        state->Update();
        ASSERT_TRUE(plat::ClearRect({0, 0, 800, 600}, 0xFF000000));
        ASSERT_TRUE(plat::BeginScene());
        ASSERT_TRUE(plat::SpriteBegin());
        state->Draw();
        plat::SpriteEnd();
        plat::EndScene();
        ASSERT_TRUE(plat::Present());
        if (frame == 90) {
            EXPECT_EQ(state->GetDialogue().GetState(), C_ScenarioDig::kTyping);
            ASSERT_TRUE(plat::ReadFrame(message));
        }
    }
    EXPECT_EQ(state->GetDialogue().GetState(), C_ScenarioDig::kChoice);
    EXPECT_EQ(state->GetDialogue().GetHighlighted(), 2);
    EXPECT_EQ(C_MouseCursor::GetInstance()->GetShape(), 1u);
    // The loop has ended, so this reads the last frame presented, with the choice on it.
    ASSERT_TRUE(plat::ReadFrame(choice));
    // QV_SHOT_DIR must be a string literal, since it is joined to the file name at compile time.
    EXPECT_TRUE(plat::WritePng(QV_SHOT_DIR "/toolkit-message.png", message));
    EXPECT_TRUE(plat::WritePng(QV_SHOT_DIR "/toolkit-choice.png", choice));
    // The half-transparent pink bar over row 2 tints the band below it pink: its green drops.
    const plat::Argb bar = PixelAt(choice, 720, 485);
    // Green is bits 8 to 15. The sample at y 485 is under the bar and the one at y 540 is clear of
    // it; a gap of more than 20 keeps small shading differences from passing as a tint.
    EXPECT_LT((bar >> 8) & 0xFF, ((PixelAt(choice, 720, 540) >> 8) & 0xFF) - 20);

    // The state goes first, while the font drawer, the timer and the render device it was drawn
    // with still exist.
    state.reset();
    delete font;
    // The timer is a local, so the installed pointer is cleared before it goes out of scope.
    C_Timer::Install(nullptr);
    plat::CloseRenderDevice();
}

} // namespace
