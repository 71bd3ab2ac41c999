/*
 * Drives C_Console through its stream operators and reads back the lines it keeps, newest at index
 * 0. The constructor writes the first line from g_CommandLine, so a test that checks that text
 * sets the global before building the console and clears it afterwards. Only one console may live
 * at a time, so the tests keep theirs in a local scope.
 */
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
    // Installed before the console is built, so the constructor's own line is traced too: that
    // one, a, b, the numbers and the empty line make five.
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

// The command line comes as the system gives it (UTF-8) and is shown in the console's own text:
// Chinese as its characters, a character that text lacks as one '?'.
TEST(ConsoleTest, TheFirstLineShowsTheCommandLineAsTyped)
{
    // In the second path the six bytes before b are one character of four bytes and one of two,
    // hence two question marks.
    struct Case
    {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"--data /srv/\xE9\x81\x8A\xE6\x88\xB2 \xE8\xB3\x87\xE6\x96\x99/GAME",
         "--data /srv/\xB9\x43\xC0\xB8 \xB8\xEA\xAE\xC6/GAME"},
        {"--data /a\xF0\x9F\x98\x80\xC3\xA4"
         "b",
         "--data /a??b"},
    };
    for (const Case& c : cases) {
        g_CommandLine = c.typed;
        C_Console console;
        EXPECT_EQ(console.GetLines().back(),
                  std::string("Please Enter [ Run XXXX ] for running the Test: ") + c.shown + "'");
    }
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
