/*
 * Stands in for the game parts that the world reaches through its link pointers. Many overrides
 * append their arguments to public vectors, so a test can compare the calls and their order, while
 * members such as restTurns and cardAnswer are set beforehand as the answers the world gets.
 * AddTestItem and FillTestWorld put characters, party slots and items into a world. MakeEntry and
 * Bytes turn records and strings into the raw entry that a C_Drama is built from.
 */
#pragma once
// Test doubles for what the world asks of the in-game state, the board, the panel and the
// settings' managers, plus a world with a few records ready.
#include "world/GameWorld.h"

#include <memory>
#include <string>
#include <vector>

// A mini game is recorded in games and not in calls, but it moves mode to 2 all the same, so
// GetMode answers 2 until the next SetMode.
struct FakeScenario : C_ScenarioLink
{
    void SetMode(int m, int argument) override
    {
        calls.push_back({m, argument});
        mode = m;
    }
    int GetMode() const override { return mode; }
    void StartMiniGame(int game) override
    {
        games.push_back(game);
        mode = 2;
    }
    std::vector<std::pair<int, int>> calls;
    std::vector<int> games;
    int mode = 0;
};

// restTurns and cardAnswer hold for every slot alike; a test that needs players to differ changes
// them between calls.
struct FakeBoard : C_BoardLink
{
    int GetPlayerCount() override { return playerCount; }
    int GetPlayerRestTurns(int) override { return restTurns; }
    bool UseItemCard(int, int, int, int) override { return cardAnswer; }
    void SetPlayerClothes(int slot, int look) override { clothes.push_back({slot, look}); }
    void ShowPendingMessage() override
    {
        // Takes the text out of the world, so the next message starts empty. Without a world
        // instance only the count goes up.
        ++shown;
        if (C_GameWorld* world = C_GameWorld::GetInstance()) {
            messages.push_back(world->composedMessage);
            world->composedMessage.clear();
        }
    }
    void SetPlayerRestTurns(int slot, int turns) override { rests.push_back({slot, turns}); }
    void ResetPlayerPosition(int slot) override { resets.push_back(slot); }
    std::vector<int32_t> BuildSaveRecord() override { return record; }
    void RestoreFromSave(const std::vector<int32_t>& r) override
    {
        // The restored values become what BuildSaveRecord returns, so a save after a restore gives
        // them back.
        record = r;
        ++restores;
    }
    void SetDestination(int row, int column) override { destination = {row, column}; }
    void SetLastRoulettePlace(int place) override { roulettePlace = place; }
    int GetLastRoulettePlace() const override { return roulettePlace; }
    // The array has four elements, so a slot outside 0-3 answers 0, the value of a human player.
    int GetPlayerAiProfile(int slot) override { return slot >= 0 && slot < 4 ? profiles[slot] : 0; }
    C_PortraitDoll* GetPlayerDoll(int slot) override { return slot >= 0 && slot < 4 ? dolls[slot] : nullptr; }
    int playerCount = 4;
    int restTurns = 0;
    bool cardAnswer = true;
    std::vector<std::pair<int, int>> clothes;
    int shown = 0;
    std::vector<std::string> messages; // each shown message, in order
    std::vector<std::pair<int, int>> rests;
    std::vector<int> resets;
    std::vector<int32_t> record; // the board's save record
    int restores = 0;
    std::pair<int, int> destination{0, 0};
    int roulettePlace = 12;
    int profiles[4] = {};          // 0 human, else the computer profile 1-4
    C_PortraitDoll* dolls[4] = {}; // not owned
};

struct FakeAudio : C_GameAudio
{
    void StopAllMusic() override { calls.push_back("stop all"); }
    void LoadMusic(const std::string& name, bool loop) override
    {
        // The suffix keeps the loop argument visible: "2004.mp3" with loop set is recorded as
        // "load 2004.mp3 loop".
        calls.push_back("load " + name + (loop ? " loop" : ""));
    }
    void PlayMusic(const std::string& name) override { calls.push_back("play " + name); }
    void StopMusic(const std::string& name) override { calls.push_back("stop " + name); }
    void UnloadMusic(const std::string& name) override { calls.push_back("unload " + name); }
    void LoadSound(const std::string& name) override { calls.push_back("load sound " + name); }
    void PlaySound(const std::string& name) override { calls.push_back("play sound " + name); }
    void StopSound(const std::string& name) override { calls.push_back("stop sound " + name); }
    void UnloadSound(const std::string& name) override { calls.push_back("unload sound " + name); }
    std::vector<std::string> calls;
};

// The state machine: each state asked for.
struct FakeStates : C_StateLink
{
    void ChangeState(int state) override { requests.push_back(state); }
    std::vector<int> requests;
};

struct FakePanel : C_PanelLink
{
    void SetPlayer(int slot) override { players.push_back(slot); }
    void SlidePanel(bool in) override { slides.push_back(in); }
    bool IsRollRequested() const override { return rollRequest; }
    void ClearRollRequest() override
    {
        // One call drops both the request and busy.
        rollRequest = false;
        busy = false;
    }
    void SetAction(int action) override { actions.push_back(action); }
    std::vector<int> players;
    std::vector<bool> slides;
    bool rollRequest = false;
    bool busy = false;
    std::vector<int> actions;
};

struct FakeSettings : C_SettingsLink
{
    void SetMusicVolume(int v) override { music = v; }
    void SetSoundVolume(int v) override { sound = v; }
    void SetTextSpeed(float s) override { textSpeed = s; }
    void SetWalkSpeedFactor(float f) override { walk = f; }
    void SetTextSpeedLevel(int level) override { textLevel = level; }
    void SetWalkSpeedSetting(int setting) override { walkSetting = setting; }
    // The -1 tells a setter that was never called from one called with 0.
    int music = -1, sound = -1, textLevel = -1, walkSetting = -1;
    float textSpeed = -1, walk = -1;
};

inline C_Item& AddTestItem(C_GameWorld& world, int id, int page, int price, int bonus0 = 0)
{
    auto item = std::make_unique<C_Item>();
    item->id = id;
    item->page = page;
    item->price = price;
    item->bonuses[0] = bonus0;
    // Taken before the move, because the unique_ptr no longer points to the item afterwards.
    C_Item& ref = *item;
    world.AddItem(std::move(item));
    return ref;
}

// A world with party characters 2001-2004 in slots 0-3, a card 1001, a gift 2001 and an outfit 3110.
inline void FillTestWorld(C_GameWorld& world)
{
    for (int i = 0; i < 4; ++i) {
        auto c = std::make_unique<C_Character>();
        c->id = 2001 + i;
        world.AddCharacter(std::move(c));
        C_PartySlot slot;
        // The slot refers to its character by id, so this must match the id given above.
        slot.character = 2001 + i;
        world.party.push_back(slot);
    }
    // Tests count on these prices: the gift bought at 15 sells for 7.
    AddTestItem(world, 1001, 1, 100);
    AddTestItem(world, 2001, 2, 15);
    AddTestItem(world, 3110, 3, 0, 5);
}

// One script entry: records (command, a1, a2, a3) then strings.
std::string MakeEntry(uint32_t id, const std::vector<C_DramaRecord>& records,
                      const std::vector<std::string>& strings = {});

// Points into the string's own buffer, so the string must outlive the use and stay unchanged; a
// temporary lasts only to the end of its full expression.
inline const uint8_t* Bytes(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}
