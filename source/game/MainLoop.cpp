#include "game/MainLoop.h"

#include "engine/AppGlobals.h"
#include "engine/Error.h"
#include "engine/WindowProc.h"
#include "game/Game.h"
#include "game/WindowSettings.h"

#include "engine/Random.h"
#include "platform/Clock.h"
#include "platform/FileSizeLimit.h"
#include "platform/FrameHooks.h"
#include "platform/MessageBox.h"
#include "platform/Render.h"
#include "platform/Window.h"

#include <exception>

int RunGame(const RunOptions& options)
{
    g_CommandLine = options.commandLine;
    SetFullscreenForRun(options.fullscreen);
    plat::LetWritesPastTheSizeLimitFail();
    plat::Srand(options.seed ? *options.seed : static_cast<uint32_t>(plat::CalendarTime()));

    C_Game* game = nullptr;
    int exitCode = 0;
    try {
        game = new C_Game();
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
