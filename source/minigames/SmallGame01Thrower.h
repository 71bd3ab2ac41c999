#pragma once
// The thrower of the catching game: walks along the top of the screen, turning now and then, and
// throws items from a pool of 200 thrown objects at the rate of a fixed timetable; an item that
// comes within 30 pixels of the player's centre is offered to the player.
#include "minigames/MovableObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class C_SmallGame01_Player;
class C_SmallGameSprite;

class C_SmallGame01_Thrower
{
public:
    static constexpr int kItems = 200;

    struct RateRow
    {
        float seconds;
        int32_t rate;
    };

    C_SmallGame01_Thrower();
    ~C_SmallGame01_Thrower();
    C_SmallGame01_Thrower(const C_SmallGame01_Thrower&) = delete;
    C_SmallGame01_Thrower& operator=(const C_SmallGame01_Thrower&) = delete;

    void Load();
    void Start();
    void Update();
    void Render();
    // Throws per second at `t` seconds since the start; 0 outside the timetable.
    int GetThrowRate(float t) const;
    // The item kind for r of 0 to 100.
    int PickItemKind(uint32_t r) const;
    // The first idle item, -1 when all fly.
    int FindIdleItem() const;
    void ToggleDirection();

    void SetPlayer(C_SmallGame01_Player* p) { player = p; }
    C_MovableObject& GetItem(int i) { return *items[size_t(i)]; }
    const C_Vector2& GetPosition() const { return position; }
    int GetDirection() const { return direction; }

private:
    uint32_t itemOdds[5] = {35, 60, 75, 80, 100};
    C_SmallGame01_Player* player = nullptr;
    uint8_t started = 0;
    float lastThrow = 0;
    int32_t lastSecond = -1;
    int32_t rate = 0;
    float throwInterval = 0;
    C_Vector2 throwOrigin{600, 150};
    C_Vector2 position{400, 65};
    int32_t direction = 0;
    std::unique_ptr<C_SmallGameSprite> sprite;
    float now = 0;
    float startTime = 0;
    float stepInterval = 1.0f / 30.0f;
    float lastStep = 0;
    std::vector<RateRow> rateTable;
    std::vector<std::unique_ptr<C_MovableObject>> items;
};
