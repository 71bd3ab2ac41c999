// The game's command line: the folders, the window, --help and --version, and one message naming a
// bad option.
#include "game/CommandLine.h"

#include <gtest/gtest.h>

// Words are read from left to right: what stands before --help or --version is kept, and --help
// ends the reading, so a --bogus after it is no error. An empty value, as in "--save-dir=", is
// refused just like a missing one.
TEST(CommandLineTest, OptionsFillTheRunAndABadOneIsNamed)
{
    using enum E_CommandLineAsk;
    struct Case
    {
        std::vector<std::string> args;
        std::string data, save;
        // Unset when neither --window nor --fullscreen was given, which differs from false, the
        // window asked for.
        std::optional<bool> fullscreen;
        E_CommandLineAsk ask;
        std::string error; // empty: the command line is good
    };
    const Case cases[] = {
        {{}, "", "", std::nullopt, Play, ""},
        {{"--data", "/games/mine", "--save-dir", "saves"}, "/games/mine", "saves", std::nullopt, Play, ""},
        {{"--data=/games/a b", "--save-dir=s"}, "/games/a b", "s", std::nullopt, Play, ""},
        {{"--window"}, "", "", false, Play, ""},
        {{"--window", "--fullscreen"}, "", "", true, Play, ""}, // the last one holds
        {{"--data", "x", "--help", "--bogus"}, "x", "", std::nullopt, Help, ""},
        {{"-h", "--bogus"}, "", "", std::nullopt, Help, ""},
        {{"--window", "--version"}, "", "", false, Version, ""},
        {{"--version=2"}, "", "", std::nullopt, Play, "--version takes no value"},
        {{"--bogus"}, "", "", std::nullopt, Play, "unknown option --bogus"},
        {{"-d"}, "", "", std::nullopt, Play, "unknown option -d"},
        {{"/games/mine"}, "", "", std::nullopt, Play, "unexpected word /games/mine"},
        {{"--data"}, "", "", std::nullopt, Play, "--data needs a folder"},
        {{"--save-dir="}, "", "", std::nullopt, Play, "--save-dir needs a folder"},
        {{"--window=1"}, "", "", std::nullopt, Play, "--window takes no value"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        RunOptions options;
        // Starts as something other than Play, so that the rows expecting Play pass only if the
        // parser sets it.
        E_CommandLineAsk ask = E_CommandLineAsk::Version;
        std::string error;
        const bool good = ParseCommandLine(c.args, options, ask, error);
        EXPECT_EQ(good, c.error.empty());
        // After a bad option only the message counts; what the options hold by then is left
        // unchecked.
        if (!good) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(options.dataFolder, c.data);
        EXPECT_EQ(options.saveFolder, c.save);
        EXPECT_EQ(options.fullscreen, c.fullscreen);
        EXPECT_EQ(ask, c.ask);
    }
    // The help has to spell each option as the user types it, with DIR standing for the folder.
    for (const char* option :
         {"--data DIR", "--save-dir DIR", "--window", "--fullscreen", "-h, --help", "--version"})
        EXPECT_NE(CommandLineHelp().find(option), std::string::npos) << option;
}
