#include "game/Game.h"

#include "Ui/ControlsPage.h"
#include "Ui/FaceComposer.h"
#include "board/ScenarioScreens.h"
#include "engine/AppGlobals.h"
#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/ConsoleScriptRunner.h"
#include "engine/Controller.h"
#include "engine/DataNote.h"
#include "engine/Error.h"
#include "engine/InputState.h"
#include "engine/Model.h"
#include "engine/ScanCodes.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture.h"
#include "engine/Timer.h"
#include "engine/View.h"
#include "engine/Wave.h"
#include "game/ControlsSheets.h"
#include "game/GameParts.h"
#include "minigames/SmallGameHost.h"
#include "packages/OpenFile.h"
#include "packages/ReplaceFile.h"
#include "packages/ResourceArchive.h"

#include "Ui/FontDrawer.h"
#include "Ui/MouseCursor.h"
#include "Ui/ScreenOverlays.h"
#include "Ui/YesNoBox.h"
#include "engine/StateIds.h"
#include "engine/WindowProc.h"

#include "platform/Cursor.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/Heap.h"
#include "platform/Paths.h"
#include "platform/Words.h"

#include <filesystem>

namespace {
C_Game* g_game = nullptr;

// What the game implements for the folders below it, installed while the game stands.
void InstallGameParts(bool on)
{
    C_Model::SetGameStates(on ? GameStates() : std::vector<C_Model::Registration>{});
    C_ScenarioScreens::Install(on ? &GameScenarioScreens() : nullptr);
    C_ConsoleScriptRunner::Install(on ? &GameScriptRunner() : nullptr);
    // A file the door refuses is noted as the game notes its data: the console and stderr.
    SetOpenFileNoteSink(on ? NoteData : nullptr);
}
// A line for the player (the game's own text): on the console (when it exists) and on stderr.
void TellPlayer(const std::string& line)
{
    NoteData(line);
}

// A settings file that could not be written after the change that asked for it returned.
void TellNotKept(const std::string& why)
{
    TellPlayer("Tevrin.ini: not written: " + plat::Utf8ToCp950(why));
}

// The in-game quit's question (the system menu's), asked when the window is closed.
constexpr uint32_t kTextQuit = 110;

// The window's choice as the player changes it is kept in the settings file; its notes (the
// screenshots) go to the console.
void ListenToTheWindow(C_KeptSettings& kept, bool on)
{
    if (!on) {
        plat::SetWindowChoiceListener(nullptr);
        plat::SetWindowNoteListener(nullptr);
        return;
    }
    plat::SetWindowChoiceListener([&kept](const plat::WindowChoice& choice) {
        std::string why;
        if (!kept.KeepWindowChoice(choice, &why)) TellNotKept(why);
    });
    plat::SetWindowNoteListener(TellPlayer);
}
} // namespace

// ---- framework side ----

C_Game* C_Game::GetInstance()
{
    return g_game;
}

C_Game::C_Game(std::optional<bool> fullscreen)
{
    // 1. the world's fields start empty and the five manager pointers null (their initialisers)
    // 2. one instance only
    if (g_game) throw Error("C_Game created twice");
    g_game = this;
    C_GameFrame::Install(this);
    InstallGameParts(true);
    // The heap is made ready for the pictures before the first is loaded.
    plat::PrepareHeap();
    try {
        // 3. every picture comes from the resource archive, which opens the record database
        archiveFlag = 1;
        // 3. the resource archive. Every picture comes from it, the loading frame's first: without
        // it nothing can be shown, so start-up ends here, naming the file and the folder.
        if (C_ResourceArchive* archive = C_ResourceArchive::GetInstance(); !archive->IsOpen()) {
            std::error_code ec;
            const std::string folder = std::filesystem::current_path(ec).string();
            // A fault of the data, not of the program: the report names no source line.
            throw Error("C_Game(): the picture archive cannot be opened in " + plat::Utf8ToCp950(folder) +
                        ": " + archive->OpenFailure())
                .Saying(
                    plat::Fill(plat::PlayerWord("The picture archive cannot be opened in %s: %s.\nName the "
                                                "folder that holds the game's data with --data DIR."),
                               {folder, plat::Cp950ToUtf8(archive->OpenFailure())}));
        }
        // 4. the sprites' default colour key: opaque magenta 0xFFFF00FF
        C_Sprite::SetDefaultColorKey(0xFFFF00FF);
        // 5. COM: nothing to initialise on this platform
        // 6. the settings files, before the window: it is made as the player left it. First the
        // player's folder loses what writers that died left in it.
        RemoveLeftoverWrites(plat::PlayerFolder(), plat::ResolvePath(plat::PlayerPath("Saves")));
        ReadSettingsFiles(".");
        kept.SetTeller(TellNotKept);
        plat::SetWindowChoice(kept.WindowChoice(fullscreen));
        ListenToTheWindow(kept, true);
        // 6. the view: window "Quorvane", device, sprite batch, first loading frame
        new C_View();
        C_View::GetInstance()->SetOverlay([this] {
            if (p_ControlsPage && !controlsPageClosing) p_ControlsPage->Draw();
            if (!p_CloseQuestion) return;
            p_CloseQuestion->Draw();
            if (C_MouseCursor* cursor = C_MouseCursor::PeekInstance()) cursor->Draw();
        });
        SetCloseReceiver([this] { return AskBeforeClosing(); });
        if (g_QuitFlag) return; // start-up was cancelled: nothing more is made and no frame runs
        // 7. the console, then the controller and its pointer cursor "pointer.png"
        new C_Console();
        // 7. the controller
        (new C_Controller())->InitPointerCursor();
        // 8. one loading frame
        C_View::GetInstance()->ShowLoading();
        // 9. LoadData: the five shared managers, then the world
        LoadData();
        // 10. the model: timer, states, the first state
        new C_Model();
        // 11. a second loading frame, the system cursor off, the end of the loading display
        C_View::GetInstance()->ShowLoading();
        plat::ShowSystemCursor(false);
        C_View::GetInstance()->HideLoading();
    } catch (...) {
        // A failed start-up still takes down what it made, so that the report is the only trace.
        Teardown();
        InstallGameParts(false);
        SetCloseReceiver(nullptr);
        ListenToTheWindow(kept, false);
        g_game = nullptr;
        C_GameFrame::Install(nullptr);
        throw;
    }
}

C_Game::~C_Game()
{
    SetCloseReceiver(nullptr);
    ListenToTheWindow(kept, false);
    // Nothing the player changed is lost at the end of the run.
    if (std::string why; !kept.Flush(&why)) TellNotKept(why);
    kept.SetTeller(nullptr);
    p_CloseQuestion.reset();
    p_ControlsPage.reset();
    Teardown();
    InstallGameParts(false);
    g_game = nullptr;
    C_GameFrame::Install(nullptr);
}

void C_Game::Teardown()
{
    // 1. the world's records, then the shared managers
    ReleaseAll();
    // 2. the resource archive; the face composer, deleted after it, comes with the menu screens
    // and is not made yet
    delete C_ResourceArchive::GetInstance();
    delete C_FaceComposer::PeekInstance();
    // 3. the sound-effect buffers and the sound device
    C_Wave::ReleaseAll();
    // 4. the model, the controller, the console and the view, in this order
    delete C_Model::GetInstance();
    // 4. the controller
    delete C_Controller::GetInstance();
    delete C_Console::GetInstance();
    // 4. the view
    delete C_View::GetInstance();
    // 5. every cached texture, in use or not
    C_Texture::Purge(true);
    // 6. COM: nothing to release on this platform
    // 7. the world's fields go with C_GameWorld's destructor, which runs after this one
}

void C_Game::ReleaseAll()
{
    // what the player has read, kept for the next run; then the world: compiled scripts, items,
    // characters, map events
    WriteReadLines();
    ReleaseWorld();
    // the shared managers, each pointer null afterwards: font drawer, audio manager, template
    // registry, mini-game host, screen overlays
    delete p_FontDrawer;
    p_FontDrawer = nullptr;
    delete p_AudioManager;
    p_AudioManager = nullptr;
    delete p_TemplateRegistry;
    p_TemplateRegistry = nullptr;
    delete p_SmallGameHost;
    p_SmallGameHost = nullptr;
    delete p_ScreenOverlays;
    p_ScreenOverlays = nullptr;
}

bool C_Game::AskBeforeClosing()
{
    const C_Model* model = C_Model::GetInstance();
    const int state = model ? model->GetCurrentStateId() : 0;
    if (state != kStateSetup && state != kStateBoard) return false;
    if (!p_CloseQuestion) p_CloseQuestion = std::make_unique<C_YesNoBox>(GetMessage(kTextQuit), false);
    return true;
}

namespace {

// A frame over which the game waits: the devices and the music go on; the state, its clock and its
// input wait.
void TickOverTheGame(C_FontDrawer* fontDrawer, C_AudioManager* audio)
{
    if (C_Controller* controller = C_Controller::GetInstance()) controller->Poll(false);
    if (C_Timer* timer = C_Timer::Get()) {
        const auto paused = g_PauseFlag;
        g_PauseFlag = 1;
        timer->Update();
        g_PauseFlag = paused;
    }
    if (fontDrawer) fontDrawer->Update();
    if (audio) audio->Update();
}

} // namespace

bool C_Game::OpenControlsPage()
{
    const C_Controller* controller = C_Controller::GetInstance();
    if (!controller || (controller->GetKeyState(kKeyF1) != kInputPressed && !controller->PadBackHeld()))
        return false;
    E_ControlsScreen screen{};
    if (!ScreenAtHand(screen)) return false;
    p_ControlsPage = std::make_unique<C_ControlsPage>(ControlsSheet(screen, controller->PolledLayout()));
    controlsPageClosing = false;
    return true;
}

void C_Game::TickControlsPage()
{
    TickOverTheGame(p_FontDrawer, p_AudioManager);
    const C_Controller* controller = C_Controller::GetInstance();
    if (!controller) return;
    static constexpr int kCloseKeys[] = {kKeyF1, kKeyEscape};
    const auto down = [](int state) { return state == kInputPressed || state == kInputHeld; };
    if (!controlsPageClosing) {
        bool asked = controller->GetMouseButtonState(1) == kInputPressed || controller->PadBackTapped() ||
                     controller->PadBackHeld();
        for (const int key : kCloseKeys) asked = asked || controller->GetKeyState(key) == kInputPressed;
        controlsPageClosing = asked;
    } else {
        bool held = down(controller->GetMouseButtonState(1));
        for (const int key : kCloseKeys) held = held || down(controller->GetKeyState(key));
        if (!held) {
            p_ControlsPage.reset();
            controlsPageClosing = false;
            return;
        }
    }
    if (C_View* view = C_View::GetInstance()) view->Render();
}

void C_Game::TickCloseQuestion()
{
    TickOverTheGame(p_FontDrawer, p_AudioManager);
    if (C_MouseCursor* cursor = C_MouseCursor::PeekInstance()) {
        cursor->SetShape(0);
        cursor->Update();
    }
    const int answer = p_CloseQuestion->Update();
    if (answer == 1) {
        p_CloseQuestion.reset();
        plat::PostQuit();
        return;
    }
    if (answer == 2) p_CloseQuestion.reset();
    if (C_View* view = C_View::GetInstance()) view->Render();
}

void C_Game::Tick()
{
    // The settings changed in the frames before, once they settled.
    kept.Tick();
    if (p_CloseQuestion) {
        TickCloseQuestion();
        return;
    }
    if (p_ControlsPage) {
        TickControlsPage();
        return;
    }
    // 1. the controller polls: keyboard, mouse, joystick, console input, the state's input handler
    if (C_Controller* controller = C_Controller::GetInstance()) controller->Poll();
    // The page of the controls opens over the screen, which waits from this frame on.
    if (OpenControlsPage()) {
        if (C_View* view = C_View::GetInstance()) view->Render();
        return;
    }
    // 2. the font drawer samples the clock
    if (p_FontDrawer) p_FontDrawer->Update();
    // 3. the audio manager updates the music
    if (p_AudioManager) p_AudioManager->Update();
    // 4. the screen overlays update
    if (p_ScreenOverlays) p_ScreenOverlays->Update();
    // 5. the model: console, timer, the state's update, a pending state change
    if (C_Model* model = C_Model::GetInstance()) model->Update();
    // 6. the frame of a state change is not rendered
    if (g_RenderSkipFlag) {
        g_RenderSkipFlag = 0;
        return;
    }
    // 6. the view renders the frame
    if (C_View* view = C_View::GetInstance()) view->Render();
}

// ---- end of framework side ----
