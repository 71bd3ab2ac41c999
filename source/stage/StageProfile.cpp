/*
 * Shows one member's closing figures. Start turns the stored partner number into a picture and an
 * affection index, and Update merely waits for a press and sets done. Draw reads the slot, stats,
 * scores and affection afresh from the world, so the partner is the one thing fixed at Start.
 */
#include "stage/StageProfile.h"

#include "Ui/FaceComposer.h"
#include "Ui/PortraitDoll.h"
#include "Ui/ScreenOverlays.h"
#include "stage/MenuKit.h"
#include "stage/StageScreenKit.h"
#include "world/GameWorld.h"

using namespace stagescreen;

namespace {
constexpr unsigned kMinus = 11;

struct StatPlace
{
    int stat;
    double x, y;
};
// Four rows of two columns, 42 pixels apart. The first number is the stat's index, which doesn't
// follow the drawing order: stat 9 stands in the last row beside stat 7.
constexpr StatPlace kStats[8] = {{0, 90, 99},  {1, 282, 99},  {3, 90, 141}, {2, 282, 141},
                                 {4, 90, 183}, {5, 282, 183}, {9, 90, 225}, {7, 282, 225}};
} // namespace

C_StageProfile::C_StageProfile()
    : p_Page(Ui().MakeTemplateSprite("SCN_SE_0016.txt")),
      p_Digits(Ui().MakeTemplateSprite("SCN_SE_0015.txt")),
      p_Partner(Ui().MakeTemplateSprite("SCN_SE_0017.txt"))
{
    C_PatternBackground::GetInstance()->SetVisible(true);
}

C_StageProfile::~C_StageProfile()
{
    if (C_PatternBackground* pattern = C_PatternBackground::PeekInstance()) pattern->SetVisible(false);
}

void C_StageProfile::Start()
{
    done = false;
    startTime = Now();
    const C_GameWorld* world = World();
    const C_StageLink* stage = Stage();
    const int n = stage && world ? stage->GetPartnerChoice(world->currentSlot) : 0;
    // Without a choice (none made yet, or the endings cleared them) no partner is shown.
    if (n >= 1 && n <= 12) {
        // Recovers the candidate index from the stored number: 3 gives affection 2 and picture 9,
        // while 9 gives affection 2 and picture 2.
        partnerPicture = n < 7 ? n + 6 : n - 7;
        affectionIndex = n < 7 ? n - 1 : n - 7;
        p_Partner->SetAnimation(static_cast<unsigned>(partnerPicture));
    } else {
        partnerPicture = affectionIndex = -1;
    }
}

int C_StageProfile::Update()
{
    if (done) return 0;
    now = Now();
    // A press in the first two seconds is dropped, not remembered, so a new one is needed after
    // the delay.
    if (now - startTime > inputDelay &&
        (Key(kKeySpace, kInputPressed) || Key(kKeyEnter, kInputPressed) || Mouse(kInputPressed)))
        done = true;
    return 0;
}

void C_StageProfile::DrawNumber(int value, double x, double y)
{
    menu::DrawDigits(*p_Digits, std::to_string(value), x, y, 12, static_cast<int>(kMinus));
}

void C_StageProfile::Draw()
{
    p_Page->Draw(pageX, pageY);
    const C_GameWorld* world = World();
    if (!world) return;
    const int slot = world->currentSlot;
    // A computer player is drawn by its doll alone, without a name string.
    if (AiProfile(slot) != 0) {
        if (C_PortraitDoll* doll = Doll(slot)) doll->DrawSmallBodyAt(556, 142);
    } else {
        if (const C_Character* member = world->GetPartyMember(slot))
            C_FaceComposer::GetInstance()->Draw(556, 142, member->kind, member->looks);
        Ui().DrawString(576, 277, 0, world->GetMemberName(slot), kWhite);
    }
    for (const StatPlace& s : kStats) DrawNumber(world->GetStat(s.stat, slot), s.x, s.y);
    for (int i = 0; i < 4; ++i) DrawNumber(world->GetScoreB(i, slot), 230, 272 + 42 * i);
    if (partnerPicture >= 0) p_Partner->Draw(14, 436);
    DrawNumber(affectionIndex >= 0 ? world->GetAffection(affectionIndex, slot) : 0, 242, 516);
}
