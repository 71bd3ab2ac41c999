// The run loop of a script: the computer notice, the resume of the command that yielded, then
// fetch and execute until a command yields or the script ends; and the commands that only steer
// the script itself.
#include "world/DramaRunner.h"

#include "engine/Random.h"
#include "engine/StateIds.h"
#include "engine/Timer.h"
#include "platform/Clock.h"
#include "platform/Trace.h"

#include <algorithm>

namespace {

// Scripts whose commands of the stage, pictures, lines, sounds and waits also play for a computer
// player.
bool PlaysForComputer(uint32_t id)
{
    return (id >= 1 && id <= 999) || (id >= 1900 && id <= 1920) || (id >= 3601 && id <= 3655);
}

uint64_t DeadlineAfter(int64_t milliseconds)
{
    const int64_t at = static_cast<int64_t>(C_DramaRunner::NowMs()) + milliseconds;
    return at < 0 ? 0 : static_cast<uint64_t>(at);
}

} // namespace

int C_Drama::Run(C_GameWorld& world)
{
    return C_DramaRunner(*this, world).Run();
}

uint64_t C_DramaRunner::NowMs()
{
    // A hurried game's time has run ahead of real time: its waits end as much sooner.
    const C_Timer* timer = C_Timer::Get();
    const int64_t counter = plat::PerformanceCounter() + (timer ? timer->GetTicksAhead() : 0);
    const int64_t frequency = std::max<int64_t>(plat::PerformanceFrequency(), 1);
    return static_cast<uint64_t>(counter / frequency * 1000 + counter % frequency * 1000 / frequency);
}

int C_DramaRunner::Run()
{
    if (drama.current.command == C_Drama::kNoCommand) plat::Trace("script", std::to_string(drama.id));
    // A computer player's turn names each script it goes through, once a call.
    if (Computer() && !drama.displayName.empty()) world.AppendMessage(drama.displayName + "~l;");
    if (drama.current.command == C_Drama::kEndCommand) return 0;
    if (drama.yielded) {
        int result = 1;
        if (!Resume(result)) return result;
        drama.yielded = false;
    }
    for (int n = 0; n < C_Drama::kRecordsPerCall; ++n) {
        ++world.scriptRecordsRun;
        // A copy: a jump overwrites `current` while the command still reads its arguments.
        const C_DramaRecord record = drama.FetchRecord();
        switch (Execute(record)) {
        case Yield:
            drama.yielded = true;
            return 1;
        case End:
            drama.current = {C_Drama::kEndCommand, 0, 0, 0};
            return 0;
        default:
            break;
        }
    }
    return 1;
}

bool C_DramaRunner::Resume(int& result)
{
    const C_DramaRecord r = drama.current;
    result = 1;
    switch (r.command) {
    case 5002:
    case 5003:
        return NowMs() >= drama.deadline;
    case 6999:
        world.scriptLock &= ~kDramaVideoLockBit;
        return true;
    case 1002:
    case 1003:
    case 2005:
    case 2009:
    case 2011:
    case 2012:
    case 2016:
    case 2017:
    case 3001:
    case 3002:
    case 3003:
    case 3004:
    case 3006:
    case 3007:
    case 3008:
    case 3009:
    case 3010:
    case 6065:
        return StageReady();
    case 2004:
    case 2006:
    case 2007:
    case 2008:
    case 2013:
    case 2014:
    case 3005:
    case 6005:
        break;
    default:
        if ((r.command >= 6032 && r.command <= 6041) || (r.command >= 6056 && r.command <= 6059))
            return StageReady();
        return true;
    }
    // The commands that take a result from the stage once it is ready. Without a stage no screen
    // was shown, so there is no result to act on (a choice then takes its first option).
    if (!StageReady()) return false;
    C_StageLink* stage = Stage();
    if (r.command == 3005) {
        std::string texts[3];
        const int n = ReadOptions(r, texts);
        int k = stage ? stage->GetChoice() : 1;
        if (k < 1 || k > n) k = 1;
        Jump(drama.scratch[k - 1]);
        return true;
    }
    if (!stage) return true;
    switch (r.command) {
    case 2004: {
        const int v = stage->GetRouletteResult();
        world.SetVariable(63, v);
        world.SetTargetPlace(v);
        break;
    }
    case 2013: {
        const int flag = stage->GetResult();
        world.SetFlag(flag != -1 ? flag : 3619, 1, 0);
        break;
    }
    case 2014: {
        const int flag = stage->GetResult();
        if (flag != -1)
            world.SetFlag(flag, 1, 0);
        else if (world.p_StateLink)
            world.p_StateLink->ChangeState(kStateEnding);
        break;
    }
    case 6005: {
        const int gift = stage->GetResult();
        drama.scratch[1] = gift;
        // The gift's event: 50 numbers for each partner, from that partner's first.
        const int64_t flag = (static_cast<int64_t>(drama.scratch[0]) - 967) * 50 + gift;
        if (gift != -1 && flag >= 0 && flag <= INT32_MAX) world.SetFlag(static_cast<int>(flag), 1, 0);
        break;
    }
    default: // 2006-2008: the results board's summary
        world.composedMessage.clear();
        world.AppendMessage(stage->GetResultsText());
        break;
    }
    return true;
}

bool C_DramaRunner::SkippedForComputer(int32_t command) const
{
    switch (command) {
    case 1001:
    case 1002:
    case 1003:
    case 2001:
    case 2002:
    case 2003:
    case 2010:
    case 3001:
    case 3002:
    case 3003:
    case 3004:
    case 3007:
    case 3008:
    case 3009:
    case 3010:
    case 4001:
    case 4002:
    case 4005:
    case 4008:
    case 5001:
    case 5002:
    case 5003:
    case 5004:
    case 5005:
    case 6001:
    case 6002:
    case 6050:
    case 6051:
    case 6052:
    case 6053:
        return Computer() && !PlaysForComputer(drama.id);
    default:
        return false;
    }
}

C_DramaRunner::Step C_DramaRunner::Execute(const C_DramaRecord& r)
{
    if (SkippedForComputer(r.command)) return Continue;
    using Table = Step (C_DramaRunner::*)(const C_DramaRecord&);
    static constexpr Table kTables[] = {
        &C_DramaRunner::RunFlowCommand,      &C_DramaRunner::RunWorldCommand, &C_DramaRunner::RunTestCommand,
        &C_DramaRunner::RunVariableCommand,  &C_DramaRunner::RunItemCommand,  &C_DramaRunner::RunStatChange,
        &C_DramaRunner::RunAffectionChange,  &C_DramaRunner::RunScoreChange,  &C_DramaRunner::RunStageCommand,
        &C_DramaRunner::RunSubScreenCommand, &C_DramaRunner::RunAudioCommand, &C_DramaRunner::RunChoice,
    };
    for (const Table table : kTables) {
        const Step step = (this->*table)(r);
        if (step != NotMine) return step;
    }
    Log("Unknown Command=%d arg1=%d arg2=%d arg3=%d", r.command, r.a1, r.a2, r.a3);
    return Continue;
}

C_DramaRunner::Step C_DramaRunner::RunFlowCommand(const C_DramaRecord& r)
{
    switch (r.command) {
    case 4007:
    case 6004:
    case 6054:
    case C_Drama::kLabelCommand:
        return Continue;
    case 5001:
    case 5005:
    case 6999: // the video lock bit is cleared when the script resumes
        return Yield;
    case 5002:
        drama.deadline = DeadlineAfter(static_cast<int64_t>(r.a1) * 1000);
        return Yield;
    case 5003:
    case 5004: // 5004 does not wait for its deadline on resume
        drama.deadline = DeadlineAfter(r.a1);
        return Yield;
    case C_Drama::kEndCommand:
        return End;
    case 6009:
        Jump(r.a1);
        return Continue;
    case 6010:
        // One counter for all loops of the script: the body runs a2 + 1 times, and the counter is
        // 0 again once the loop is done. A negative count repeats nothing.
        if (drama.loopCounter != 0)
            --drama.loopCounter;
        else
            drama.loopCounter = std::max(r.a2, 0);
        if (drama.loopCounter != 0) Jump(r.a1);
        return Continue;
    case 6011: {
        // A random label of a1 .. a2 - 1; an empty range gives a1.
        const int64_t span = static_cast<int64_t>(r.a2) - r.a1;
        Jump(span <= 0 ? r.a1 : static_cast<int32_t>(r.a1 + plat::Rand() % span));
        return Continue;
    }
    default:
        return NotMine;
    }
}

// ---- shared by the tables ----

bool C_DramaRunner::Jump(int32_t label)
{
    return drama.GotoRecord(C_Drama::kLabelCommand, label, -1, -1) != 0;
}

std::string C_DramaRunner::Text(int32_t index) const
{
    const char* text = drama.GetString(index);
    return text ? std::string(text) : std::string();
}

std::string C_DramaRunner::Message(int64_t id) const
{
    return (id >= 0 && id <= UINT32_MAX) ? world.GetMessage(static_cast<uint32_t>(id)) : std::string();
}

C_DramaRunner::Step C_DramaRunner::Report(const std::string& line)
{
    if (Computer()) {
        world.AppendMessage(line + "  ");
        return Continue;
    }
    if (C_StageLink* stage = Stage()) Say(*stage, 0, "", line, 20.0f);
    return Yield;
}

void C_DramaRunner::Say(C_StageLink& stage, int face, const std::string& speaker, const std::string& text,
                        float seconds)
{
    // The record being run is the one before the next. A stage that is not ready shows nothing:
    // the line stays unread.
    const int record = drama.position - 1;
    const bool read = stage.IsReady() ? world.readLines.See(drama.id, record, drama.RecordCount())
                                      : world.readLines.WasRead(drama.id, record, drama.RecordCount());
    stage.Say(face, speaker, text, seconds, read);
}

bool C_DramaRunner::SafeFileName(const std::string& name, const char* what) const
{
    if (name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos) return true;
    world.WarnScript("Script " + std::to_string(drama.id) + ": " + what + " \"" + name +
                     "\" refused: a file name holds no \"/\", \"\\\" or \"..\"");
    return false;
}

bool DramaTestHolds(int32_t mode, int64_t value, int64_t operand)
{
    switch (mode) {
    case 0:
        return value >= operand;
    case 1:
        return value == operand;
    case 2:
        return value < operand;
    case 3:
        return value > operand;
    default:
        return false;
    }
}
