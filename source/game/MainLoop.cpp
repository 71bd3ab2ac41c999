#include "game/MainLoop.h"

#include "engine/AppGlobals.h"
#include "engine/DataNote.h"
#include "engine/Error.h"
#include "engine/WholeFile.h"
#include "engine/WindowProc.h"
#include "game/Game.h"
#include "game/PlayersFolderWords.h"

#include "engine/Random.h"
#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/FileSizeLimit.h"
#include "platform/Folders.h"
#include "platform/FrameHooks.h"
#include "platform/MessageBox.h"
#include "platform/Render.h"
#include "platform/Window.h"

#include <exception>

namespace {

// Works out the data folder and the player's folder and enters the data folder; when that cannot
// be done, one box says why (each folder looked in and what it lacks).
bool EnterTheFolders(const RunOptions& options)
{
    const plat::FolderChoice folders =
        plat::ChooseFolders(plat::RequestOfThisProcess(options.dataFolder, options.saveFolder));
    std::string why = folders.failure;
    // The copy of the data folder's own player's files takes what the loaders would take.
    const plat::PlayersFileCaps caps{.save = MaxFileBytes(E_FileKind::kSave),
                                     .settings = MaxFileBytes(E_FileKind::kSettings),
                                     .album = MaxFileBytes(E_FileKind::kPhotoAlbum)};
    if (why.empty() && plat::EnterFolders(folders, caps, &why)) return true;
    plat::ShowMessageBox(plat::Utf8ToCp950(why), "Quorvane", plat::BoxStyle::StopOk);
    return false;
}

// Once the game stands: what the copy left out, and a player's folder that could not be made.
void TellTheFolders()
{
    for (const std::string& note : plat::FolderNotes()) NoteData(plat::Utf8ToCp950(note));
    if (!plat::PlayerFolderIsMissing() || g_QuitFlag) return;
    const std::string text =
        plat::Utf8ToCp950(NoPlayersFolderText(plat::PlayerFolder(), plat::WhyPlayerFolderIsMissing()));
    NoteData(text);
    plat::ShowMessageBox(text, "Quorvane", plat::BoxStyle::StopOk);
}

} // namespace

int RunGame(const RunOptions& options)
{
    g_CommandLine = options.commandLine;
    if (!EnterTheFolders(options)) return 1;
    plat::LetWritesPastTheSizeLimitFail();
    plat::Srand(options.seed ? *options.seed : static_cast<uint32_t>(plat::CalendarTime()));

    C_Game* game = nullptr;
    int exitCode = 0;
    try {
        try {
            game = new C_Game(options.fullscreen);
        } catch (...) {
            // A start that fails leaves no player's folder of its own making behind.
            plat::TakeBackFoldersMadeNow();
            throw;
        }
        TellTheFolders();
        while (g_QuitFlag == 0) {
            plat::Message message;
            if (plat::PeekMessage(message)) {
                if (message.kind == plat::MessageKind::Quit) break;
                WndProc(message);
                continue;
            }
            // The driver may deliver this frame's events first: they are dispatched before it runs.
            if (plat::StartFrame()) continue;
            game->Tick();
            plat::EndFrame();
            plat::WaitForNextFrame();
        }
        if (options.beforeTeardown) options.beforeTeardown();
    } catch (const Error& error) {
        error.ShowFatal();
        exitCode = 1;
    } catch (const std::exception& exception) {
        plat::ShowMessageBox(exception.what(), "Unhandled Exception, aborting", plat::BoxStyle::StopOk);
        exitCode = 1;
    }
    delete game;
    return exitCode;
}
