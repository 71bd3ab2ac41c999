/*
 * Shows one party member at a time and compares that member with the rest of the party.
 * SetCharacter does the work that depends on the member: it stores the pointer, sets the sheets'
 * animations and calls ComputeRanks. Update only reads input and may switch page or member, while
 * Draw combines the stored ranks with values read from the member each frame. Without a world
 * nothing is shown beyond the page frame and its tabs.
 */
#include "menus/MenuOfStatus.h"

#include "Ui/Colours.h"
#include "Ui/FaceComposer.h"

#include "world/GameWorld.h"

#include <algorithm>

using namespace menu;

namespace {
constexpr uint32_t kCyan = 0xFF00FFFF;
constexpr int kSeparator = 10;
constexpr int kMinus = 11;

// The twelve ranked values of party slot `slot`.
void RankedValues(const C_GameWorld& world, int slot, int32_t (&out)[C_MenuOfStatus::kRanks])
{
    // The B scores start at 5 because index 4 holds the A total, so k = 3 fills entries 3 and 8.
    for (int k = 0; k < 4; ++k) {
        out[k] = world.GetScoreA(k, slot);
        out[5 + k] = world.GetScoreB(k, slot);
    }
    out[C_MenuOfStatus::kRankATotal] = world.GetScoreATotal(slot);
    out[C_MenuOfStatus::kRankBTotal] = world.GetScoreBTotal(slot);
    out[C_MenuOfStatus::kRankStat8] = world.GetStat(8, slot);
    out[C_MenuOfStatus::kRankStat9] = world.GetStat(9, slot);
}
} // namespace

C_MenuOfStatus::C_MenuOfStatus()
    : profilePage(MakeSheet("MNU_9_00.txt")), recordsPage(MakeSheet("MNU_9_01.txt")),
      relationsPage1(MakeSheet("MNU_9_021.txt")), relationsPage0(MakeSheet("MNU_9_020.txt")),
      pageTabs(MakeSheet("MNU_9_1.txt")), typeSheet(MakeSheet("MNU_9_2.txt")),
      digits(MakeSheet("MNU_9_3.txt")), level(MakeSheet("MNU_9_4.txt")), partners(MakeSheet("MNU_9_5.txt")),
      memberLight(MakeSheet("MNU_9_6.txt")), starSign(MakeSheet("MNU_9_7.txt")),
      hpBar(MakeSheet("MNU_1_9.txt")), computerPortrait(MakeSheet("MNU_9_8.txt")),
      closeLight(MakeSheet("MNU_2_2.txt"))
{
    LoadHitMap(hitMap, 9, "hittest");
    memberLight->SetAnimation(1);
    pageTabs->SetAnimation(0);
    const C_GameWorld* world = World();
    if (!world) return;
    for (int i = 0; i < world->GetPartySize() && i < 4; ++i) names[i] = world->GetMemberName(i);
    SetCharacter(world->currentSlot);
    selectedTab = world->currentSlot;
}

C_MenuOfStatus::~C_MenuOfStatus() = default;

int C_MenuOfStatus::RelationLevel(int affection)
{
    // Each level ends on a multiple of 20: 20 gives 0, 21 gives 1, 80 gives 3 and 81 gives 4.
    return affection < 21 ? 0 : affection < 41 ? 1 : affection < 61 ? 2 : affection < 81 ? 3 : 4;
}

C_UiTemplateSprite& C_MenuOfStatus::PageSheet()
{
    if (page == 0) return *profilePage;
    if (page == 1) return *recordsPage;
    return shown && shown->kind == 1 ? *relationsPage1 : *relationsPage0;
}

void C_MenuOfStatus::SetPage(int p)
{
    if (p == page || p < 0 || p > 2) return;
    page = p;
    pageTabs->SetAnimation(static_cast<unsigned>(p));
}

void C_MenuOfStatus::SetCharacter(int slot)
{
    const C_GameWorld* world = World();
    C_Character* member = world ? world->GetPartyMember(slot) : nullptr;
    // A slot without a member leaves the previous one on display, with its ranks intact.
    if (!member) return;
    shownSlot = slot;
    // Draw uses this pointer without asking the world again, so the member has to stay alive while
    // it is shown here.
    shown = member;
    hpBar->SetAnimation(static_cast<unsigned>(HpBarFrame(member->stats[6], member->GetMaxHp())));
    typeSheet->SetAnimation(static_cast<unsigned>(std::max(0, member->type)));
    starSign->SetAnimation(static_cast<unsigned>(std::max(0, member->starSign)));
    const int controller = world->GetMemberController(slot);
    // Controller numbers above 0 map to animations from 0, so controller 1 uses animation 0. For 0
    // or less, Draw shows the composed face instead.
    if (controller > 0) computerPortrait->SetAnimation(static_cast<unsigned>(controller - 1));
    // Has to follow the shownSlot assignment, since the ranks are computed for that slot.
    ComputeRanks();
}

void C_MenuOfStatus::ComputeRanks()
{
    const C_GameWorld* world = World();
    if (!world) return;
    int32_t mine[kRanks];
    RankedValues(*world, shownSlot, mine);
    // The loop below only adds, so counts left from the previous member would inflate the new
    // ranks.
    std::fill(std::begin(ranks), std::end(ranks), 0);
    for (int s = 0; s < world->GetPartySize(); ++s) {
        if (s == shownSlot) continue;
        int32_t theirs[kRanks];
        RankedValues(*world, s, theirs);
        // Counts the members strictly ahead, so ties share a rank: values 50, 40, 40 give 0, 1, 1,
        // which Draw prints as 1, 2, 2.
        for (int i = 0; i < kRanks; ++i)
            if (theirs[i] > mine[i]) ++ranks[i];
    }
}

int C_MenuOfStatus::Update()
{
    SetCursor(0);
    Input();
    return result;
}

void C_MenuOfStatus::Input()
{
    closeLit = 0;
    EscapeStep(result);
    // A step past the first or last page is ignored without a sound; the pages do not wrap round.
    if (const int step = PadPageStep(); step != 0 && page + step >= 0 && page + step <= 2) {
        Play(kStep);
        SetPage(page + step);
    }
    if (CloseBoxStep(closeLit, result, 1)) return;
    const int x = Ui().GetMouseX();
    const int y = Ui().GetMouseY();
    OfferPadTargets(hitMap, 120, 140);
    // The map's origin lies at (120, 140) on the screen, so the cursor is shifted before the
    // lookup.
    const int region = hitMap.GetRegion(x - 120, y - 140);
    if (Inside(x, y, 120, 140, 480, 317)) {
        // Only the page tabs switch pages here.
        const bool pageTab = region >= 1 && region <= 3;
        if (pageTab) SetCursor(1);
        if (Pressed()) {
            Play(kStep);
            if (pageTab) SetPage(region - 1);
        }
        // Nothing inside the page area may reach the member tabs handled below.
        return;
    }
    const C_GameWorld* world = World();
    // Regions 4-7 stand for slots 0-3. The region test on the next line rejects a negative slot,
    // and the party size rejects a tab with no member.
    const int slot = region - 4;
    if (region < 4 || region > 7 || !world || slot >= world->GetPartySize()) return;
    SetCursor(1);
    if (Pressed()) {
        Play(kPick);
        selectedTab = slot;
        SetCharacter(slot);
    }
}

int C_MenuOfStatus::DrawNumber(int value, double x, double y)
{
    return DrawDigits(*digits, std::to_string(value), x, y, 9, kMinus);
}

void C_MenuOfStatus::Draw()
{
    PageSheet().Draw(0, 0);
    pageTabs->Draw(0, 0);
    if (closeLit) closeLight->Draw(0, 0);
    if (selectedTab >= 0) memberLight->Draw(552, 184 + 50 * selectedTab);
    // Stops at the first empty name, which marks the end of the party.
    for (int i = 0; i < 4 && !names[i].empty(); ++i) Ui().DrawString(567, 192 + 50 * i, 0, names[i], kWhite);
    if (!shown) return;
    const C_Character& m = *shown;
    if (page == 0) {
        const C_GameWorld* world = World();
        if (world && world->GetMemberController(shownSlot) > 0)
            computerPortrait->Draw(251, 204);
        else
            C_FaceComposer::GetInstance()->Draw(251, 204, m.kind, m.looks);
        Ui().DrawString(386, 207, 0, m.fullName, kCyan);
        Ui().DrawString(420, 248, 0, m.thirdName, kCyan);
        typeSheet->Draw(507, 248);
        starSign->Draw(505, 278);
        static constexpr int kStatX[6] = {287, 362, 362, 287, 287, 362};
        static constexpr int kStatY[6] = {336, 336, 366, 366, 396, 396};
        for (int i = 0; i < 6; ++i) DrawNumber(m.GetStat(i), kStatX[i], kStatY[i]);
        DrawNumber(m.GetStat(8), 448, 364);
        DrawNumber(ranks[kRankStat8] + 1, 489, 364);
        DrawNumber(m.GetStat(9), 448, 395);
        DrawNumber(ranks[kRankStat9] + 1, 489, 395);
        DrawNumber(m.stats[6], 344, 428);
        DrawNumber(m.GetMaxHp(), 382, 428);
        DrawNumber(m.stats[7], 432, 426);
        // The birthday is stored as month * 100 + day. For 1205 the month takes two digits, so the
        // separator goes to x 435 and the day, 5, to 445; a one-digit month moves both 10 pixels
        // left.
        const int monthDigits = DrawNumber(m.birthday / 100, 415, 284);
        digits->SetAnimation(kSeparator);
        digits->Draw(415 + 10 * monthDigits, 284);
        DrawNumber(m.birthday % 100, 415 + 10 * monthDigits + 10, 284);
        hpBar->Draw(271, 431);
    } else if (page == 1) {
        for (int k = 0; k < 4; ++k) {
            const int y = 270 + 32 * k;
            DrawNumber(m.scoresA[k], 369, y);
            DrawNumber(ranks[k] + 1, 410, y);
            DrawNumber(m.scoresB[k], 451, y);
            DrawNumber(ranks[5 + k] + 1, 494, y);
        }
        DrawNumber(m.GetScoreATotal(), 369, 398);
        DrawNumber(ranks[kRankATotal] + 1, 410, 398);
        DrawNumber(m.GetScoreBTotal(), 451, 398);
        DrawNumber(ranks[kRankBTotal] + 1, 494, 398);
    } else {
        for (int i = 0; i < 6; ++i) {
            // A zero affection leaves the cell blank, so level 0 appears for 1 to 20 but not for 0
            // itself.
            if (m.affections[i] == 0) continue;
            // One sheet holds both sets of partners: animations 0-5 for kind 1 and 6-11 for any
            // other kind.
            partners->SetAnimation(static_cast<unsigned>(m.kind == 1 ? i : i + 6));
            // Three cells to a row: i = 4 is column 1 of row 1, drawn at (344, 330).
            partners->Draw(248 + 96 * (i % 3), 201 + 129 * (i / 3));
            level->SetAnimation(static_cast<unsigned>(RelationLevel(m.affections[i])));
            level->Draw(250 + 95 * (i % 3), 276 + 130 * (i / 3));
        }
    }
}
