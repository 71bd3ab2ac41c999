/*
 * Runs a point-spending page on copies of six stats: a press moves one point between the pool and
 * a row's bonus, so after Start the pool and the bonuses together stay at kPoints. The stats
 * themselves change only when OK is pressed with the pool empty. Update lets an open message box
 * take the frame before it reads input, and Draw shows the state the last Update left.
 */
#include "stage/BonusPoints.h"

#include "engine/Saturate.h"
#include "world/GameWorld.h"

using namespace menu;

C_BonusPoints::C_BonusPoints()
    : background(MakeSheet("MNU_13_0.txt")), okButton(MakeSheet("MNU_11_2.txt")),
      digits(MakeSheet("MNU_13_2.txt")), bar(MakeSheet("MNU_13_1.txt")), takeBack(MakeSheet("MNU_13_3.txt")),
      give(MakeSheet("MNU_13_4.txt"))
{
    LoadHitMap(hitMap, 13, "hittest");
}

C_BonusPoints::~C_BonusPoints() = default;

void C_BonusPoints::Start(const C_Character* member)
{
    for (int i = 0; i < 6; ++i) {
        base[i] = member ? member->stats[i] : 0;
        bonus[i] = 0;
    }
    pointsLeft = kPoints;
    result = 0;
    boxOpen = 0;
    box.Close();
    hovered = -1;
}

int C_BonusPoints::Update()
{
    SetCursor(0);
    // The frame in which the box closes returns here too, so the press that dismissed it does not
    // also reach the page.
    if (UpdateBox(box, boxOpen)) return 0;
    Input();
    return result;
}

void C_BonusPoints::Input()
{
    hovered = -1;
    okButton->SetAnimation(0);
    OfferPadTargets(hitMap, 0, 0);
    const int region = hitMap.GetRegion(Ui().GetMouseX(), Ui().GetMouseY());
    if (region != 0) SetCursor(1);
    if (region == 14) {
        okButton->SetAnimation(1);
        if (!Pressed()) return;
        if (pointsLeft == 0) {
            Play(kConfirm);
            // The points go to whoever is the current member now, not to the pointer Start was
            // given; without a world or member the page still confirms.
            C_GameWorld* world = World();
            if (C_Character* member = world ? world->GetPartyMember(-1) : nullptr)
                for (int i = 0; i < 6; ++i) member->stats[i] = SaturatingAdd(member->stats[i], bonus[i]);
            result = -1;
        } else {
            Play(kRefuse);
            box.Open(151);
            boxOpen = 1;
        }
    } else if (region >= 1 && region <= 12) {
        // Regions 1-6 take a point back and 7-12 give one, in row order: region 9 sets hovered to
        // 8 and raises bonus[2].
        hovered = region - 1;
        if (!Pressed()) return;
        Play(kStep);
        if (region >= 7) {
            if (pointsLeft > 0) {
                --pointsLeft;
                ++bonus[region - 7];
            }
        } else if (bonus[region - 1] > 0) {
            --bonus[region - 1];
            ++pointsLeft;
        }
    }
}

void C_BonusPoints::DrawNumber(int value, double x, double y)
{
    menu::DrawNumber(*digits, value, x, y, 24);
}

void C_BonusPoints::Draw()
{
    background->Draw(0, 0);
    okButton->Draw(0, 0);
    for (int i = 0; i < 6; ++i) {
        const double y = 139 + 47 * i;
        DrawNumber(base[i], 173, y);
        DrawNumber(bonus[i], 283, y);
        if (bonus[i] > 0) {
            // Frame 0 stands for one point, so a bonus of 9 uses frame 8.
            bar->SetAnimation(static_cast<unsigned>(bonus[i] - 1));
            bar->Draw(356, y - 3);
        }
        takeBack->SetAnimation(hovered == i ? 1 : 0);
        takeBack->Draw(303, 128 + 46 * i);
        give->SetAnimation(hovered == i + 6 ? 1 : 0);
        give->Draw(637, 128 + 46 * i);
    }
    DrawNumber(pointsLeft, 410, 435);
    box.Draw();
}
