// The commands that read or change the world: flags, the schedule, photos, rest turns, items, the
// tests that steer a script by them, and the script variables. They run for human and computer
// players alike.
#include "world/DramaRunner.h"

#include "platform/Words.h"

namespace {

constexpr int kMiniGameMode = 2;
constexpr int kMakeRoomMode = 5;
// The AddItem result that makes RunItemCommand open the make-room dialog for a human. With any
// other result a computer is told of the gain.
constexpr int kPageFull = -2;

// Tested before a variable number from a script reaches GetVariable or SetVariable.
bool IsVariable(int32_t n)
{
    return n >= 0 && n < C_GameWorld::kVariables;
}

} // namespace

C_DramaRunner::Step C_DramaRunner::RunWorldCommand(const C_DramaRecord& r)
{
    switch (r.command) {
    case 2015: {
        // Photos 1-32 of group 0 are slots 0-31; photos 1-16 of any other group slots 32-47.
        const bool first = r.a1 == 0;
        // Tested before the slot is worked out, so RecordPhoto gets only slots 0 to 47.
        if (r.a2 < 1 || r.a2 > (first ? 32 : 16)) {
            world.WarnScript("Script " + std::to_string(drama.id) + ": photo " + std::to_string(r.a2) +
                             " of group " + std::to_string(r.a1) + " is not in the album");
            return Continue;
        }
        // Photo 5 of group 0 goes to slot 4, photo 5 of group 2 to slot 36. Groups other than 0
        // share the same 16 slots. The photo is recorded without a stage too; the stage is needed
        // only for the notice.
        if (!world.RecordPhoto(first ? r.a2 - 1 : r.a2 + 31) && Stage())
            // The album could not be written (noted with the reason): the player is told so.
            Stage()->TellNotWritten(plat::GameWord("The photo album could not be saved."));
        return Continue;
    }
    case 6006:
        if (world.p_BoardLink) world.p_BoardLink->SetPlayerRestTurns(world.currentSlot, r.a1);
        // The message number follows the turns: 2 rest turns give message 65. The sum is made in
        // 64 bits so that a large a1 cannot overflow.
        if (Computer()) world.AppendMessage(Message(int64_t{r.a1} + 63));
        return Continue;
    case 6012:
        // The mode is read only after the flag is raised, as raising it is what may start the
        // mini-game.
        world.SetFlag(r.a1, 1, 0);
        // A flag that started a mini-game lets the frame end.
        return (world.p_ScenarioLink && world.p_ScenarioLink->GetMode() == kMiniGameMode) ? Yield : Continue;
    case 6013:
        world.WriteFlag(r.a1, 0);
        return Continue;
    case 7001:
        // The flag number is in a2 here and in 7002, not in a1 as in 6012 and 6013.
        world.WriteFlag(r.a2, 0);
        return Continue;
    case 7002:
        world.WriteFlag(r.a2, 1);
        return Continue;
    case 7003:
        world.ScheduleEvent(r.a1, r.a2);
        return Continue;
    case 7004:
        world.UnscheduleEvent(r.a1);
        return Continue;
    default:
        return NotMine;
    }
}

C_DramaRunner::Step C_DramaRunner::RunItemCommand(const C_DramaRecord& r)
{
    // Looked up just for the four commands that use it. When there is no member they leave the bag
    // alone and still return Continue.
    C_Character* const member =
        r.command == 6007 || r.command == 6017 || r.command == 6018 || r.command == 6049 ? Member() : nullptr;
    switch (r.command) {
    case 4003:
        world.gainNotice = Text(r.a1);
        return Continue;
    case 4004:
        world.lossNotice = Text(r.a1);
        return Continue;
    case 6007:
        if (member) {
            const int item = member->TakeRandomItem();
            // Item 0 means that nothing was taken, so there is no loss to report.
            if (item != 0 && Computer()) world.AppendMessage(Message(20) + world.GetItemName(item));
        }
        return Continue;
    case 6017:
        if (member) {
            if (member->AddItem(world, r.a1) == kPageFull) {
                // A human makes room in the bag; a computer goes without.
                if (!Computer() && world.p_ScenarioLink) world.p_ScenarioLink->SetMode(kMakeRoomMode, r.a1);
            } else if (Computer()) {
                world.AppendMessage(Message(19) + world.GetItemName(r.a1));
            }
        }
        // Depends on a2 alone: the call is made even when there is no member or the page was full.
        if (r.a2 != 0) world.DoNothing(r.a1, r.a2, 0);
        return Continue;
    case 6018:
        if (member) {
            member->RemoveItem(world, r.a1);
            if (Computer()) world.AppendMessage(Message(20) + world.GetItemName(r.a1));
        }
        if (r.a2 != 0) world.DoNothing(r.a1, r.a2, 0);
        return Continue;
    case 6049:
        if (member && member->HasItem(world, r.a1, r.a2)) Jump(r.a3);
        return Continue;
    default:
        return NotMine;
    }
}

// The first switch holds the tests that need no member or look it up themselves; the second shares
// one lookup. Jump moves the script, and Continue then goes on from wherever it stands.
C_DramaRunner::Step C_DramaRunner::RunTestCommand(const C_DramaRecord& r)
{
    // The common form: mode a1, operand a2, label a3, on a value of the member.
    const auto compare = [&](int64_t value) {
        if (DramaTestHolds(r.a1, value, r.a2)) Jump(r.a3);
        return Continue;
    };
    switch (r.command) {
    case 6014:
        // Jump is tried only when the flag is set. A label that is not found ends the script here
        // and in 6015, while the other tests let it go on.
        if (world.TestFlag(r.a1) && !Jump(r.a2)) {
            Log("IF Then Failure(No Jump Lable:%d %d)!", r.a2, r.a3);
            return End;
        }
        return Continue;
    case 6015:
        if (!world.TestFlag(r.a1) && !Jump(r.a2)) {
            Log("IF NOT Then Failure(No Jump Lable:%d)!", r.a2);
            return End;
        }
        return Continue;
    case 6016:
        if (const C_Character* member = Member(); member && member->kind == r.a1) Jump(r.a2);
        return Continue;
    case 6064:
        if (world.currentSlot == r.a1) Jump(r.a2);
        return Continue;
    case 6046:
    case 6047:
    case 6048: {
        // A number outside the range counts as a test that does not hold, without the warning
        // RunVariableCommand gives.
        if (!IsVariable(r.a1)) return Continue;
        const int value = world.GetVariable(r.a1);
        // With the variable at 10 and a2 at 10 only 6046 holds; 6047 needs 11 or more, 6048 9 or
        // less.
        const bool holds = r.command == 6046   ? value == r.a2
                           : r.command == 6047 ? value > r.a2
                                               : value < r.a2;
        if (holds && !Jump(r.a3))
            Log(r.command == 6047 ? "IF NOT Then Failure(No Jump Label:%d)!"
                                  : "IF NOT Then Failure(No Jump Lable:%d)!",
                r.a3);
        return Continue;
    }
    default:
        break;
    }
    const bool memberTest =
        (r.command >= 6019 && r.command <= 6031) || (r.command >= 6060 && r.command <= 6063);
    // Decided before the member is looked up, so a foreign command gives NotMine even when there
    // is no member.
    if (!memberTest) return NotMine;
    const C_Character* member = Member();
    if (!member) return Continue;
    switch (r.command) {
    case 6019:
    case 6020:
    case 6021:
    case 6022:
    case 6023:
    case 6024: {
        // Commands 6019 to 6024 test stats 0 to 5, each with the outfit bonus of the same index.
        // The stats tested by 6025, 6026, 6028 and 6029 have no bonus added.
        const int i = r.command - 6019;
        return compare(int64_t{member->stats[i]} + member->outfitBonus[i]);
    }
    case 6026:
        return compare(member->stats[7]);
    case 6028:
        return compare(member->stats[8]);
    case 6029:
        return compare(member->stats[9]);
    case 6025: {
        // HP against a2, or against the a2-th part of max HP when the high half of a3 is set.
        int64_t operand = r.a2;
        if (DramaHigh16(r.a3) != 0) {
            if (r.a2 == 0) {
                Log("Divide Zero !!");
                return Continue;
            }
            // Whole-number division: max HP 230 with a2 of 4 gives 57.
            operand = int64_t{member->GetMaxHp()} / r.a2;
        }
        // The label is only the low half of a3, because the high half is the switch read above.
        if (DramaTestHolds(r.a1, member->stats[6], operand)) Jump(DramaLow16(r.a3));
        return Continue;
    }
    case 6027: {
        // Turns a character number into an index from 0 to 5: 1001 to 1006 for kind 0, otherwise
        // 1007 to 1012. For kind 0, 1003 gives 2 and 1007 gives 6, which the range test rejects.
        // As a1 holds the character, the mode moves to a2, and a3 packs the operand low and the
        // label high.
        const int64_t partner = int64_t{r.a1} - (member->kind == 0 ? 1001 : 1007);
        if (partner >= 0 && partner < 6 &&
            DramaTestHolds(r.a2, member->affections[partner], DramaLow16(r.a3)))
            Jump(DramaHigh16(r.a3));
        return Continue;
    }
    case 6030:
    case 6031: {
        // 6030 and 6031 test the sum of four scores, while 6060 to 6063 test the entries of
        // scoresB one at a time.
        const int32_t* scores = r.command == 6030 ? member->scoresA : member->scoresB;
        return compare(int64_t{scores[0]} + scores[1] + scores[2] + scores[3]);
    }
    case 6060:
    case 6061:
    case 6062:
    case 6063:
        return compare(member->scoresB[r.command - 6060]);
    default:
        return NotMine;
    }
}

C_DramaRunner::Step C_DramaRunner::RunVariableCommand(const C_DramaRecord& r)
{
    // With this range settled, the default case below can only be 6045, which sets the variable to
    // a2.
    if (r.command < 6042 || r.command > 6045) return NotMine;
    if (!IsVariable(r.a1)) {
        world.WarnScript("Script " + std::to_string(drama.id) + ": variable " + std::to_string(r.a1) +
                         " is not one of 0-63, left alone");
        return Continue;
    }
    // 64-bit arithmetic, kept to 32 bits as the variables are.
    const int64_t value = world.GetVariable(r.a1);
    switch (r.command) {
    case 6042:
        // A sum that does not fit wraps around instead of stopping at the limit: 2147483647 plus 1
        // is stored as -2147483648.
        world.SetVariable(r.a1, static_cast<int32_t>(value + r.a2));
        break;
    case 6043:
        world.SetVariable(r.a1, static_cast<int32_t>(value * r.a2));
        break;
    case 6044:
        // A zero divisor is logged, the variable keeps its value and the script goes on.
        if (r.a2 == 0) {
            Log("Divide Zero !!");
        } else if (value == INT32_MIN && r.a2 == -1) {
            world.WarnScript("Script " + std::to_string(drama.id) + ": variable " + std::to_string(r.a1) +
                             " / -1 does not fit, left alone");
        } else {
            // The quotient is cut toward zero: -7 divided by 2 gives -3.
            world.SetVariable(r.a1, static_cast<int32_t>(value / r.a2));
        }
        break;
    default:
        world.SetVariable(r.a1, r.a2);
        break;
    }
    return Continue;
}
