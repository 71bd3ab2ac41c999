/*
 * Turns the settings file's records into a window choice and back, without letting a full-screen
 * choice made for one run overwrite the file's. WindowChoiceFromSettings notes the file's mode and
 * the mode in use, and KeepWindowChoice compares against them, so the reading has to come before
 * the first write.
 */
#include "game/WindowSettings.h"

#include "engine/Utility.h"
#include "packages/AsciiCase.h"
#include "world/SettingsFile.h"

namespace {
std::optional<bool> g_fullscreenForRun;
// The mode the settings file holds and the one the window was last given: they differ while the
// command line's choice holds, which is kept only once the player switches the mode themselves.
bool g_keptFullscreen = true;
bool g_shownFullscreen = true;
} // namespace

plat::WindowChoice WindowChoiceFromSettings(std::optional<bool> fullscreen)
{
    const C_SettingsFile& kept = C_SettingsFile::Get();
    plat::WindowChoice choice;
    const auto number = [&kept](const char* key, int otherwise) {
        const std::optional<std::string> v = kept.Find(key);
        return v ? StringToInt(*v) : otherwise;
    };
    choice.fullscreen = number("Fullscreen", 1) != 0;
    choice.width = number("WindowWidth", 0);
    choice.height = number("WindowHeight", 0);
    // One bad side drops both: 1280 by 0 becomes 0 by 0, while 16384 itself still passes.
    if (choice.width <= 0 || choice.height <= 0 || choice.width > 16384 || choice.height > 16384)
        choice.width = choice.height = 0;
    const std::optional<std::string> scaling = kept.Find("Scaling");
    choice.smooth = scaling && AsciiEqualNoCase(*scaling, "smooth");
    choice.wholeSteps = number("WholeSteps", 0) != 0;
    g_keptFullscreen = choice.fullscreen;
    if (fullscreen) choice.fullscreen = *fullscreen;
    g_shownFullscreen = choice.fullscreen;
    return choice;
}

bool KeepWindowChoice(const plat::WindowChoice& choice, std::string* why)
{
    C_SettingsFile& kept = C_SettingsFile::Get();
    // With "1" in the file and a window asked for this run, kept is true and shown false. A resize
    // then still writes "1"; switching to full screen and back to a window writes "0".
    if (choice.fullscreen != g_shownFullscreen) g_keptFullscreen = choice.fullscreen;
    g_shownFullscreen = choice.fullscreen;
    kept.Set("Fullscreen", g_keptFullscreen ? "1" : "0");
    // Without a usable size the two records stay as they were.
    if (choice.width > 0 && choice.height > 0) {
        kept.Set("WindowWidth", std::to_string(choice.width));
        kept.Set("WindowHeight", std::to_string(choice.height));
    }
    kept.Set("Scaling", choice.smooth ? "smooth" : "sharp");
    kept.Set("WholeSteps", choice.wholeSteps ? "1" : "0");
    return kept.Write(why);
}

void SetFullscreenForRun(std::optional<bool> fullscreen)
{
    g_fullscreenForRun = fullscreen;
}

std::optional<bool> FullscreenForRun()
{
    return g_fullscreenForRun;
}
