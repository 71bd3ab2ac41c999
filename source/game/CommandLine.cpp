/*
 * Turns the program's arguments into an answer on stdout, an error or a run of the game.
 * RunFromCommandLine copies argv into a list of words, ParseCommandLine walks them from left to
 * right, and the outcome decides between exit code 2, exit code 0 and whatever RunGame returns.
 * The parser keeps no state of its own and prints nothing: its results go back through its
 * reference parameters, so it can be called without starting a game.
 */
#include "game/CommandLine.h"

#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "platform/Words.h"

#include <unistd.h>

#include <cstdio>

#ifndef QV_VERSION
#define QV_VERSION "unknown"
#endif

std::string CommandLineHelp()
{
    return plat::PlayerWord(
        "usage: quorvane [--data DIR] [--save-dir DIR] [--window] [--fullscreen] [--help] [--version]\n"
        "  --data DIR      play the game's data in DIR; the folder is only read. Without it: the\n"
        "                  working folder when it holds the game's data, else the sample world\n"
        "                  installed with the game\n"
        "  --save-dir DIR  keep the player's files (saves, photo album, settings, console log) in DIR.\n"
        "                  Without it: the data folder when you may write there, else\n"
        "                  $XDG_DATA_HOME/quorvane/NAME (~/.local/share/quorvane/NAME), NAME after\n"
        "                  the data folder\n"
        "  --window        play in a window this time\n"
        "  --fullscreen    play on the full screen this time\n"
        "  -h, --help      show this help and end\n"
        "  --version       show the game's version and end\n");
}

std::string CommandLineVersion()
{
    return std::string("quorvane ") + QV_VERSION + "\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, RunOptions& options, E_CommandLineAsk& ask,
                      std::string& error)
{
    // Of the three results only this one is reset. Options that are not named keep the caller's
    // values, and those read before a bad word stay set although the call returns false.
    ask = E_CommandLineAsk::Play;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first equals sign, so "--data=/a=b" gives the word "--data" and the value
        // "/a=b". A word with a single dash is not split: "-h=1" stays whole and ends up as an
        // unknown option.
        if (const size_t equals = word.find('='); word.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = word.substr(equals + 1);
            word.resize(equals);
            inlineValue = true;
        }
        if (word == "--data" || word == "--save-dir") {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    error = plat::Fill(plat::PlayerWord("%s needs a folder after it"), {word});
                    return false;
                }
                // The next word is taken as the folder even if it starts with a dash. Advancing i
                // here keeps the loop from reading it a second time as an option.
                value = args[++i];
            }
            // Catches both "--data=" and an empty quoted word after "--data".
            if (value.empty()) {
                error = plat::Fill(plat::PlayerWord("%s needs a folder after it, not an empty word"), {word});
                return false;
            }
            (word == "--data" ? options.dataFolder : options.saveFolder) = value;
            continue;
        }
        // "-h" is left out because it can never arrive here with an inline value. An unknown
        // "--foo=1" passes this test and is reported further down as "--foo".
        const bool plain =
            word == "--window" || word == "--fullscreen" || word == "--help" || word == "--version";
        if (inlineValue && plain) {
            error = plat::Fill(plat::PlayerWord("%s takes no value"), {word});
            return false;
        }
        if (word == "--window" || word == "--fullscreen") {
            // The last of the two wins: "--window --fullscreen" leaves true.
            options.fullscreen = word == "--fullscreen";
        } else if (word == "--help" || word == "-h" || word == "--version") {
            ask = word == "--version" ? E_CommandLineAsk::Version : E_CommandLineAsk::Help;
            // Words after this one are not looked at, so "--help --foo" succeeds while "--foo
            // --help" fails.
            return true;
        } else if (word.rfind("-", 0) == 0) {
            error = plat::Fill(plat::PlayerWord("unknown option %s"), {word});
            return false;
        } else {
            error = plat::Fill(plat::PlayerWord("unexpected word %s (a folder is named with --data DIR)"),
                               {word});
            return false;
        }
    }
    return true;
}

int RunFromCommandLine(int argc, char** argv)
{
    RunOptions options;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
        // The console shows the whole command line as it was given.
        if (i > 1) options.commandLine += ' ';
        options.commandLine += argv[i];
    }
    E_CommandLineAsk ask = E_CommandLineAsk::Play;
    std::string error;
    if (!ParseCommandLine(args, options, ask, error)) {
        const std::string text = error + "\n" + plat::PlayerWord("(quorvane --help lists the options)");
        std::fprintf(stderr, "quorvane: %s\n", text.c_str());
        // A terminal has had its answer; a start from the desktop has no terminal to read it in.
        if (!isatty(STDERR_FILENO))
            plat::ShowMessageBox(plat::Utf8ToCp950(text), "Quorvane", plat::BoxStyle::StopOk);
        return 2;
    }
    if (ask != E_CommandLineAsk::Play) {
        std::fputs((ask == E_CommandLineAsk::Help ? CommandLineHelp() : CommandLineVersion()).c_str(),
                   stdout);
        return 0;
    }
    return RunGame(options);
}
