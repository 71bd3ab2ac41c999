#include "game/CommandLine.h"

#include "platform/Encoding.h"
#include "platform/MessageBox.h"

#include <cstdio>

const char kCommandLineHelp[] =
    "usage: quorvane [--data DIR] [--save-dir DIR] [--window] [--fullscreen] [--help]\n"
    "  --data DIR      play the game's data in DIR; the folder is only read. Without it: the\n"
    "                  working folder when it holds the game's data, else the sample world\n"
    "                  installed with the game\n"
    "  --save-dir DIR  keep the player's files (saves, photo album, settings, console log) in DIR.\n"
    "                  Without it: the data folder when you may write there, else\n"
    "                  $XDG_DATA_HOME/quorvane/NAME (~/.local/share/quorvane/NAME), NAME after\n"
    "                  the data folder\n"
    "  --window        play in a window this time\n"
    "  --fullscreen    play on the full screen this time\n"
    "  --help          show this help and end\n";

bool ParseCommandLine(const std::vector<std::string>& args, RunOptions& options, bool& help,
                      std::string& error)
{
    help = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        std::string value;
        bool inlineValue = false;
        if (const size_t equals = word.find('='); word.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = word.substr(equals + 1);
            word.resize(equals);
            inlineValue = true;
        }
        if (word == "--data" || word == "--save-dir") {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    error = word + " needs a folder after it";
                    return false;
                }
                value = args[++i];
            }
            if (value.empty()) {
                error = word + " needs a folder after it, not an empty word";
                return false;
            }
            (word == "--data" ? options.dataFolder : options.saveFolder) = value;
            continue;
        }
        if (inlineValue && (word == "--window" || word == "--fullscreen" || word == "--help")) {
            error = word + " takes no value";
            return false;
        }
        if (word == "--window" || word == "--fullscreen") {
            options.fullscreen = word == "--fullscreen";
        } else if (word == "--help") {
            help = true;
            return true;
        } else if (word.rfind("-", 0) == 0) {
            error = "unknown option " + word;
            return false;
        } else {
            error = "unexpected word " + word + " (a folder is named with --data DIR)";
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
    bool help = false;
    std::string error;
    if (!ParseCommandLine(args, options, help, error)) {
        const std::string text = error + "\n(quorvane --help lists the options)";
        std::fprintf(stderr, "quorvane: %s\n", text.c_str());
        plat::ShowMessageBox(plat::Utf8ToCp950(text), "Quorvane", plat::BoxStyle::StopOk);
        return 2;
    }
    if (help) {
        std::fputs(kCommandLineHelp, stdout);
        return 0;
    }
    return RunGame(options);
}
