#include "engine/Console.h"

#include "engine/AppGlobals.h"
#include "engine/Error.h"

#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ConsoleTest, StreamsTextAndNumbersIntoLinesNewestFirst)
{
    g_CommandLine = "-x";
    std::vector<std::string> traced;
    plat::SetTraceSink(
        [&](const char* kind, const std::string& text) { traced.push_back(std::string(kind) + " " + text); });
    C_Console console;
    EXPECT_EQ(C_Console::GetInstance(), &console);
    ASSERT_EQ(console.GetLines().size(), 1u);
    EXPECT_EQ(console.GetLines()[0], "Please Enter [ Run XXXX ] for running the Test: -x'");

    console << "a\nb" << C_Console::endl;
    console << "n=" << -3 << " u=" << 7u << " l=" << 8L << " d=" << 2.5 << C_Console::endl;
    console << C_Console::endl; // an empty line is a line too
    const std::vector<std::string> expected = {"", "n=-3 u=7 l=8 d=2.5", "b", "a"};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(console.GetLines()[i], expected[i]);
    ASSERT_EQ(traced.size(), 5u);
    EXPECT_EQ(traced[1], "console a");
    EXPECT_EQ(traced[2], "console b");
    plat::SetTraceSink(nullptr);
    g_CommandLine.clear();
}

TEST(ConsoleTest, KeepsTheLastFifteenLinesAndIsSingle)
{
    C_Console console;
    EXPECT_THROW(C_Console second, Error);
    for (int i = 1; i <= 16; ++i) console << "line " << i << C_Console::endl;
    console.Update();
    ASSERT_EQ(console.GetLines().size(), 15u);
    EXPECT_EQ(console.GetLines().front(), "line 16");
    EXPECT_EQ(console.GetLines().back(), "line 2");
    EXPECT_FALSE(console.IsOpen());
    console.SetOpen(true);
    EXPECT_TRUE(console.IsOpen());
}

TEST(ConsoleTest, NoInstanceAfterDestruction)
{
    {
        C_Console console;
    }
    EXPECT_EQ(C_Console::GetInstance(), nullptr);
}
