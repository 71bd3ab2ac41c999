// The commands that change the current member's stats, affections and scores, and report the
// change: a line on the stage for a human, a piece of the composed message for a computer.
#include "world/DramaRunner.h"

#include "engine/Saturate.h"

#include <algorithm>
#include <cstring>

namespace {

// Values of a2. Any other value leaves the number as it was, but the range limits and the report
// still follow.
enum Operation
{
    kAdd = 0,
    kSubtract = 1,
    kSet = 2
};

constexpr int kRiseText = 16;
constexpr int kFallText = 17;
constexpr int kPercentText = 18;
constexpr int kAffectionText = 9;
constexpr int kFirstScoreText = 11;

// a1 per cent of max HP, in single precision and truncated toward zero as the game has always
// counted it.
int64_t PercentOf(int32_t amount, int64_t maxHp)
{
    // With amount 33 and max HP 50 the product is about 16.5, which becomes 16; -33 gives -16.
    const float part = static_cast<float>(amount) * 0.01f * static_cast<float>(maxHp);
    return static_cast<int64_t>(std::clamp(part, -2147483648.0f, 2147483648.0f));
}

std::string ColourOf(int32_t operation)
{
    return operation == kSubtract ? "~2;" : "~1;";
}

} // namespace

C_DramaRunner::Step C_DramaRunner::RunStatChange(const C_DramaRecord& r)
{
    if ((r.command < 6032 || r.command > 6039) && r.command != 6041) return NotMine;
    C_Character* member = Member();
    if (!member) return Continue;
    // 6040 lies between the stat commands but belongs to RunAffectionChange, so 6041 is mapped by
    // hand: 6034 gives stat 2, 6041 gives stat 8.
    const int i = r.command == 6041 ? 8 : r.command - 6032;
    // a3 is packed: its high half turns the amount for stat 6 into a percentage, its low half asks
    // for a report to a human.
    const bool percent = i == 6 && DramaHigh16(r.a3) != 0;
    const int64_t maxHp = member->GetMaxHp();
    std::string text = Message(r.command - 6031) + " ";
    int64_t value = member->stats[i];
    int64_t paired = member->stats[9]; // stat 9 moves with stat 8
    switch (r.a2) {
    case kAdd:
        if (percent) {
            value = std::min(value + PercentOf(r.a1, maxHp), maxHp);
        } else {
            value += r.a1;
            paired += r.a1;
        }
        text += Message(kRiseText);
        break;
    case kSubtract:
        if (percent) {
            value = std::max<int64_t>(value - PercentOf(r.a1, maxHp), 1);
        } else {
            const int64_t before = value;
            value -= r.a1;
            if (i != 7 && value < 0) value = 0; // money alone may go below 0
            // With stat 8 at 5 and a1 at 8, the value stops at 0 and stat 9 falls by 5, not by 8.
            paired -= before - value;
        }
        text += Message(kFallText);
        break;
    case kSet:
        value = r.a1;
        paired = r.a1;
        break;
    default:
        break;
    }
    if (i <= 5)
        value = std::clamp<int64_t>(value, 0, 255);
    else if (i == 6)
        value = std::max<int64_t>(std::min(value, maxHp), 1);
    else if (i == 8)
        value = std::clamp<int64_t>(value, 0, 999);
    member->stats[i] = ClampToInt32(value);
    if (i == 8) member->stats[9] = ClampToInt32(std::clamp<int64_t>(paired, 0, 999));
    // Max HP is asked for again because the one read above predates the new stat 0; stat 6 must
    // not stay above it.
    if (i == 0) member->stats[6] = std::min(member->stats[6], member->GetMaxHp());

    if (DramaLow16(r.a3) == 0 && !Computer()) return Continue;
    // The line shows the amount asked for, not what the limits let through.
    std::string line = ColourOf(r.a2) + text + " " + std::to_string(r.a1);
    if (percent) line += Message(kPercentText);
    return Report(line);
}

C_DramaRunner::Step C_DramaRunner::RunAffectionChange(const C_DramaRecord& r)
{
    if (r.command != 6040) return NotMine;
    C_Character* member = Member();
    if (!member) return Continue;
    const int32_t partnerId = DramaHigh16(r.a3);
    // Ids 1001 to 1006 are the partners of a member of kind 0, 1007 to 1012 those of other kinds.
    // Either range becomes index 0 to 5, so 1009 gives 2 for the latter. Any other id changes and
    // reports nothing.
    const int partner = partnerId - (member->kind == 0 ? 1001 : 1007);
    if (partner < 0 || partner > 5) return Continue;
    std::string text = Message(kAffectionText) + " ";
    int64_t value = member->affections[partner];
    switch (r.a2) {
    case kAdd:
        value += r.a1;
        text += Message(kRiseText);
        break;
    case kSubtract: {
        // An affection above 1 stays at 1 at least; only one of 1 or less can reach 0.
        const int64_t floor = value > 1 ? 1 : 0;
        value = std::max(value - r.a1, floor);
        text += Message(kFallText);
        break;
    }
    case kSet:
        value = r.a1;
        break;
    default:
        break;
    }
    member->affections[partner] = ClampToInt32(std::min<int64_t>(value, 100));

    if (DramaLow16(r.a3) == 0 && !Computer()) return Continue;
    const C_Character* who = world.FindCharacter(partnerId);
    const std::string name =
        who ? std::string(who->fullName, strnlen(who->fullName, sizeof who->fullName)) : "";
    return Report(ColourOf(r.a2) + name + " " + text + " " + std::to_string(r.a1));
}

C_DramaRunner::Step C_DramaRunner::RunScoreChange(const C_DramaRecord& r)
{
    if (r.command < 6056 || r.command > 6059) return NotMine;
    C_Character* member = Member();
    if (!member) return Continue;
    const int i = r.command - 6056;
    std::string text = Message(kFirstScoreText + i) + " ";
    int64_t a = member->scoresA[i];
    int64_t b = member->scoresB[i];
    switch (r.a2) {
    case kAdd:
        a += r.a1;
        b += r.a1;
        text += Message(kRiseText);
        break;
    case kSubtract: {
        // Group B falls by what group A really lost.
        const int64_t fall = a < r.a1 ? a : r.a1;
        // With a at 30, b at 100 and a1 at 50 the fall is 30: a becomes 0 and b 70.
        a -= fall;
        b -= fall;
        text += Message(kFallText);
        break;
    }
    case kSet:
        a = r.a1;
        break;
    default:
        break;
    }
    // Group A is held to 0 to 240, group B just to the int32_t range, so an add that A cannot take
    // in full still counts in B: with a at 235, adding 10 gives 240 while b rises by 10.
    member->scoresA[i] = ClampToInt32(std::clamp<int64_t>(a, 0, 240));
    member->scoresB[i] = ClampToInt32(b);

    // The whole of a3 is tested here, not its low half as for stats and affections.
    if (r.a3 == 0 && !Computer()) return Continue;
    return Report(ColourOf(r.a2) + text + " " + std::to_string(r.a1));
}
