// The console in the running game: TAB opens it, "fps" and Enter switch the frame rate on; the
// frame shows the panel with its lines and the frame-rate text, and the trace has the reply.
#include "RecordingStates.h"

#include "engine/Model.h"
#include "game/MainLoop.h"

#include "platform/Clock.h"
#include "platform/FrameHooks.h"
#include "platform/Render.h"
#include "platform/Trace.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

void PostChar(unsigned char c)
{
    plat::Message message;
    message.kind = plat::MessageKind::Char;
    message.ch = c;
    plat::PostMessage(message);
}

int Count(const plat::Image& image, const plat::IntRect& rect, const std::function<bool(int, int, int)>& test)
{
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            const plat::Argb p = image.pixels[static_cast<size_t>(y) * image.width + x];
            n += test((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF) ? 1 : 0;
        }
    return n;
}

} // namespace

TEST(ConsoleInGameTest, TabFpsEnterOpensTheConsoleWithTheFrameRate)
{
    namespace fs = std::filesystem;
    const fs::path old = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("qv-console-e2e-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + dir.string() + " > /dev/null").c_str()), 0);
    fs::current_path(dir);

    std::vector<std::string> traced;
    plat::ClearMessages();
    plat::ResetFrames();
    C_Model::SetStateFactoriesForTest(RecordingStates());
    plat::SetTraceSink([&](const char* kind, const std::string& text) {
        traced.push_back(std::to_string(plat::CurrentFrame()) + " " + kind + " " + text);
    });
    plat::SetBeforeFrameHook([](int frame) {
        plat::AdvanceVirtualClock(1.0 / 60);
        if (frame == 3) PostChar(9);
        if (frame == 4) plat::PostTypedText("fps");
        if (frame == 5) PostChar(13);
    });
    constexpr int kShotFrame = 80; // the first figure (after a second) is shown from frame 75
    plat::Image shot;
    plat::SetAfterPresentHook([&](int frame) {
        if (frame == kShotFrame) plat::ReadFrame(shot);
    });
    plat::SetAfterFrameHook([](int frame) {
        if (frame == kShotFrame) plat::PostQuit();
    });
    RunOptions options;
    options.seed = 1;
    EXPECT_EQ(RunGame(options), 0);
    C_Model::SetStateFactoriesForTest({});
    plat::SetTraceSink(nullptr);
    plat::ResetFrames();
    plat::ClearMessages();
    fs::current_path(old);

    EXPECT_NE(std::find(traced.begin(), traced.end(), "5 console > FPS Turned On"), traced.end());
    ASSERT_EQ(shot.width, 800);
    plat::WritePng("console-open.png", shot);

    auto green = [](int r, int g, int b) { return g > 150 && r < 80 && b < 80; };
    auto magenta = [](int r, int g, int b) { return r > 150 && b > 150 && g < 80; };
    auto lit = [](int r, int g, int b) { return r + g + b > 0; };
    // The panel is down: its lines (the first line, the reply) are green text from x = 13.
    EXPECT_GT(Count(shot, {13, 0, 400, 180}, green), 100);
    EXPECT_EQ(Count(shot, {0, 0, 12, 600}, green), 0);
    // The frame-rate text at (0, 20), in magenta, over the panel.
    EXPECT_GT(Count(shot, {0, 20, 150, 40}, magenta), 20);
    // Below the panel and its input line nothing is drawn (the test states draw nothing).
    EXPECT_EQ(Count(shot, {0, 200, 800, 600}, lit), 0);
    fs::remove_all(dir);
}
