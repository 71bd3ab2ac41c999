/*
 * Drives the walk, the throw rate and the throws from one clock sample per update, then moves the
 * flying items and offers those near the player to Catch. Items come from a pool built at load: a
 * throw takes an idle one, which is free again once it leaves its bounds or is caught. The player
 * has to be set for items to move, since without one Update returns before the flight step.
 */
#include "minigames/SmallGame01Thrower.h"

#include "minigames/SmallGame.h"
#include "minigames/SmallGame01Player.h"
#include "minigames/SmallGameBackend.h"

#include "engine/Utility.h"

#include <cmath>
#include <limits>

C_SmallGame01_Thrower::C_SmallGame01_Thrower()
{
    Load();
}

C_SmallGame01_Thrower::~C_SmallGame01_Thrower() = default;

void C_SmallGame01_Thrower::Load()
{
    items.reserve(kItems);
    C_SmallGame::Seed();
    const int32_t bounds[4] = {0, -200, 800, 600};
    const double side = 75;
    for (int i = 0; i < kItems; ++i) {
        auto item = std::make_unique<C_MovableObject>("G_1_005.txt");
        item->SetBounds(bounds);
        item->SetAcceleration({0, 300});
        item->SetHeight(&side);
        item->SetWidth(&side);
        items.push_back(std::move(item));
    }
    rateTable.reserve(50);
    rateTable = {{0, 2}, {10, 2}, {20, 3}, {30, 4}, {40, 25}, {45, 3}, {48, 1}, {50, 1}};
    sprite = C_SmallGame::Backend().MakeSprite("G_1_015.txt");
}

void C_SmallGame01_Thrower::Start()
{
    if (started) return;
    started = 1;
    startTime = float(C_SmallGame::Backend().GetGameSeconds());
}

int C_SmallGame01_Thrower::GetThrowRate(float t) const
{
    // A row's rate holds up to, but not including, the next row's time: 44.9 gives 25 and 45 gives
    // 3. The last row only closes the table, so 50 gives 0.
    for (size_t i = 0; i + 1 < rateTable.size(); ++i)
        if (rateTable[i].seconds <= t && t < rateTable[i + 1].seconds) return rateTable[i].rate;
    return 0;
}

int C_SmallGame01_Thrower::PickItemKind(uint32_t r) const
{
    // The odds are cumulative upper bounds: 0 to 34 is kind 0, 35 to 59 kind 1, and 80 to 99 kind
    // 4. An r of 100 matches no bound and gives kind 0.
    for (int k = 0; k < 5; ++k)
        if (r < itemOdds[k]) return k;
    return 0;
}

int C_SmallGame01_Thrower::FindIdleItem() const
{
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i]->IsActive()) return int(i);
    return -1;
}

void C_SmallGame01_Thrower::ToggleDirection()
{
    direction = direction == 0 ? 1 : 0;
    sprite->SetAnimation(unsigned(direction));
}

void C_SmallGame01_Thrower::Update()
{
    if (!started) return;
    C_SmallGameBackend& b = C_SmallGame::Backend();
    now = float(b.GetGameSeconds());
    sprite->Advance();

    if (now - lastStep >= stepInterval) {
        const int r = RandomInt(0, 100);
        if (r >= 99) {
            b.PlaySound("6010.wav");
            ToggleDirection();
        } else {
            position.x += direction == 0 ? -5 : 5;
        }
        // A step to 45 or 755 turns the thrower round, and the next step brings it back to 50 or
        // 750, where this test no longer holds.
        if (position.x < 50 || position.x > 750) ToggleDirection();
        lastStep = now;
    }

    const float e = now - startTime;
    // lastSecond starts at -1, so the first update already looks up a rate. After that the lookup
    // and the sound come once per whole second.
    if (int(e) != lastSecond) {
        b.PlaySound("6009.wav");
        lastSecond = int(e);
        rate = GetThrowRate(e);
        // A rate of 0 stops throwing.
        throwInterval = rate > 0 ? 1.0f / float(rate) : std::numeric_limits<float>::infinity();
    }

    // Both times count from Start. A rate of 2 gives an interval of 0.5 s, and one update throws
    // at most one item.
    if (e - lastThrow >= throwInterval) {
        const int i = FindIdleItem();
        if (i >= 0) {
            C_MovableObject& item = *items[size_t(i)];
            const int kind = PickItemKind(uint32_t(RandomInt(0, 100)));
            item.SetKind(kind);
            item.GetSprite().SetAnimation(unsigned(kind));
            C_Vector2 start;
            C_Vector2 velocity;
            if (kind <= 3) {
                start = throwOrigin;
                velocity.y = RandomInt(200, 300);
                velocity.x = RandomInt(-60, 250);
            } else {
                start = {position.x + 50, position.y + 50};
                velocity = {0, double(RandomInt(-100, 0))};
            }
            item.SetStartPosition(&start);
            item.SetVelocity(&velocity);
            item.Launch();
        }
        // Stamped even when no item was idle, so that throw is dropped rather than retried in the
        // next frame.
        lastThrow = e;
    }

    if (!player) return;
    const C_Vector2 p = player->GetCenter();
    for (const std::unique_ptr<C_MovableObject>& item : items) {
        if (!item->IsActive()) continue;
        item->Update();
        if (!item->IsActive()) continue; // it left its bounds in this step
        const C_Vector2 c = item->GetCenter();
        // Catch comes last in the condition, so it is asked only about items in range. If it
        // refuses, the item flies on and is offered again while it stays near.
        if (std::abs(int(c.x - p.x)) < 30 && std::abs(int(c.y - p.y)) < 30 && player->Catch(item->GetKind()))
            item->Stop();
    }
}

void C_SmallGame01_Thrower::Render()
{
    if (!started) return;
    for (const std::unique_ptr<C_MovableObject>& item : items) item->Render();
    sprite->Draw(position.x, position.y);
}
