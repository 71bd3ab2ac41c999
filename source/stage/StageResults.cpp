/*
 * Ranks the players and pays out at once, then shows the outcome until it is dismissed. SetVariant
 * has to come before Begin, which copies the values to rank, applies rewards and penalties and
 * composes the summary. Update closes the board on a key or mouse release, or after the time
 * limit, and then clears the scores that were ranked. The variant must stay the same in between,
 * because it selects both what is ranked and what is cleared.
 */
#include "stage/StageResults.h"

#include "Ui/FaceComposer.h"
#include "Ui/PortraitDoll.h"
#include "stage/MenuKit.h"
#include "stage/StageScreenKit.h"
#include "world/GameWorld.h"

#include <algorithm>

using namespace stagescreen;

C_StageResults::C_StageResults()
    : p_Board(Ui().MakeTemplateSprite("SCN_SE_0007.txt")),
      p_Title(Ui().MakeTemplateSprite("SCN_SE_0008.txt")), p_Pass(Ui().MakeTemplateSprite("SCN_SE_0004.txt")),
      p_Fail(Ui().MakeTemplateSprite("SCN_SE_0005.txt")), p_Digits(Ui().MakeTemplateSprite("SCN_SE_0006.txt"))
{
}

C_StageResults::~C_StageResults() = default;

void C_StageResults::SetVariant(int v)
{
    if (v < 0 || v > 2) return;
    variant = v;
    p_Title->SetAnimation(static_cast<unsigned>(v));
    // The year's board has its own sheets; the two term boards share the ones already made.
    const bool year = v == 2;
    // Sheets are rebuilt only on a change between year and term: going from variant 0 to 1 changes
    // just the title's frame, going from 1 to 2 replaces board and digits.
    if (year == yearSheets) return;
    yearSheets = year;
    p_Board.reset();
    p_Board = Ui().MakeTemplateSprite(year ? "SCN_SE_0009.txt" : "SCN_SE_0007.txt");
    p_Digits.reset();
    p_Digits = Ui().MakeTemplateSprite(year ? "SCN_SE_0014.txt" : "SCN_SE_0006.txt");
}

void C_StageResults::Rank(const int32_t* values, int count, int32_t* ranks)
{
    // Each round ranks one slot, so count must not exceed kSlots. With 70, 90, 90, 50 the first
    // round takes slot 2 (>= lets the later slot win) as rank 1; the second takes slot 1, finds
    // slot 2 with the same value and copies its 1; slots 0 and 3 get 3 and 4.
    bool ranked[kSlots] = {};
    for (int r = 0; r < count; ++r) {
        int best = -1;
        for (int s = 0; s < count; ++s)
            if (!ranked[s] && (best < 0 || values[s] >= values[best])) best = s;
        ranks[best] = r + 1;
        for (int s = 0; s < count; ++s)
            if (ranked[s] && values[s] == values[best]) {
                ranks[best] = ranks[s];
                break;
            }
        // Marked after the search for equals, so that the slot can't match itself.
        ranked[best] = true;
    }
}

void C_StageResults::Begin()
{
    done = false;
    startTime = Now();
    summary.clear();
    std::fill(std::begin(value), std::end(value), 0);
    std::fill(std::begin(rank), std::end(rank), 0);
    playerCount = PlayerCount();
    C_GameWorld* world = World();
    if (!world) return;
    // Values are copied before any reward is given, so the ranking and the pass mark work on the
    // same numbers that Draw shows later.
    for (int s = 0; s < playerCount; ++s)
        value[s] = variant == 2 ? world->GetScoreATotal(s) : world->GetStat(8, s);
    Rank(value, playerCount, rank);
    const auto name = [world](int s) { return std::string(world->GetMemberName(s)) + " "; };
    if (variant == 2) {
        for (int s = 0; s < playerCount; ++s)
            if (rank[s] == 1) {
                summary += name(s);
                world->AddAffectionToMet(3, s);
            }
        summary += world->GetMessage(63);
        return;
    }
    std::string losers;
    bool anyWinner = false;
    for (int s = 0; s < playerCount; ++s) {
        // First place alone isn't enough: with a best value of 55 nobody wins and everybody rests.
        // Tied leaders at 75 both have rank 1, so both are named and rewarded.
        if (rank[s] == 1 && value[s] >= kPassMark) {
            summary += name(s);
            world->AddStat(7, 4000, s);
            anyWinner = true;
        }
        if (value[s] < kPassMark) {
            losers += name(s);
            if (world->p_BoardLink) world->p_BoardLink->SetPlayerRestTurns(s, 2);
        }
    }
    if (anyWinner) summary += world->GetMessage(61);
    if (!losers.empty()) {
        // The separator goes in only when winners' text stands before the losers'.
        if (!summary.empty()) summary += "~l;";
        summary += losers + world->GetMessage(62);
    }
}

int C_StageResults::Update()
{
    if (done) return 0;
    now = Now();
    const float e = now - startTime;
    const bool released =
        Key(kKeySpace, kInputReleased) || Key(kKeyEnter, kInputReleased) || Mouse(kInputReleased);
    // Releases count only after two seconds, and the ten-second limit closes the board without
    // input. The done flag keeps the clearing below from running again.
    if (e > timeLimit || (e > 2.0f && released)) {
        done = true;
        if (C_GameWorld* world = World()) {
            // Clearing waits until the close because Draw still reads the group-A scores from the
            // world while the board is up.
            if (variant == 2)
                world->ClearScoreAForAll();
            else
                world->ClearStat8ForAll();
        }
    }
    return 0;
}

void C_StageResults::DrawDigits(int number, double x, double y, double pitch, int places)
{
    // Numbers that do not fit the places show the largest that does; a negative count shows 0.
    int limit = 1;
    // The limit is 10 to the power of places: 4 places cap at 9999, 1 place at 9. Nine places, the
    // most used here, still fit a 32-bit int; ten would overflow it.
    for (int i = 0; i < places; ++i) limit *= 10;
    menu::DrawNumber(*p_Digits, std::clamp(number, 0, limit - 1), x, y, pitch);
}

void C_StageResults::Draw()
{
    p_Board->Draw(boardX, boardY);
    p_Title->Draw(titleX, titleY);
    C_GameWorld* world = World();
    if (!world) return;
    for (int s = 0; s < playerCount; ++s) {
        const double x = 202 + 124 * s;
        if (AiProfile(s) == 0) {
            if (const C_Character* member = world->GetPartyMember(s))
                C_FaceComposer::GetInstance()->Draw(x, 116, member->kind, member->looks);
            Ui().DrawString(x + 20, 251, 0, world->GetMemberName(s), kWhite);
        } else if (C_PortraitDoll* doll = Doll(s)) {
            doll->DrawSmallBody();
        }
    }
    for (int s = 0; s < playerCount; ++s) {
        if (variant == 2) {
            const double x = 223 + 125 * s;
            static constexpr double kRows[4] = {288, 324, 361, 399};
            for (int i = 0; i < 4; ++i) DrawDigits(world->GetScoreA(i, s), x, kRows[i], 20, 4);
            // The fifth row is the total taken in Begin, below the four scores it was ranked by.
            DrawDigits(value[s], x, 436, 20, 4);
            DrawDigits(rank[s], 251 + 123 * s, 466, 20, 1);
        } else {
            const double x = 233 + 122 * s;
            DrawDigits(value[s], x - 17, 300, 24, 9);
            (value[s] >= kPassMark ? p_Pass : p_Fail)->Draw(x, 360);
            DrawDigits(rank[s], x + 24, 413, 24, 1);
        }
    }
}
