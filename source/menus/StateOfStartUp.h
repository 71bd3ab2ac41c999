#pragma once
// The new-game setup (state 4): the players page, then the profile and bonus pages for each
// human, the computer-opponent page when there are computer players, and the turn-order page.
// It fills the party and the player characters 2001-2004, sets the starting day, resets the
// world for a new game and asks for the in-game state.
#include "engine/GameState.h"

#include <cstdint>
#include <memory>

class C_MenuOfPlayers;
class C_MenuOfProfile;
class C_MenuOfBonus;
class C_MenuOfRival;
class C_MenuOfOrder;

class C_StateOfStartUp : public C_GameState
{
public:
    static constexpr const char* kMusic = "1001.mp3";
    static constexpr int kFirstCharacter = 2001;

    // Throws Error when the input method cannot be set up over the screen.
    C_StateOfStartUp();
    ~C_StateOfStartUp() override;

    void Update() override;
    void Draw() override;

    int GetPage() const { return page; }
    C_MenuOfPlayers& Players() { return *players; }
    C_MenuOfProfile& Profile() { return *profile; }
    C_MenuOfBonus& Bonus() { return *bonus; }
    C_MenuOfRival& Rivals() { return *rivals; }
    C_MenuOfOrder& Order() { return *order; }

    // What a preset computer opponent (0-3) is made of.
    struct Candidate
    {
        int kind;
        int birthday; // month * 100 + day
        int type;
        int face0;
        int stats[6];
    };
    static const Candidate kCandidates[4];
    // Writes candidate c into the party member of `slot` (names from the text table).
    static void WriteCandidate(int c, int slot);

private:
    void PlayersDone();
    void BonusDone();
    void RivalsDone();
    void OrderDone();

    int32_t page = 0;
    int32_t year = 0;
    int32_t humans = 1;
    int32_t computers = 0;
    std::unique_ptr<C_MenuOfPlayers> players;
    std::unique_ptr<C_MenuOfProfile> profile;
    std::unique_ptr<C_MenuOfBonus> bonus;
    std::unique_ptr<C_MenuOfRival> rivals;
    std::unique_ptr<C_MenuOfOrder> order;
    // Set once the in-game state has been asked for: the pages then stop, so that a refused
    // request does not set the party up a second time.
    bool handedOver = false;
};
