/*
 * Numbers the frames and calls the installed hooks around them; g_started marks a frame as begun
 * from StartFrame until EndFrame.
 */
#include "platform/FrameHooks.h"
#include "platform/detail/InputEvents.h"
#include "platform/detail/MessageQueue.h"

#include <utility>

namespace plat {

namespace {
FrameHook g_before;
FrameHook g_after;
FrameHook g_present;
int g_frame = 0;
bool g_started = false;
} // namespace

void SetBeforeFrameHook(FrameHook hook)
{
    g_before = std::move(hook);
}
void SetAfterFrameHook(FrameHook hook)
{
    g_after = std::move(hook);
}
void SetAfterPresentHook(FrameHook hook)
{
    g_present = std::move(hook);
}

bool StartFrame()
{
    // A repeated call before EndFrame returns false even with messages still waiting, so the frame
    // gets its turn.
    if (g_started) return false;
    g_started = true;
    ++g_frame;
    if (g_before) g_before(g_frame);
    // Window-system events waiting (injected input among them) are taken before the frame too.
    return detail::HasQueued() || detail::HasWaitingEvents();
}

void EndFrame()
{
    // Cleared before the hook runs; the next StartFrame then moves from, say, frame 1 to 2.
    g_started = false;
    if (g_after) g_after(g_frame);
}

void FramePresented()
{
    // A present before the first StartFrame reports frame 0.
    if (g_present) g_present(g_frame);
}

int CurrentFrame()
{
    return g_frame;
}

void ResetFrames()
{
    g_before = nullptr;
    g_after = nullptr;
    g_present = nullptr;
    g_frame = 0;
    g_started = false;
}

} // namespace plat
