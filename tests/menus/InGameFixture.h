#pragma once
// What the in-game screens' tests share: the menu fixture with a host for the live settings and
// the board, items of every page, and a party of the sample characters.
#include "MenuFixture.h"

#include "menus/InGameHost.h"
#include "sampleworld/SampleInGameLayout.h"

#include <cstring>
#include <string>
#include <vector>

class FakeInGameHost : public C_InGameHost
{
public:
    FakeInGameHost() { Install(this); }
    ~FakeInGameHost() override { Install(nullptr); }

    int music = 97, sound = 88, textSpeed = 5, walkSpeed = 5, fixedRollTurns = 0;
    std::vector<std::string> calls;
    std::vector<S_KeptSettings> kept; // what each KeepSettings was given

    int GetMusicVolume() override { return music; }
    int GetSoundVolume() override { return sound; }
    void SetMusicVolume(int v) override { music = v; }
    void SetSoundVolume(int v) override { sound = v; }
    int GetTextSpeedLevel() override { return textSpeed; }
    void SetTextSpeedLevel(int level) override { textSpeed = level; }
    int GetWalkSpeedSetting() override { return walkSpeed; }
    void SetWalkSpeedSetting(int level) override { walkSpeed = level; }
    int GetFixedRollTurns(int) override { return fixedRollTurns; }
    void OpenMiniMap() override { calls.push_back("open mini-map"); }
    void CloseMiniMap() override { calls.push_back("close mini-map"); }
    bool KeepSettings(const S_KeptSettings& values) override
    {
        kept.push_back(values);
        return true;
    }
};

class InGameTest : public MenuTest
{
protected:
    void SetUp() override
    {
        texts.insert(texts.end(), {{34, "use card?"},
                                   {73, "wear it?"},
                                   {67, "card played"},
                                   {68, "cards locked"},
                                   {76, "drop it?"},
                                   {102, "all booked"},
                                   {103, "place booked"},
                                   {104, "does not fit"},
                                   {108, "load?"},
                                   {109, "overwrite?"},
                                   {110, "quit?"},
                                   {111, "title?"},
                                   {107, "damaged"},
                                   {112, "cannot load"},
                                   {115, "not saved"},
                                   {139, "fixed roll"}});
        MenuTest::SetUp();
        // id name page price text value bonuses(6) target-kind bag-kind
        for (const char* line :
             {"1001 Forward 1 100 go", "1002 Back 1 100 back", "1003 Stay 1 100 stay", "1005 Warp 1 100 warp",
              "1007 Choose 1 100 choose", "1017 Attack 1 100 hit 0 0 0 0 0 0 0 2", "1026 Lucky 1 100 date",
              "1030 Debt 1 100 debt 0 0 0 0 0 0 0 0 5", "2008 Hanky 2 100 gift", "3110 Uniform 3 100 wear",
              "3210 Sailor 3 100 wear", "3305 Gown 3 100 wear"})
            world.AddItem(std::make_unique<C_Item>(line));
        MakeParty({0, 0, 0, 0});
        world.startTick = 0;
    }

    C_Character& Member(int slot) { return *world.GetPartyMember(slot); }
    // A press in the middle of `region` of an in-game map, whose (0, 0) lies at (originX, originY).
    template <class Screen> int ClickAt(Screen& screen, const char* map, int region, int originX, int originY)
    {
        return Click(screen, map, region, originX, originY);
    }
    // A press of the yes (or no) button of a confirmation.
    template <class Screen> int Answer(Screen& screen, bool yes)
    {
        const int r = Frame(screen, yes ? 390 : 462, 380, 3);
        Frame(screen, yes ? 390 : 462, 380, 1);
        return r;
    }
    // The text of the text box at the question's place that a screen's draw shows: its open
    // message box's line or its question.
    template <class Screen> std::string BoxText(Screen& screen)
    {
        ui.draws.clear();
        screen.Draw();
        for (const std::string& d : ui.draws)
            if (d.rfind("textbox ", 0) == 0 && d.find(" 287,304") != std::string::npos)
                return d.substr(8, d.find(" 287,304") - 8);
        return {};
    }
    template <class Screen> int Key(Screen& screen, int code)
    {
        ui.ClearInput();
        ui.Key(code, 3);
        int r = 0;
        if constexpr (std::is_void_v<decltype(screen.Update())>)
            screen.Update();
        else
            r = screen.Update();
        ui.ClearInput();
        return r;
    }

    FakeInGameHost inGame;
};
