/*
 * Checks the message queue, the main window's activation, the frame hooks, the virtual clock, and
 * the text and result-code conversions. The queue, frame counter and clock outlive a single test,
 * so tests that read the queue clear it first, the hook test resets the frames at both ends, and
 * the clock test measures from its own starting count.
 */
#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/FrameHooks.h"
#include "platform/ResultName.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

TEST(MessagesTest, QueueKeepsOrderAndQuitComesBehindWaitingMessages)
{
    plat::ClearMessages();
    plat::Message close;
    close.kind = plat::MessageKind::Close;
    plat::PostMessage(close);
    plat::PostQuit();
    plat::Message m;
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.kind, plat::MessageKind::Close);
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.kind, plat::MessageKind::Quit);
    EXPECT_FALSE(plat::PeekMessage(m));
}

TEST(MessagesTest, HeadlessWindowIsActiveFromItsCreation)
{
    plat::ClearMessages();
    ASSERT_TRUE(plat::CreateMainWindow("Quorvane", 800, 600));
    EXPECT_TRUE(plat::HasMainWindow());
    plat::Message m;
    // Creating the window is enough to queue the activation; nothing else is posted after the
    // clear.
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.kind, plat::MessageKind::Activate);
    EXPECT_TRUE(m.active);
    plat::DestroyMainWindow();
    EXPECT_FALSE(plat::HasMainWindow());
}

TEST(MessagesTest, FrameHooksRunOncePerFrameAndReportQueuedEvents)
{
    plat::ClearMessages();
    plat::ResetFrames();
    // Both hooks capture these vectors by reference, so neither may run after this test returns.
    std::vector<int> before, after;
    plat::SetBeforeFrameHook([&](int f) {
        before.push_back(f);
        // Posting in frame 2 alone makes StartFrame return false for frame 1 and true for frame 2.
        if (f == 2) plat::PostTypedText("a");
    });
    plat::SetAfterFrameHook([&](int f) { after.push_back(f); });
    EXPECT_EQ(plat::CurrentFrame(), 0);
    EXPECT_FALSE(plat::StartFrame());
    plat::EndFrame();
    EXPECT_TRUE(plat::StartFrame()); // frame 2's event waits: dispatch it first
    plat::Message m;
    EXPECT_TRUE(plat::PeekMessage(m));
    EXPECT_FALSE(plat::StartFrame()); // the same frame: no second run of the hook
    plat::EndFrame();
    EXPECT_EQ(before, (std::vector<int>{1, 2}));
    EXPECT_EQ(after, (std::vector<int>{1, 2}));
    plat::ResetFrames();
}

TEST(MessagesTest, VirtualClockMovesOnlyWhenTold)
{
    const int64_t start = plat::PerformanceCounter();
    const int64_t f = plat::PerformanceFrequency();
    EXPECT_EQ(plat::PerformanceCounter(), start);
    plat::AdvanceVirtualClock(0.5);
    EXPECT_EQ(plat::PerformanceCounter(), start + f / 2);
    // The target is an absolute count, not a duration: from start + f / 2 the clock moves only the
    // remaining half second.
    plat::SleepUntil(start + f);
    EXPECT_EQ(plat::PerformanceCounter(), start + f);
    EXPECT_EQ(plat::TickCount(), static_cast<uint32_t>(plat::PerformanceCounter() * 1000 / f));
}

TEST(MessagesTest, EncodingsAndResultNames)
{
    EXPECT_EQ(plat::Utf8ToCp950("中文"), "\xA4\xA4\xA4\xE5");
    EXPECT_EQ(plat::Cp950ToUtf8("\xA4\xA4\xA4\xE5"), "中文");
    // The literal below is split before b, c and d because they are hex digits and would otherwise
    // extend the escape in front of them.
    EXPECT_EQ(plat::Cp950ToUtf8("a\xA4"), "a?"); // a cut character
    // A character the game's text lacks is one '?', whatever its length in UTF-8; a broken
    // sequence is one too.
    EXPECT_EQ(plat::Utf8ToCp950("a\xC3\xA4"
                                "b\xF0\x9F\x98\x80"
                                "c\xE2\x82"
                                "d"),
              "a?b?c?d");
    EXPECT_EQ(plat::ResultName(static_cast<int32_t>(0x80004005u)), "E_FAIL");
    // A code without a name comes back as eight zero-padded hex digits.
    EXPECT_EQ(plat::ResultName(0x42), "0x00000042");
}
