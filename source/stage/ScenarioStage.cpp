/*
 * Plays event scripts on screen: a script starts an operation, and the stage carries it out over
 * the following frames. An operation that takes time clears `ready`, and Update sets it again once
 * the dialogue, fade, portrait motion or sub-screen has ended. The picture, text and screen
 * operations are ignored while `ready` is false, so one wait runs at a time and the caller has to
 * see IsReady before starting the next. Update moves the shared state along by the game clock, and
 * Draw paints it in layers from back to front. Scene numbers and the gift screen's answer are left
 * in `result`.
 */
#include "stage/ScenarioStage.h"

#include "Ui/ModifierKeys.h"
#include "Ui/ScenarioDig.h"
#include "Ui/ScreenOverlays.h"
#include "engine/Console.h"
#include "engine/Texture.h"
#include "engine/Timer.h"
#include "engine/Utility.h"
#include "engine/View.h"
#include "stage/LineHistory.h"
#include "stage/StageEndings.h"
#include "stage/StageHistory.h"
#include "stage/StagePortrait.h"
#include "stage/StageScreenKit.h"
#include "stage/StageSubScreens.h"
#include "world/GameWorld.h"
#include "world/SettingsFile.h"

#include <algorithm>
#include <cstdio>

namespace {

C_ScenarioStage* s_Stage = nullptr;

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// (alpha << 24) | (red << 16) | (green << 8) | blue: the colour components as bytes, the alpha
// shifted whole.
uint32_t StageColour(int alpha, int red, int green, int blue)
{
    // The mask keeps the low byte of a component, so a red of 300 becomes 44 and cannot spill into
    // the alpha. Alpha 128 with red 255 and no green or blue gives 0x80FF0000.
    return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(red & 0xFF) << 16) |
           (static_cast<uint32_t>(green & 0xFF) << 8) | static_cast<uint32_t>(blue & 0xFF);
}

// from + (to - from) * t / length, truncated; t runs from 0 to length.
int Interpolate(int from, int to, float t, float length)
{
    // `length` must not be zero; both callers test for a positive duration first. From 0 to 255
    // with t at half the length gives 127.5, which is cut to 127.
    const double f = static_cast<double>(t) / static_cast<double>(length);
    return static_cast<int>(from + (static_cast<double>(to) - from) * f);
}

// How far the shake may move the enlarged background: trunc((scale - 1) * size). Scales far beyond
// any script's are held to a range the random pick can take.
int ShakeRange(double scale, double size)
{
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp((scale - 1.0) * size, -1.0e6, 1.0e6));
}

// The notes of the switches of the lines' pace: "自動播放" (going on by themselves), "等待點擊"
// (waiting for a click), each followed by "：" and "開" (on) or "關" (off).
constexpr const char* kAutoAdvanceNote = "\xA6\xDB\xB0\xCA\xBC\xBD\xA9\xF1";
constexpr const char* kWaitForReaderNote = "\xB5\xA5\xAB\xDD\xC2\x49\xC0\xBB";
constexpr const char* kNoteColon = "\xA1\x47";
constexpr const char* kNoteOn = "\xB6\x7D";
constexpr const char* kNoteOff = "\xC3\xF6";

} // namespace

C_ScenarioStage* C_ScenarioStage::GetInstance()
{
    // The pointer is set after the constructor returns, so PeekInstance still answers null while
    // the stage is being built.
    if (!s_Stage) s_Stage = new C_ScenarioStage(); // owned by the in-game state, which deletes it
    return s_Stage;
}

C_ScenarioStage* C_ScenarioStage::PeekInstance()
{
    return s_Stage;
}

C_ScenarioStage::C_ScenarioStage()
    : dialogue(std::make_unique<C_ScenarioDig>()),
      history(std::make_unique<C_StageHistory>(C_LineHistory::OfRun()))
{
    C_View* view = C_View::GetInstance();
    if (view) view->ShowLoading();
    C_UiBackend& ui = C_UiBackend::Get();
    tintQuad = ui.MakeTemplateSprite("C_0001.txt");
    fadeQuad = ui.MakeTemplateSprite("C_0001.txt");
    portraits.reserve(10);
    if (view) view->HideLoading();
    // From here on the world reaches the stage through this link; the destructor takes it back.
    if (C_GameWorld* world = C_GameWorld::GetInstance()) world->p_StageLink = this;
}

C_ScenarioStage::~C_ScenarioStage()
{
    // An open history holds the clock, and after this point nothing of the stage is left to let it
    // go, so the hold is lifted first.
    if (C_Timer* timer = C_Timer::Get(); timer && history->IsOpen()) timer->SetHeld(false);
    Release();
    // The board's screens show the pattern in its own colours again.
    if (C_PatternBackground* pattern = C_PatternBackground::PeekInstance()) {
        pattern->SetTileColor(255, 182, 227, 172);
        pattern->SetBackColor(255, 182, 227, 172);
    }
    // The purge follows Release, so the stage's pictures and portraits have already been let go
    // when it runs.
    ReleaseTextures();
    choiceScenes.clear();
    choiceSlots.clear();
    dialogue.reset();
    // The link is cleared only while it still points here, so a link that has since been set to
    // another stage survives.
    if (C_GameWorld* world = C_GameWorld::GetInstance(); world && world->p_StageLink == this)
        world->p_StageLink = nullptr;
}

void C_ScenarioStage::Release()
{
    for (auto& screen : subScreens) screen.reset();
    tintQuad.reset();
    background.reset();
    fadeQuad.reset();
    eventPicture.reset();
    endingPicture.reset();
    fadingEndingPicture.reset();
    if (C_PatternBackground* pattern = C_PatternBackground::PeekInstance()) pattern->SetVisible(false);
    DeletePortraits();
    // PeekInstance answers null from here on, and the next GetInstance makes a fresh stage.
    if (s_Stage == this) s_Stage = nullptr;
}

std::string C_ScenarioStage::Replace(std::unique_ptr<C_UiTemplateSprite>& sprite, const char* prefix, int n)
{
    char key[40];
    // Four digits are a minimum: 7 gives "SCN_BG_0007.txt" and 12345 gives "SCN_BG_12345.txt".
    // With the prefixes used here even the longest int fits the buffer.
    std::snprintf(key, sizeof key, "%s%04d.txt", prefix, n);
    sprite.reset(); // the old picture goes before the new one is read
    C_UiBackend& ui = C_UiBackend::Get();
    // The number comes from a script: one that names no template leaves the place empty.
    if (!ui.HasTemplate(key)) return key;
    sprite = ui.MakeTemplateSprite(key);
    return {};
}

void C_ScenarioStage::ReleaseTextures()
{
    C_Texture::Purge(false);
}

// ---- frame ----

void C_ScenarioStage::Update()
{
    // One reading of the clock serves the whole frame, so the fades, the shake, the caption and
    // the pace note agree on the time.
    now = GameSecondsNow();
    // While a notice is up it alone takes input; the stage waits.
    if (menu::UpdateBox(notice, noticeOpen)) return;
    if (UpdateHistory()) return;
    const float fadeElapsed = now - fadeStart;

    // The pace is set before the dialogue box runs, so a key pressed in this frame already counts
    // for it.
    PaceLines();
    dialogue->Update();
    if (dialogueOpen && !dialogue->IsActive()) {
        // Clearing the flag makes the end of a line or choice count once. Otherwise an inactive
        // dialogue box would set `ready` in each later frame and cut short whatever the stage was
        // waiting for.
        dialogueOpen = false;
        ready = true;
        // The choice is recorded here, not in AskChoice, because the chosen row is known only now.
        // After an ordinary line the options are empty and nothing is added.
        if (!choiceOptions.empty()) C_LineHistory::OfRun().AddChoice(choiceOptions, dialogue->GetChosen());
        choiceOptions.clear();
    }

    UpdateSubScreen();

    if (background) background->Advance();
    if (eventPicture) eventPicture->Advance();

    for (auto& portrait : portraits) portrait->Update();
    if (waitingForPortraits &&
        std::all_of(portraits.begin(), portraits.end(), [](const auto& p) { return p->IsSettled(); })) {
        // All portraits must have settled, not just the one last moved. The flag then drops, so
        // that portraits at rest do not make the stage ready during a later operation.
        waitingForPortraits = false;
        ready = true;
    }

    if (fadingEndingShown) {
        const float t = now - endingFadeStart;
        if (endingFadeDuration > 0.0f && t <= endingFadeDuration) {
            endingFadeAlpha = Interpolate(endingFadeFrom, endingFadeTarget, t, endingFadeDuration);
        } else {
            // A picture faded in stays shown, so this branch runs again in each later frame. The
            // flag makes it report the end of the fade only once.
            if (waitingForEndingFade) {
                ready = true;
                waitingForEndingFade = false;
            }
            if (endingFadeTarget == 255) {
                endingFadeAlpha = 255;
            } else if (endingFadeTarget == 0) {
                endingFadeAlpha = 0;
                // At zero alpha the picture is no longer drawn, though the sprite stays loaded
                // until the next fade in replaces it or the stage is released.
                fadingEndingShown = false;
            }
        }
    }

    if (fadeRunning) {
        if (fadeDuration > 0.0f && fadeElapsed <= fadeDuration) {
            fadeAlpha = Interpolate(fadeFrom, fadeTarget, fadeElapsed, fadeDuration);
        } else {
            // The target is set outright, since the last frame inside the duration usually falls
            // short of it. A duration of zero comes straight here, so the fade ends on the next
            // update.
            fadeAlpha = fadeTarget;
            fadeRunning = false;
            ready = true;
        }
        fadeColour = StageColour(fadeAlpha, fadeRed, fadeGreen, fadeBlue);
    }

    if (shaking && now - lastShake >= shakeInterval) {
        // Offsets run from 0 to the surplus of the enlarged picture and are taken off the resting
        // place, so it moves only left and up. At strength 20 a picture 800 wide becomes 960 wide;
        // moved left by the full 160, it still reaches the right edge.
        const int dy = RandomInt(0, ShakeRange(scaleY, 450.0));
        const int dx = RandomInt(0, ShakeRange(scaleX, 800.0));
        backgroundX = restX - dx;
        backgroundY = restY - dy;
        lastShake = now;
    }

    // A caption runs out by itself and has no part in `ready`; the script goes on while it shows.
    if (!caption.empty() && now - captionStart >= captionDuration) caption.clear();
}

bool C_ScenarioStage::UpdateHistory()
{
    const bool wasOpen = history->IsOpen();
    // Over the dialogue only: the sub-screens have their own uses of the wheel and the keys. The
    // press that opens it scrolls nothing.
    if (wasOpen)
        history->Update();
    else if (mode == kStageModeNone && history->WantsOpen())
        history->Open();
    const bool open = history->IsOpen();
    // The stage's game clock and the scripts' clock stand still while the reader reads back.
    if (open != wasOpen)
        if (C_Timer* timer = C_Timer::Get()) timer->SetHeld(open);
    // The frame that closes the history also counts, so the press that closed it does not reach
    // the dialogue box in the same frame.
    return open || wasOpen;
}

bool C_ScenarioStage::HoldsScene() const
{
    return history->IsOpen();
}

void C_ScenarioStage::PaceLines()
{
    C_GameWorld* world = C_GameWorld::GetInstance();
    C_UiBackend& ui = C_UiBackend::Get();
    if (world) {
        const auto flip = [&](bool& setting, const char* note, const char* what) {
            // The setting changes for the running game at once and stays changed even when it
            // cannot be written; a failed write only brings up the notice.
            setting = !setting;
            paceNote = std::string(note) + kNoteColon + (setting ? kNoteOn : kNoteOff);
            paceNoteStart = now;
            if (C_Console* console = C_Console::GetInstance())
                *console << "Lines " << what << (setting ? ": on" : ": off") << C_Console::endl;
            // Kept with the other settings; the player is told when they could not be written.
            std::string why;
            if (!world->KeepPaceOfLines(&why)) {
                if (C_Console* console = C_Console::GetInstance())
                    *console << "Tevrin.ini: " << why << C_Console::endl;
                TellNotWritten(SettingsNotWrittenWords());
            }
        };
        if (ui.GetKeyState(kKeyF2) == kInputPressed)
            flip(world->autoAdvance, kAutoAdvanceNote, "go on by themselves once read");
        if (ui.GetKeyState(kKeyF3) == kInputPressed)
            flip(world->waitForReader, kWaitForReaderNote, "wait for the reader");
    }
    // A note set at 10.0 seconds goes in the first frame at or after 12.0. Switching again
    // replaces the text and starts the time anew.
    if (!paceNote.empty() && now - paceNoteStart >= kPaceNoteSeconds) paceNote.clear();
    dialogue->SetFastForward(IsCtrlDown() && (lineRead || IsShiftDown()));
    dialogue->SetAutoAdvance(world && world->autoAdvance);
    dialogue->SetWaitForReader(world && world->waitForReader);
}

void C_ScenarioStage::UpdateSubScreen()
{
    // Besides skipping the idle mode, this keeps `mode - 1` inside the array of sub-screens.
    if (mode < kStageModeRoulette || mode > kStageModeHairstyle) return;
    C_StageSubScreen* screen = subScreens[mode - 1].get();
    // Starts as true so that a mode without a screen ends at once instead of leaving the script
    // waiting.
    bool done = true;
    if (screen) {
        switch (mode) {
        case kStageModeBonus:
        case kStageModeShop:
            done = screen->Update() != 0;
            break;
        case kStageModeGift:
            // Zero means the gift screen is still open. The first other value closes the mode and
            // stays in `result` for the script.
            result = screen->Update();
            done = result != 0;
            break;
        default: // roulette, results, partner choice, profile, hairstyle
            screen->Update();
            done = screen->IsDone();
            break;
        }
    }
    if (done) {
        ready = true;
        // Only the mode is dropped. The finished screen stays in its slot, where GetRouletteResult
        // and GetResultsText still read it, until one of its kind is opened again or, for the
        // roulette, a background is shown.
        mode = kStageModeNone;
    }
}

void C_ScenarioStage::Draw()
{
    if (C_PatternBackground* pattern = C_PatternBackground::PeekInstance(); pattern && pattern->IsVisible())
        pattern->Draw();
    if (backgroundShown && background) {
        background->DrawEx(backgroundX, backgroundY, scaleX, scaleY, kOpaqueWhite);
        // The tint takes the background's offset and scale, so it shakes and grows along with the
        // picture.
        tintQuad->DrawEx(backgroundX, backgroundY + 70.0, 800.0 * scaleX, 462.0 * scaleY, tint);
    }
    if (mode != kStageModeNone) {
        // The mode's own screen is drawn here, beneath the pictures and portraits, which is why
        // the gift portrait appears in front of its screen.
        if (C_StageSubScreen* screen = GetSubScreen(mode)) screen->Draw();
    } else if (C_StageSubScreen* roulette = GetSubScreen(kStageModeRoulette)) {
        roulette->Draw(); // a finished roulette stays on screen until the next background
    }
    if (eventPictureShown && eventPicture) eventPicture->Draw(200.0, 150.0);
    if (fadingEndingShown && fadingEndingPicture)
        fadingEndingPicture->DrawEx(0.0, 0.0, 1.0, 1.0, StageColour(endingFadeAlpha, 255, 255, 255));
    if (endingPictureShown && endingPicture) endingPicture->Draw(0.0, 0.0);
    for (auto& portrait : portraits) portrait->Draw();
    // The fade covers what has been drawn so far, portraits included. The caption, dialogue,
    // history and notice come later and stay readable over a full fade.
    fadeQuad->DrawEx(0.0, 0.0, 800.0, 600.0, fadeColour);
    if (!caption.empty())
        C_UiBackend::Get().DrawTextBox(captionX, captionY, 800.0, 600.0, 0, caption, kOpaqueWhite, -1.0f);
    dialogue->Draw();
    history->Draw();
    if (!paceNote.empty()) C_UiBackend::Get().DrawString(630.0, 16.0, 0, paceNote, kOpaqueWhite);
    notice.Draw();
}

// ---- queries ----

bool C_ScenarioStage::IsReady() const
{
    // The notice holds the script back without touching `ready`, so an operation under way keeps
    // its own state and the script goes on once both are over.
    return ready && !noticeOpen;
}

void C_ScenarioStage::TellNotWritten(const std::string& text)
{
    menu::Play(menu::kRefuse);
    notice.OpenText(text);
    noticeOpen = 1;
}

int C_ScenarioStage::GetResult() const
{
    return result;
}

int C_ScenarioStage::GetChoice() const
{
    return dialogue->GetChosen();
}

int C_ScenarioStage::GetRouletteResult() const
{
    const C_StageSubScreen* roulette = GetSubScreen(kStageModeRoulette);
    return roulette ? roulette->GetResult() : 0;
}

std::string C_ScenarioStage::GetResultsText() const
{
    const C_StageSubScreen* results = GetSubScreen(kStageModeResults);
    // The slot exists while the results screen is still running, so `ready` is tested as well: the
    // text is empty until the screen has finished.
    return ready && results ? results->GetText() : std::string();
}

void C_ScenarioStage::SetPartnerChoice(int slot, int n)
{
    // Slots run from 0 to 3. A choice for any other slot is dropped, and reading one answers 0,
    // the same as a slot without a choice.
    if (slot >= 0 && slot < kSlots) partnerChoices[slot] = n;
}

int C_ScenarioStage::GetPartnerChoice(int slot) const
{
    return slot >= 0 && slot < kSlots ? partnerChoices[slot] : 0;
}

C_StageSubScreen* C_ScenarioStage::GetSubScreen(int kind) const
{
    return kind >= 1 && kind <= kSubScreens ? subScreens[kind - 1].get() : nullptr;
}

// ---- pictures, fades and text ----

void C_ScenarioStage::SetBackgroundTint(int red, int green, int blue, int alpha)
{
    if (!ready) return;
    tint = StageColour(alpha, red, green, blue);
}

void C_ScenarioStage::Fade(int red, int green, int blue, int targetAlpha, int milliseconds)
{
    if (!ready) return;
    ready = false;
    fadeRed = red;
    fadeGreen = green;
    fadeBlue = blue;
    // The fade starts from the alpha now on screen, whatever the last one ended at, while the new
    // colour applies at once. After a fade to 255, a fade to 0 over 500 milliseconds stands at 127
    // after 250.
    fadeFrom = fadeAlpha;
    fadeTarget = targetAlpha;
    fadeDuration = static_cast<float>(milliseconds) / 1000.0f;
    fadeStart = GameSecondsNow();
    fadeRunning = true;
    fadeColour = StageColour(fadeAlpha, red, green, blue);
}

std::string C_ScenarioStage::ShowBackground(int n)
{
    // An empty answer also comes from a call ignored because the stage was busy, so it does not
    // prove that the picture was loaded.
    if (!ready) return {};
    std::string missing = Replace(background, "SCN_BG_", n);
    backgroundShown = true;
    // The finished roulette goes even when the new picture is missing, since Draw would otherwise
    // keep showing it.
    subScreens[kStageModeRoulette - 1].reset();
    return missing;
}

void C_ScenarioStage::HideBackground()
{
    if (!ready) return;
    background.reset();
    backgroundShown = false;
}

void C_ScenarioStage::ShowPatternBackground(bool on)
{
    if (!ready) return;
    if (on)
        C_PatternBackground::GetInstance()->SetVisible(true);
    else if (C_PatternBackground* pattern = C_PatternBackground::PeekInstance())
        pattern->SetVisible(false);
}

void C_ScenarioStage::Shake(int strength)
{
    if (!ready) return;
    if (strength == 0) {
        shaking = false;
        // Stopping puts the picture back at its resting place and size; without this it would stay
        // where the last jolt left it.
        backgroundX = restX;
        backgroundY = restY;
        scaleX = scaleY = 1.0;
        return;
    }
    // In single precision, as the shake's range is meant: strength 20 enlarges by 1.2f, which moves
    // the picture by up to 160 and 90 pixels (1.2 in double precision would give 159 and 89).
    const float scale = (static_cast<float>(strength) + 100.0f) / 100.0f;
    // The scale is worked out from the strength alone, so a new shake replaces the running one
    // instead of adding to it: 10 after 20 gives 1.1. The stage stays ready, and the shake lasts
    // until strength 0.
    scaleX = scaleY = scale;
    shaking = true;
    lastShake = GameSecondsNow();
}

std::string C_ScenarioStage::ShowPicture(std::unique_ptr<C_UiTemplateSprite>& sprite, bool& shown,
                                         const char* prefix, int n, bool on)
{
    if (!ready) return {};
    shown = on;
    if (on) return Replace(sprite, prefix, n);
    sprite.reset();
    return {};
}

std::string C_ScenarioStage::ShowEventPicture(int n, bool on)
{
    return ShowPicture(eventPicture, eventPictureShown, "SCN_EN_", n, on);
}

std::string C_ScenarioStage::ShowEndingPicture(int n, bool on)
{
    return ShowPicture(endingPicture, endingPictureShown, "SCN_ED_", n, on);
}

std::string C_ScenarioStage::FadeEndingPicture(int n, bool in)
{
    if (!ready) return {};
    std::string missing;
    if (in) {
        // Without its picture the fade still takes its time: the script's pacing stays.
        missing = Replace(fadingEndingPicture, "SCN_ED_", n);
        endingFadeFrom = 0;
        endingFadeTarget = 255;
        fadingEndingShown = true;
    } else {
        // Nothing to fade out: done at once rather than waiting for a fade that never runs.
        if (!fadingEndingShown) return {};
        // Starting from 255 causes no jump: the stage is ready again only after the fade in has
        // reached full alpha. `n` plays no part here, as the picture already loaded is the one
        // that fades.
        endingFadeFrom = 255;
        endingFadeTarget = 0;
    }
    endingFadeAlpha = endingFadeFrom;
    endingFadeStart = GameSecondsNow();
    waitingForEndingFade = true;
    ready = false;
    return missing;
}

void C_ScenarioStage::ShowCaption(float x, float y, int milliseconds, const std::string& text)
{
    if (!ready) return;
    caption = text;
    captionX = x;
    captionY = y;
    captionDuration = static_cast<float>(milliseconds) / 1000.0f;
    // A new caption replaces the one showing and starts its own time; zero milliseconds removes it
    // on the next update.
    captionStart = GameSecondsNow();
}

void C_ScenarioStage::Say(int face, const std::string& speaker, const std::string& text, float seconds,
                          bool read)
{
    if (!ready) return;
    ready = false;
    // PaceLines reads this each frame to decide whether Ctrl alone may hurry the line.
    lineRead = read;
    dialogueOpen = true;
    dialogue->SetSpeaker(speaker);
    dialogue->ShowMessage(face, text, seconds);
    // The line enters the history as it opens, so it can be read back while it is still in the
    // dialogue box.
    C_LineHistory::OfRun().AddLine(speaker, text);
}

void C_ScenarioStage::AskChoice(int n, const std::string& text)
{
    if (!ready) return;
    ready = false;
    dialogueOpen = true;
    dialogue->SetSpeaker("");
    dialogue->ShowChoice(n, text);
    // Kept until the box closes, when Update files the options together with the chosen row.
    choiceOptions = text;
}

void C_ScenarioStage::SetDialogInputLocked(bool on)
{
    if (!ready) return;
    dialogue->SetInputLocked(on);
}

// ---- portraits ----

void C_ScenarioStage::AddPortrait(int id)
{
    if (!ready) return;
    AddPortraitUnchecked(id);
}

void C_ScenarioStage::AddPortraitUnchecked(int id)
{
    // A second request for the same character changes nothing, so one id has at most one portrait.
    // ShowPortrait and OpenGift call this directly because they have already cleared `ready`.
    if (!FindPortrait(id)) portraits.push_back(std::make_unique<C_StagePortrait>(static_cast<uint32_t>(id)));
}

C_StagePortrait* C_ScenarioStage::FindPortrait(int id) const
{
    for (const auto& portrait : portraits)
        if (portrait->GetId() == static_cast<uint32_t>(id)) return portrait.get();
    return nullptr;
}

C_StagePortrait* C_ScenarioStage::GetPortrait(int i) const
{
    return i >= 0 && i < GetPortraitCount() ? portraits[static_cast<size_t>(i)].get() : nullptr;
}

void C_ScenarioStage::DeletePortraits()
{
    for (auto& portrait : portraits) portrait->ReleaseSprite();
    portraits.clear();
}

void C_ScenarioStage::ShowPortrait(int id, int animation, int motion, int spot)
{
    if (!ready) return;
    ready = false;
    waitingForPortraits = true;
    AddPortraitUnchecked(id);
    if (C_Timer* timer = C_Timer::Get()) timer->Update();
    // Cannot be null, as the portrait was found or added just above.
    C_StagePortrait* portrait = FindPortrait(id);
    portrait->SetAnimation(animation);
    portrait->SetEnterMotion(motion);
    portrait->Enter(spot);
}

// A portrait operation on a character without a portrait does nothing and leaves the stage ready.
C_StagePortrait* C_ScenarioStage::BeginPortraitMotion(int id)
{
    if (!ready) return nullptr;
    C_StagePortrait* portrait = FindPortrait(id);
    if (!portrait) return nullptr;
    // Cleared only once the portrait is found; otherwise a script naming an absent character would
    // make the stage wait for nothing.
    ready = false;
    waitingForPortraits = true;
    return portrait;
}

void C_ScenarioStage::HidePortrait(int id, int motion)
{
    if (C_StagePortrait* portrait = BeginPortraitMotion(id)) {
        portrait->SetExitMotion(motion);
        // The portrait leaves the screen but stays in the list, so it still counts in
        // GetPortraitCount and a later ShowPortrait uses it again.
        portrait->Exit(motion);
    }
}

void C_ScenarioStage::MovePortrait(int id, int spot)
{
    if (C_StagePortrait* portrait = BeginPortraitMotion(id)) {
        portrait->SetMoveMotion(0);
        portrait->MoveTo(spot);
    }
}

void C_ScenarioStage::SetPortraitAnimation(int id, int animation)
{
    if (!ready) return;
    if (C_StagePortrait* portrait = FindPortrait(id)) portrait->SetAnimation(animation);
}

// ---- sub-screens ----

C_StageSubScreen* C_ScenarioStage::BeginSubScreen(int newMode)
{
    // `newMode` must be from 1 to 8; it is not checked here. The callers pass the mode that
    // StartOpening has just set.
    std::unique_ptr<C_StageSubScreen>& slot = subScreens[newMode - 1];
    slot = MakeStageSubScreen(newMode);
    if (!slot) {
        // Only a test's factory makes nothing: done at once, so that the script goes on.
        mode = kStageModeNone;
        ready = true;
    }
    return slot.get();
}

void C_ScenarioStage::ClearForSubScreen(bool withEndingPicture)
{
    background.reset();
    backgroundShown = false;
    eventPicture.reset();
    eventPictureShown = false;
    if (withEndingPicture) {
        // The gift screen keeps the ending picture, while the profile screen clears it too.
        endingPicture.reset();
        endingPictureShown = false;
    }
    C_PatternBackground::GetInstance()->SetVisible(true);
    DeletePortraits();
}

bool C_ScenarioStage::StartOpening(int kind)
{
    if (!ready) return false;
    ready = false;
    // The old screen of this kind is destroyed before its successor is made, so the two do not
    // exist side by side.
    subScreens[kind - 1].reset();
    mode = kind;
    return true;
}

void C_ScenarioStage::OpenRoulette()
{
    if (!StartOpening(kStageModeRoulette)) return;
    if (C_StageSubScreen* screen = BeginSubScreen(mode)) screen->Start();
}

void C_ScenarioStage::OpenBonus()
{
    if (StartOpening(kStageModeBonus)) BeginSubScreen(mode);
}

void C_ScenarioStage::OpenResults(int variant)
{
    if (!StartOpening(kStageModeResults)) return;
    if (C_StageSubScreen* screen = BeginSubScreen(mode)) {
        // The variant is set before Start, so the screen knows which one it shows when it begins.
        screen->SetVariant(variant);
        screen->Start();
    }
}

void C_ScenarioStage::OpenResultsVariant0()
{
    OpenResults(0);
}

void C_ScenarioStage::OpenResultsVariant1()
{
    OpenResults(1);
}

void C_ScenarioStage::OpenResultsVariant2()
{
    OpenResults(2);
}

void C_ScenarioStage::OpenGift(int characterId)
{
    if (!StartOpening(kStageModeGift)) return;
    ClearForSubScreen(false);
    C_PatternBackground* pattern = C_PatternBackground::GetInstance();
    // These colours outlast the gift screen; the destructor is what puts the usual ones back.
    pattern->SetTileColor(255, 209, 107, 144);
    pattern->SetBackColor(255, 226, 191, 212);
    // The partner's gift portrait fades in while the screen is open; it does not make the stage
    // wait for portraits, since the stage stays busy until the gift screen closes.
    const int portraitId = static_cast<int>(static_cast<uint32_t>(characterId) + 100u);
    AddPortraitUnchecked(portraitId);
    C_StagePortrait* portrait = FindPortrait(portraitId);
    portrait->SetAnimation(0);
    portrait->SetEnterMotion(C_StagePortrait::kFade);
    portrait->Enter(2);
    // Without a gift screen nothing was given: the script must not read an older result as an item.
    if (!BeginSubScreen(mode)) result = -1;
}

void C_ScenarioStage::OpenShop()
{
    if (StartOpening(kStageModeShop)) BeginSubScreen(mode);
}

void C_ScenarioStage::OpenPartnerChoice()
{
    if (!StartOpening(kStageModePartnerChoice)) return;
    if (C_StageSubScreen* screen = BeginSubScreen(mode)) screen->Start();
}

void C_ScenarioStage::OpenProfile()
{
    if (!StartOpening(kStageModeProfile)) return;
    ClearForSubScreen(true);
    // Runs after the clearing, when the stage has already let go of its pictures.
    ReleaseTextures();
    if (C_StageSubScreen* screen = BeginSubScreen(mode)) screen->Start();
}

void C_ScenarioStage::OpenHairstyle()
{
    if (!StartOpening(kStageModeHairstyle)) return;
    if (C_StageSubScreen* screen = BeginSubScreen(mode)) screen->Start();
}

// ---- choice scenes and endings ----

int C_ScenarioStage::PlayerCount() const
{
    return stagescreen::PlayerCount();
}

C_EndingMember C_ScenarioStage::MemberView(int slot) const
{
    C_EndingMember member;
    member.choice = GetPartnerChoice(slot);
    // Without a world only the partner choice is filled in.
    if (const C_GameWorld* world = C_GameWorld::GetInstance()) {
        for (int i = 0; i < 5; ++i) member.stats[i] = world->GetStat(i, slot);
        for (int i = 0; i < 6; ++i) member.affections[i] = world->GetAffection(i, slot);
    }
    return member;
}

bool C_ScenarioStage::QualifiesForEnding(int slot, int n) const
{
    // The leading `::` calls the free function that holds the rule; the member of the same name
    // would hide it.
    return ::QualifiesForEnding(MemberView(slot), n);
}

void C_ScenarioStage::NextChoiceScene()
{
    if (!ready) return;
    ready = false;
    ReleaseTextures();
    // Each call hands out one scene, and the list is built on the first call of a round. With two
    // steps the calls answer the first scene, the second, then -1, and the fourth call builds anew
    // from the partner choices of that moment.
    if (rebuildChoices) {
        choiceScenes.clear();
        choiceSlots.clear();
        rebuildChoices = false;
        std::vector<int> choices;
        for (int s = 0; s < PlayerCount(); ++s) choices.push_back(GetPartnerChoice(s));
        for (const C_SceneStep& step : BuildChoiceScenes(choices)) {
            choiceScenes.push_back(step.scene);
            choiceSlots.push_back(step.slot);
        }
    }
    if (!choiceScenes.empty()) {
        // The current member changes together with the scene number, so the scene plays for the
        // party slot it was built for.
        if (C_GameWorld* world = C_GameWorld::GetInstance()) world->SetCurrentMember(choiceSlots.front());
        result = choiceScenes.front();
        choiceScenes.erase(choiceScenes.begin());
        choiceSlots.erase(choiceSlots.begin());
    } else {
        result = -1;
        rebuildChoices = true;
    }
    ready = true;
}

void C_ScenarioStage::NextEndingScene()
{
    if (!ready) return;
    ready = false;
    DeletePortraits();
    ReleaseTextures();
    const int count = PlayerCount();
    // The endings are decided once, at the first call of a sequence; stats and affections changed
    // by an ending scene no longer affect the later ones.
    if (decideEndings) {
        decideEndings = false;
        endingStep = 0;
        std::fill(endingScenes.begin(), endingScenes.end(), 0);
        std::vector<C_EndingMember> party;
        for (int s = 0; s < count; ++s) party.push_back(MemberView(s));
        const std::vector<int> decided = DecideEndings(party);
        // `endingScenes` has four entries, so neither the party nor the list of decisions may be
        // longer than that.
        std::copy(decided.begin(), decided.end(), endingScenes.begin());
    }
    // `endingStep` carries the position in the sequence from one call to the next.
    const C_SceneStep step =
        NextEndingStep(endingStep, std::vector<int>(endingScenes.begin(), endingScenes.begin() + count));
    if (step.scene >= 0) {
        if (C_GameWorld* world = C_GameWorld::GetInstance()) world->SetCurrentMember(step.slot);
        result = step.scene;
    } else {
        result = -1;
        rebuildChoices = true;
        endingStep = 0;
        std::fill(endingScenes.begin(), endingScenes.end(), 0);
        // The end of the sequence also forgets the partner choices, so a later round of choice
        // scenes or endings starts from slots set to 0.
        std::fill(std::begin(partnerChoices), std::end(partnerChoices), 0);
        // A later ending sequence in the same stage decides again instead of handing out scene 0.
        decideEndings = true;
    }
    ready = true;
}
