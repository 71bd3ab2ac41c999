/*
 * Feeds script lines to InputScript and checks both what it queues and what it refuses. Accepted
 * lines are held by frame: Deliver(frame) posts that frame's events to the window system's message
 * queue, and each PeekMessage here takes the next one off it. Refused lines make AddLine or Load
 * return false and put the reason in the error string. Frame numbers may repeat from line to line
 * but not fall, so a script has to be added in playing order.
 */
#include "InputScript.h"
#include "TempDir.h"

#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(InputScriptTest, QueuesEachFramesEventsInFileOrder)
{
    // The queue is shared by the whole process: a message left by an earlier test would be peeked
    // before this script's own.
    plat::ClearMessages();
    InputScript script;
    std::string error;
    for (const char* line :
         {"# start", "", "2 char 9", "2 text a中文 # kept", "2 char 27", "3 char 102 synthetic  # fps"})
        ASSERT_TRUE(script.AddLine(line, error)) << line << ": " << error;
    ASSERT_TRUE(script.AddLine("4 close", error)) << error;
    // No line names frame 1, so delivering it must leave the queue empty.
    script.Deliver(1);
    plat::Message m;
    EXPECT_FALSE(plat::PeekMessage(m));

    script.Deliver(2);
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.kind, plat::MessageKind::Char);
    EXPECT_EQ(m.ch, 9);
    EXPECT_FALSE(m.synthetic);
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.ch, 'a');
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.kind, plat::MessageKind::ImeResult);
    // The two Chinese characters arrive together as one ImeResult in Big5, two bytes each (A4A4,
    // A4E5), while the ASCII around them comes as single Char messages.
    EXPECT_EQ(m.text, "\xA4\xA4\xA4\xE5");
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.kind, plat::MessageKind::Char);
    EXPECT_EQ(m.ch, ' ');
    // In a text event the # belongs to the text; after the char event of frame 3 it starts a
    // comment.
    for (char c : std::string("# kept")) {
        ASSERT_TRUE(plat::PeekMessage(m));
        EXPECT_EQ(m.ch, static_cast<unsigned char>(c));
    }
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.ch, 27);
    EXPECT_FALSE(plat::PeekMessage(m));

    script.Deliver(3);
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.ch, 'f');
    EXPECT_TRUE(m.synthetic);

    // The window's close button, as the window manager tells it.
    script.Deliver(4);
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.kind, plat::MessageKind::Close);
    EXPECT_FALSE(plat::PeekMessage(m));
}

TEST(InputScriptTest, RefusesBadLinesWithTheReason)
{
    struct Case
    {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"0 char 9", "frames start at 1"},
        {"x char 9", "bad frame number"},
        {"2 char 300", "bad character code"},
        {"2 char 9 loud", "unexpected"},
        {"2 text", "needs its text"},
        {"2 warp 1", "unknown event 'warp'"},
        {"2147483648 char 9", "end at 2147483647"},
        {"99999999999999999999 char 9", "bad frame number"},
        {"2 pad 8 plug", "bad controller '8'"},
        {"2 pad -1 plug", "bad controller"},
        {"2 pad 0 plug now", "unexpected 'now'"},
        {"2 pad 0 guide down", "no controller button is called 'guide'"},
        {"2 pad 0 a held", "ends in down or up"},
        {"2 pad 0 axis leftz 3", "no controller axis is called 'leftz'"},
        {"2 pad 0 axis leftx 32768", "-32768 to 32767"},
        {"2 pad 0 axis leftx", "-32768 to 32767"},
        {"2 wheel 0", "other than 0"},
        {"2 wheel up", "a wheel event takes notches"},
        {"2 wheel 1 2", "a wheel event takes notches"},
        {"2 close now", "unexpected 'now' after close"},
    };
    // Each line gets a new script, so its refusal cannot come from the frame of a line before it.
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.AddLine(c.line, error)) << c.line;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << ": " << error;
    }
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.Load("/nonexistent/in.txt", error));
    // A folder opens like a file here, and would read as an empty script.
    EXPECT_FALSE(script.Load("/", error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    // The largest frame a 32-bit int holds is still accepted; one more is refused in the table
    // above.
    EXPECT_TRUE(script.AddLine("2147483647 char 9", error)) << error;
    // These need new scripts: after frame 2147483647, frame 3 would be refused as going back.
    for (const char* line : {"3 pad 7 unplug", "3 pad 0 dpright up", "3 pad 1 axis triggerright -32768"})
        EXPECT_TRUE(InputScript().AddLine(line, error)) << line << ": " << error;
}

// A frame smaller than the one before it is refused, at that line; equal frames are one frame's
// events. (A script whose setup block was pasted again behind itself delivered its presses twice.)
TEST(InputScriptTest, RefusesAFrameThatGoesBack)
{
    InputScript script;
    std::string error;
    // The commented-out frame 3 does not count as a step back between 5 and 6.
    for (const char* line : {"5 key 28 down", "5 key 28 up", "# 3 char 9", "6 char 9"})
        ASSERT_TRUE(script.AddLine(line, error)) << line << ": " << error;
    EXPECT_FALSE(script.AddLine("4 char 9", error));
    EXPECT_NE(error.find("frame 4 comes after frame 6"), std::string::npos) << error;

    TempDir dir;
    std::ofstream(dir / "in.txt") << "# setup\n7 key 1 down\n8 key 1 up\n7 key 1 down\n9 key 1 up\n";
    InputScript fromFile;
    EXPECT_FALSE(fromFile.Load(dir / "in.txt", error));
    EXPECT_NE(error.find("in.txt:4: frame 7 comes after frame 8"), std::string::npos) << error;
}
