/*
 * Lets a test drive a menu screen without the engine: Frame and Click script the mouse, run the
 * screen's Update, and the test then compares the text logs in ui and host. SetUp writes the hit
 * maps and texts to a temporary folder, makes it the working folder and fills the world from it.
 * TearDown drops the shared instances and restores the folder. A derived fixture that needs more
 * texts must add them before it calls MenuTest::SetUp, because they are written and loaded there.
 */
#pragma once
// What the menu screens' tests share: a host that records every engine call, the toolkit's
// scripted backend, a folder holding the sample world's menu hit maps (the working folder while
// the test runs), and a world with the player characters and the texts the screens read.
#include "TempDir.h"
#include "Ui/FaceComposer.h"
#include "Ui/FakeUiBackend.h"
#include "Ui/MenuHost.h"
#include "packwriters/SimplePackWriter.h"
#include "sampleworld/SampleMenuLayout.h"
#include "world/RecordWriters.h"

#include "Ui/MouseCursor.h"
#include "Ui/ScreenOverlays.h"
#include "world/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

// The sample world's hit maps of the new-game pages.
inline const std::string kPlayersMap = "images/menu11/Testhit.pcx";
inline const std::string kInputMap = "images/menu12/TestInput.pcx";
// Regions of this map are pressed with an offset origin, since the face view does not start at (0,
// 0); the same holds for kColourMap, whose pop-up moves with the row.
inline const std::string kFaceMap = "images/menu12/TestFace.pcx";
inline const std::string kBonusMap = "images/menu13/hittest.pcx";
inline const std::string kRivalMap = "images/menu14/hittest.pcx";
inline const std::string kRowMap = "images/menu15/testrange.pcx";
inline const std::string kColourMap = "images/menu15/testcolor.pcx";

// Installed as the menu host for its own lifetime, so only one should exist at a time. Actions are
// logged as text in call order, while queries are answered from the public fields and leave no log
// entry.
class FakeMenuHost : public C_MenuHost
{
public:
    FakeMenuHost() { Install(this); }
    ~FakeMenuHost() override { Install(nullptr); }

    std::vector<std::string> calls;
    std::string typed;
    // HasTemplate answers true unless the key is listed here, so a test names only the absent
    // ones.
    std::set<std::string> missingTemplates;
    int dialogResult = 0;
    bool textFieldFocus = false;

    void RequestState(int id) override { calls.push_back("state " + std::to_string(id)); }
    void ShowLoading() override { calls.push_back("show loading"); }
    void HideLoading() override { calls.push_back("hide loading"); }
    void SetConsoleNoRender(bool on) override { calls.push_back(on ? "no render" : "render"); }
    void ConsoleLine(const std::string& text) override { calls.push_back("console " + text); }
    void SetViewClearEnabled(bool on) override { calls.push_back(on ? "clear on" : "clear off"); }
    int SetDialogBoxMode(bool) override { return dialogResult; }
    void StopAllMusic() override { calls.push_back("stop all music"); }
    void LoadMusic(const std::string& name, bool loop) override
    {
        calls.push_back("load music " + name + (loop ? " loop" : ""));
    }
    void PlayMusic(const std::string& name) override { calls.push_back("play " + name); }
    void StopMusic(const std::string& name) override { calls.push_back("stop " + name); }
    void UnloadMusic(const std::string& name) override { calls.push_back("unload " + name); }
    void LoadSound(const std::string& name) override { calls.push_back("load sound " + name); }
    // Hands the text over and empties the field in one step, so typed text reaches a screen once
    // and not again in the next frame.
    std::string TakeTypedText() override { return std::exchange(typed, {}); }
    void ClearTypedText() override { typed.clear(); }
    void SetTextFieldFocus(bool focused) override { textFieldFocus = focused; }
    bool HasTemplate(const std::string& key) override { return !missingTemplates.count(key); }

    bool Called(const std::string& call) const
    {
        // The whole entry must match: looped music is found as "load music NAME loop", not as
        // "load music NAME".
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }
};

class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteSimplePack(dir / "chkhit.dat", sample::MenuHitMapEntries()));
        // The working folder belongs to the whole process, so it is kept before the change and put
        // back in TearDown.
        saved = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        world.folder = dir.Path();
        // Gives characters 2001 to 2004, the ids MakeParty hands out.
        for (int i = 0; i < 4; ++i)
            world.AddCharacter(std::make_unique<C_Character>(("200" + std::to_string(i + 1) + " P").c_str()));
        // An empty string means the write succeeded; LoadMessages needs the file in place.
        ASSERT_EQ(qvtools::WriteTextFile(dir / "resource.dat", texts), "");
        world.LoadMessages();
    }
    void TearDown() override
    {
        // These instances outlive a screen, so they are deleted here to keep one test's state out
        // of the next; deleting null does nothing.
        delete C_FaceComposer::PeekInstance();
        delete C_MouseCursor::PeekInstance();
        delete C_PatternBackground::PeekInstance();
        std::filesystem::current_path(saved);
    }

    static std::vector<qvtools::TextRecord> Texts()
    {
        std::vector<qvtools::TextRecord> texts = {
            {140, "need three names"}, {151, "points left"}, {152, "pick them all"}};
        for (int c = 0; c < 4; ++c) {
            texts.push_back({static_cast<uint32_t>(22 + c), "Computer" + std::to_string(c)});
            texts.push_back({static_cast<uint32_t>(36 + c), "Third" + std::to_string(c)});
            // The F and G texts interleave: F takes 142, 144, 146, 148 and G takes 143, 145, 147,
            // 149.
            texts.push_back({static_cast<uint32_t>(142 + 2 * c), "F" + std::to_string(c)});
            texts.push_back({static_cast<uint32_t>(143 + 2 * c), "G" + std::to_string(c)});
        }
        return texts;
    }

    // One frame with the mouse at (x, y) and the left (or `button`) state `state`.
    template <class Screen> int Frame(Screen& screen, int x, int y, int state = 1, int button = 0)
    {
        ui.mouseX = x;
        ui.mouseY = y;
        // Clears the previous frame's input first, so just the one button given below is set.
        ui.ClearInput();
        ui.buttons[button] = state;
        if constexpr (std::is_void_v<decltype(screen.Update())>) {
            screen.Update();
            // A screen whose Update returns nothing always yields 0 here, so that value tells a
            // test nothing.
            return 0;
        } else {
            return screen.Update();
        }
    }
    // A press in the middle of `region` of map `map`, seen through an offset map origin.
    template <class Screen>
    int Click(Screen& screen, const std::string& map, int region, int originX = 0, int originY = 0,
              int button = 0)
    {
        const auto [x, y] = sample::RegionCentre(map, region);
        EXPECT_GT(sample::FindRegion(map, region).w, 0) << map << " has no region " << region;
        // The press frame gives the answer; the frame after it ends the press, so a following
        // Click counts as a new one, and its result is dropped.
        const int r = Frame(screen, x + originX, y + originY, 3, button);
        Frame(screen, x + originX, y + originY, 1);
        return r;
    }
    void ClearLogs()
    {
        ui.sounds.clear();
        ui.draws.clear();
        host.calls.clear();
    }
    // The draws of template `key` ("template KEY anim x,y").
    std::vector<std::string> DrawsOf(const std::string& key) const
    {
        std::vector<std::string> out;
        // The space after the key keeps longer keys from matching. The cut is 9 characters of
        // "template ", the key and one space: for the 12 characters of MNU_11_1.txt it starts at
        // 22, leaving "0 396,171 1x1 FFFFFFFF".
        for (const std::string& d : ui.draws)
            if (d.rfind("template " + key + " ", 0) == 0) out.push_back(d.substr(10 + key.size()));
        return out;
    }
    // Party slots of characters 2001 upward: controllers given.
    void MakeParty(std::initializer_list<int> controllers)
    {
        world.party.clear();
        int id = 2001;
        for (int c : controllers) {
            C_PartySlot slot;
            // Ids follow position, not controller: {0, 0, 3} gives 2001, 2002 and 2003, the last
            // with controller 3. More than four entries would pass the characters SetUp adds.
            slot.character = id++;
            slot.controller = c;
            world.party.push_back(slot);
        }
    }

    // Members are destroyed in reverse order, so the world goes before host and ui, and the folder
    // goes last.
    TempDir dir;
    std::vector<qvtools::TextRecord> texts = Texts();
    std::filesystem::path saved;
    FakeUiBackend ui;
    FakeMenuHost host;
    C_GameWorld world;
};
