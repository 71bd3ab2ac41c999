#include "menus/MenuOfSystem.h"

#include "Ui/FaceComposer.h"
#include "Ui/MenuHost.h"
#include "menus/InGameHost.h"

#include "Ui/ScreenOverlays.h"
#include "engine/Error.h"
#include "platform/Words.h"
#include "world/GameWorld.h"
#include "world/SettingsFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

using namespace menu;

namespace {

C_SaveSlotInfo s_Rows[2];

constexpr int kMaxScroll = 7;
constexpr int kTextLoad = 108;
constexpr int kTextOverwrite = 109;
constexpr int kTextQuit = 110;
constexpr int kTextTitle = 111;
constexpr uint32_t kMarkColour = 0xFFFF5050;
// The mark stands centred under the middle of the row's face (drawn at x 247, 120 pixels wide),
// across its foot; each byte of text takes 10 pixels at the default font.
constexpr int kFaceMiddleX = 247 + 60;
constexpr int kMarkY = 52;
constexpr int kPixelsPerByte = 10;
// A row's slot number, as two small digits on the row's foot line, left of the play time.
constexpr int kSlotNumberX = 412;
// The veil over a tab the load-only form cannot open: the page's grey, three quarters opaque.
constexpr uint32_t kInertTabVeil = 0xC0A0A0A0;

bool InTabArea(int x, int y)
{
    return Inside(x, y, 120, 156, 240, 333);
}

// The slider of a live volume: 0 below 73, else 1-10.
int SliderOfVolume(int volume)
{
    return volume >= 70 ? (volume - 70) / 3 : 0;
}

int VolumeOfSlider(int slider)
{
    return slider < 1 ? 0 : slider * 3 + 70;
}

// The world's kept settings with its last slot (none without a world).
S_KeptSettings Kept()
{
    const C_GameWorld* world = World();
    if (!world) return {};
    S_KeptSettings kept = world->kept.Values();
    kept.lastSavePos = world->lastSavePos;
    return kept;
}

} // namespace

C_MenuOfSystem::C_MenuOfSystem(bool title)
    : pages{MakeSheet("MNU_3_01.txt"), MakeSheet("MNU_3_02.txt"), MakeSheet("MNU_3_03.txt")},
      tabs{MakeSheet("MNU_3_11.txt"), MakeSheet("MNU_3_12.txt"), MakeSheet("MNU_3_13.txt")},
      rowLight(MakeSheet("MNU_3_2.txt")), closeLight(MakeSheet("MNU_2_2.txt")),
      sliderBar(MakeSheet("MNU_3_3.txt")), minusLight(MakeSheet("MNU_3_6.txt")),
      plusLight(MakeSheet("MNU_3_7.txt")), quitButton(MakeSheet("MNU_3_8.txt")),
      titleButton(MakeSheet("MNU_3_9.txt")), smallDigits(MakeSheet("MNU_3_4.txt")),
      largeDigits(MakeSheet("MNU_3_5.txt")), scrollMark(MakeSheet("MNU_4_2.txt")),
      upArrow(MakeSheet("MNU_4_3.txt")), downArrow(MakeSheet("MNU_4_4.txt"))
{
    if (C_MenuHost::Get().HasTemplate("MNU_3_10.txt")) rowLabels = MakeSheet("MNU_3_10.txt");
    LoadHitMap(saveLoadMap, 3, "TestSaveLoad");
    LoadHitMap(adjustMap, 3, "TestAdjust");
    for (unsigned i = 0; i < 3; ++i) tabs[i]->SetAnimation(i);
    minusLight->SetAnimation(1);
    plusLight->SetAnimation(1);
    scrollMark->SetAnimation(1);
    if (title) {
        page = kLoad;
        fromTitle = 1;
        C_PatternBackground::GetInstance()->SetVisible(true);
        FindInertTabs();
    } else {
        page = kAdjust;
        C_InGameHost& host = C_InGameHost::Get();
        sliders[0] = SliderOfVolume(host.GetMusicVolume());
        sliders[1] = SliderOfVolume(host.GetSoundVolume());
        sliders[2] = host.GetTextSpeedLevel();
        sliders[3] = host.GetWalkSpeedSetting();
    }
    ScanSlots(scroll);
}

C_MenuOfSystem::~C_MenuOfSystem()
{
    if (fromTitle) C_PatternBackground::GetInstance()->SetVisible(false);
}

void C_MenuOfSystem::FindInertTabs()
{
    veil = MakeSheet("C_0001.txt");
    // The Save tab is region 1 and the Adjust tab region 3 of the map's tab area.
    for (int t = 0; t < 2; ++t) {
        const int region = t == 0 ? 1 : 3;
        int left = 800, top = 600, right = -1, bottom = -1;
        for (int y = 156; y <= 333; ++y)
            for (int x = 120; x <= 240; ++x)
                if (saveLoadMap.GetRegion(x - 120, y - 140) == region) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (right >= 0) inertTabs[t] = {left, top, right - left + 1, bottom - top + 1};
    }
}

std::string C_MenuOfSystem::SlotPath(int slot)
{
    const C_GameWorld* world = World();
    return world ? world->GetSavePath(slot) : std::string();
}

const C_SaveSlotInfo& C_MenuOfSystem::GetSlotInfo(int row)
{
    return s_Rows[row & 1];
}

void C_MenuOfSystem::ScanSlots(int s)
{
    for (int r = 0; r < 2; ++r) {
        const std::string path = SlotPath(2 * s + r + 1);
        s_Rows[r] = C_SaveSlotInfo{};
        if (!path.empty()) ReadSaveSlotInfo(path, s_Rows[r], World());
    }
}

int C_MenuOfSystem::Update()
{
    SetCursor(0);
    if (UpdateBox(box, boxOpen)) return result;
    if (!confirmOpen) {
        Input();
        return result;
    }
    const int answer = confirmation.Update();
    if (answer == 2) {
        Play(kBack);
        confirmOpen = 0;
    } else if (answer == 1) {
        Play(kConfirm);
        confirmOpen = 0;
        if (page == kSave) {
            action = kSaveAction;
            SaveOrLoad();
        } else if (page == kLoad) {
            action = kLoadAction;
            // Nothing may reach an in-game state while the world is replaced from the title.
            if (fromTitle && World()) World()->p_ScenarioLink = nullptr;
            SaveOrLoad();
            // Only a load that really happened closes the menu.
            if (lastOk) result = fromTitle ? 999 : -1;
        } else {
            result = hovered + 1;
        }
    }
    return result;
}

void C_MenuOfSystem::SaveOrLoad()
{
    C_GameWorld* world = World();
    const int slot = 2 * scroll + chosenRow + 1;
    const std::string path = SlotPath(slot);
    lastOk = false;
    if (!world || path.empty()) return;
    if (action == kSaveAction) {
        // The save goes through a temporary file: a failed one leaves the old save whole.
        lastOk = world->SaveGameFile(path);
        if (!lastOk) {
            C_MenuHost::Get().ConsoleLine("C_MenuOfSystem: slot " + std::to_string(slot) + " not saved");
            // The player must know the game was not saved; the row shows what is on the disk.
            Refuse(plat::GameWord("The game could not be saved."));
        } else {
            world->lastSavePos = slot;
            KeepSettings(Kept());
        }
        ScanSlots(scroll);
        return;
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return; // a path the system refuses holds no save
    C_MenuHost& host = C_MenuHost::Get();
    host.ShowLoading();
    lastOk = world->Load(path, 0) == 1;
    host.HideLoading();
    if (lastOk) {
        world->lastSavePos = slot;
        // The menu closes after a load: a settings file not written is only noted.
        C_InGameHost::Get().KeepSettings(Kept());
    }
    if (!lastOk) {
        host.ConsoleLine("C_MenuOfSystem: slot " + std::to_string(slot) + " could not be loaded");
        // The player is told too, and the menu stays open.
        // The port's own words, not a text of the game's table: a copy's table has its own texts there.
        Refuse(plat::GameWord("This save is damaged and cannot be loaded."));
        ScanSlots(scroll);
    }
}

void C_MenuOfSystem::KeepSettings(const S_KeptSettings& kept)
{
    // Told as a failed save is (the sound, the box, the menu stays open), in words of its own: the
    // game itself is not what failed to be saved.
    if (C_InGameHost::Get().KeepSettings(kept)) return;
    Play(kRefuse);
    box.OpenText(SettingsNotWrittenWords());
    boxOpen = 1;
}

void C_MenuOfSystem::Refuse(const std::string& text)
{
    Play(kRefuse);
    box.OpenText(text);
    boxOpen = 1;
}

void C_MenuOfSystem::Ask(int textId)
{
    confirmOpen = 1;
    const C_GameWorld* world = World();
    confirmText = world ? world->GetMessage(static_cast<uint32_t>(textId)) : std::string();
}

void C_MenuOfSystem::SetPage(int p)
{
    page = p;
}

void C_MenuOfSystem::Input()
{
    closeLit = upLit = downLit = 0;
    hovered = -1;
    EscapeStep(result);
    if (CloseBoxStep(closeLit, result)) return;
    // The shoulders turn the slots' pages, as the arrows do.
    if (const int step = PadPageStep(); step != 0 && page != kAdjust) ScrollSlots(step);
    const int x = Ui().GetMouseX();
    const int y = Ui().GetMouseY();
    OfferPadTargets(page == kAdjust ? adjustMap : saveLoadMap, 120, 140);
    if (page == kAdjust) {
        AdjustInput(adjustMap.GetRegion(x - 120, y - 140));
    } else if (InTabArea(x, y)) {
        if (fromTitle) return;
        const int region = saveLoadMap.GetRegion(x - 120, y - 140);
        if (region != 0) SetCursor(1);
        if (Pressed() && region >= 1 && region <= 3) {
            Play(kStep);
            SetPage(region - 1);
        }
    } else {
        SlotInput(saveLoadMap.GetRegion(x - 120, y - 140));
    }
    upArrow->SetAnimation(static_cast<unsigned>(upLit));
    downArrow->SetAnimation(static_cast<unsigned>(downLit));
}

void C_MenuOfSystem::AdjustInput(int region)
{
    const int x = Ui().GetMouseX();
    const int y = Ui().GetMouseY();
    if (region != 0) SetCursor(1);
    quitButton->SetAnimation(0);
    titleButton->SetAnimation(0);
    if (region >= 4 && region <= 11) {
        hovered = region - 4;
        if (Pressed()) {
            Play(kScroll);
            StepSlider(hovered);
        }
    } else if (region == 12) {
        titleButton->SetAnimation(1);
        if (Pressed()) {
            Play(kConfirm);
            hovered = 0;
            Ask(kTextTitle);
        }
    } else if (region == 13) {
        quitButton->SetAnimation(1);
        if (Pressed()) {
            Play(kConfirm);
            hovered = 1;
            Ask(kTextQuit);
        }
    } else if (InTabArea(x, y) && Pressed() && region >= 1 && region <= 3) {
        Play(kStep);
        SetPage(region - 1);
    }
}

void C_MenuOfSystem::StepSlider(int button)
{
    const int k = button % 4;
    int32_t& s = sliders[k];
    if (button >= 4) {
        if (s < 10) ++s;
    } else if (s > 1) {
        // A slider shown at 0 stays there until raised.
        --s;
    }
    // The step changes the kept value; the part's effect follows from it, and the value is what
    // is written.
    S_KeptSettings kept = Kept();
    C_InGameHost& host = C_InGameHost::Get();
    switch (k) {
    case 0:
        kept.musicVolume = VolumeOfSlider(s);
        host.SetMusicVolume(kept.musicVolume);
        break;
    case 1:
        kept.soundVolume = VolumeOfSlider(s);
        host.SetSoundVolume(kept.soundVolume);
        break;
    case 2:
        kept.textSpeedLevel = s;
        host.SetTextSpeedLevel(kept.textSpeedLevel);
        break;
    default:
        kept.walkSpeedSetting = s;
        host.SetWalkSpeedSetting(kept.walkSpeedSetting);
        break;
    }
    KeepSettings(kept);
}

void C_MenuOfSystem::ScrollSlots(int by)
{
    Play(kScroll);
    scroll = std::clamp(scroll + by, 0, kMaxScroll);
    scrollMark->SetAnimation(static_cast<unsigned>(scroll + 1));
    ScanSlots(scroll);
}

void C_MenuOfSystem::SlotInput(int region)
{
    if (region != 0) SetCursor(1);
    if (region == 4 || region == 5) {
        (region == 4 ? upLit : downLit) = 1;
        if (!Pressed()) return;
        ScrollSlots(region == 4 ? -1 : 1);
    } else if (region == 6 || region == 7) {
        hovered = region - 6;
        if (!Pressed()) return;
        Play(kPick);
        chosenRow = hovered;
        const bool exists = s_Rows[chosenRow].exists != 0;
        if (page == kLoad) {
            if (exists) Ask(kTextLoad);
        } else if (exists) {
            Ask(kTextOverwrite);
        } else {
            action = kSaveAction;
            SaveOrLoad();
        }
    }
}

void C_MenuOfSystem::DrawNumber(int value, double x, double y, int form)
{
    if (form == 1) {
        const int month = DrawDigits(*largeDigits, std::to_string(value / 100), x, y, 14);
        largeDigits->SetAnimation(10);
        largeDigits->Draw(x + 14 * month, y);
        DrawDigits(*largeDigits, std::to_string(value % 100), x + 14 * (month + 1), y, 14);
        return;
    }
    DrawDigits(*largeDigits, form == 2 ? Format("%03d", value) : std::to_string(value), x, y, 14);
}

void C_MenuOfSystem::DrawSmallNumber(int value, double x, double y, int form)
{
    DrawDigits(*smallDigits, Format(form == 2 ? "%02d" : "%03d", value), x, y, 9);
}

void C_MenuOfSystem::Draw()
{
    if (fromTitle) C_PatternBackground::GetInstance()->Draw();
    if (page < 0 || page > 2) {
        char text[32];
        std::snprintf(text, sizeof text, "error !! page = %d", page);
        throw Error(text, "MenuOfSystem", 632, 0);
    }
    pages[page]->Draw(0, 0);
    tabs[page]->Draw(0, 0);
    // Opened from the title only the Load page works: its other tabs show as out of reach.
    if (fromTitle)
        for (const TabBox& b : inertTabs)
            if (b.w > 0) veil->DrawEx(b.x, b.y, b.w, b.h, kInertTabVeil);
    if (closeLit) closeLight->Draw(0, 0);
    if (page == kAdjust) {
        if (hovered >= 0 && hovered <= 3 && !confirmOpen) minusLight->Draw(327, 221 + 45 * hovered);
        if (hovered >= 4 && hovered <= 7 && !confirmOpen) plusLight->Draw(490, 221 + 45 * (hovered - 4));
        for (int k = 0; k < 4; ++k) {
            if (sliders[k] <= 0) continue;
            sliderBar->SetAnimation(static_cast<unsigned>(sliders[k] - 1));
            sliderBar->Draw(354, 226 + 45 * k);
        }
        quitButton->Draw(0, 0);
        titleButton->Draw(0, 0);
    } else {
        upArrow->Draw(0, 0);
        downArrow->Draw(0, 0);
        scrollMark->Draw(0, 0);
        if (hovered == 0 || hovered == 1) rowLight->Draw(246, 204 + 122 * hovered);
        for (int r = 0; r < 2; ++r) {
            const C_SaveSlotInfo& info = s_Rows[r];
            // Every row says which slot it is, an empty one too: that is where a save goes.
            DrawSmallNumber(2 * scroll + r + 1, kSlotNumberX, 244 + 122 * r + 61, 2);
            if (!info.exists) continue;
            const int Y = 244 + 122 * r;
            // An empty row shows no labels without values.
            if (rowLabels && !info.unreadable) rowLabels->Draw(0, 122 * r);
            // A file without a save's head has no preview: its date and its mark only.
            if (!info.unreadable) {
                C_FaceComposer::GetInstance()->Draw(247, Y - 39, info.kind, info.face);
                Ui().DrawString(380, Y - 34, 0, info.name, 0xFFFFFFFF);
                DrawNumber(info.day, 466, Y - 34, 2);
                DrawNumber(info.stat9, 407, Y, 0);
                DrawNumber(info.scoreB, 488, Y, 0);
                DrawSmallNumber(static_cast<int>(info.playSeconds / 3600), 458, Y + 61, 0);
                DrawSmallNumber(static_cast<int>(info.playSeconds / 60 % 60), 501, Y + 61, 2);
            }
            DrawNumber(info.fileDate, 455, Y + 29, 1);
            // A save the loader would refuse: the mark stands over the foot of its face.
            if (info.refused) {
                const std::string mark = plat::GameWord("(damaged)");
                const int width = kPixelsPerByte * static_cast<int>(mark.size());
                Ui().DrawString(kFaceMiddleX - width / 2, Y + kMarkY, 0, mark, kMarkColour);
            }
        }
    }
    if (confirmOpen) confirmation.Draw(confirmText);
    if (boxOpen) box.Draw();
}
