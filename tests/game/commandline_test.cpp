// The game's command line: the folders, the window, --help, and one message naming a bad option.
#include "game/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLineTest, OptionsFillTheRunAndABadOneIsNamed)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string data, save;
        std::optional<bool> fullscreen;
        bool help;
        std::string error; // empty: the command line is good
    };
    const Case cases[] = {
        {{}, "", "", std::nullopt, false, ""},
        {{"--data", "/games/mine", "--save-dir", "saves"}, "/games/mine", "saves", std::nullopt, false, ""},
        {{"--data=/games/a b", "--save-dir=s"}, "/games/a b", "s", std::nullopt, false, ""},
        {{"--window"}, "", "", false, false, ""},
        {{"--window", "--fullscreen"}, "", "", true, false, ""}, // the last one holds
        {{"--data", "x", "--help", "--bogus"}, "x", "", std::nullopt, true, ""},
        {{"--bogus"}, "", "", std::nullopt, false, "unknown option --bogus"},
        {{"-d"}, "", "", std::nullopt, false, "unknown option -d"},
        {{"/games/mine"}, "", "", std::nullopt, false, "unexpected word /games/mine"},
        {{"--data"}, "", "", std::nullopt, false, "--data needs a folder"},
        {{"--save-dir="}, "", "", std::nullopt, false, "--save-dir needs a folder"},
        {{"--window=1"}, "", "", std::nullopt, false, "--window takes no value"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        RunOptions options;
        bool help = true;
        std::string error;
        const bool good = ParseCommandLine(c.args, options, help, error);
        EXPECT_EQ(good, c.error.empty());
        if (!good) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(options.dataFolder, c.data);
        EXPECT_EQ(options.saveFolder, c.save);
        EXPECT_EQ(options.fullscreen, c.fullscreen);
        EXPECT_EQ(help, c.help);
    }
    for (const char* option : {"--data DIR", "--save-dir DIR", "--window", "--fullscreen", "--help"})
        EXPECT_NE(std::string(kCommandLineHelp).find(option), std::string::npos) << option;
}
