#pragma once
// One call of a script's run loop: the script, the world it runs in and what the commands share
// (the stage, whether the current player is a computer, jumps, reports). The command tables are
// split by what they drive: DramaRun.cpp (loop, resume, flow), DramaStage.cpp (stage, sub-screens,
// choice, audio), DramaWorld.cpp (flags, items, tests, variables), DramaChange.cpp (stat,
// affection and score changes).
#include "world/Drama.h"
#include "world/GameWorld.h"

#include <cstdint>
#include <string>

class C_DramaRunner
{
public:
    // What the run loop does after a command: fetch the next record, end this call with 1, end the
    // script; NotMine tells the loop that the table asked does not hold the command.
    enum Step
    {
        Continue,
        Yield,
        End,
        NotMine
    };

    C_DramaRunner(C_Drama& drama, C_GameWorld& world) : drama(drama), world(world) {}

    // Steps 1 to 4 of a call: notice, resume, fetch and execute.
    int Run();

    // Milliseconds of the clock the wait commands count in; 64 bits, and it runs on while the game
    // is paused (and ahead as far as a hurried game's time has).
    static uint64_t NowMs();

private:
    // Resumes the pending command; false when the script must go on waiting (Run returns 1).
    bool Resume(int& result);
    Step Execute(const C_DramaRecord& r);
    // Whether the computer rule skips a command of the stage, the pictures, lines, sounds and waits.
    bool SkippedForComputer(int32_t command) const;

    Step RunFlowCommand(const C_DramaRecord& r);
    Step RunStageCommand(const C_DramaRecord& r);
    Step RunSubScreenCommand(const C_DramaRecord& r);
    Step RunAudioCommand(const C_DramaRecord& r);
    Step RunChoice(const C_DramaRecord& r);
    Step RunWorldCommand(const C_DramaRecord& r);
    Step RunItemCommand(const C_DramaRecord& r);
    Step RunTestCommand(const C_DramaRecord& r);
    Step RunVariableCommand(const C_DramaRecord& r);
    Step RunStatChange(const C_DramaRecord& r);
    Step RunAffectionChange(const C_DramaRecord& r);
    Step RunScoreChange(const C_DramaRecord& r);

    // ---- shared by the tables ----
    // Read afresh at each use: a command may change what the world links to.
    C_StageLink* Stage() const { return world.p_StageLink; }
    C_Character* Member() const { return world.GetPartyMember(-1); }
    bool Computer() const { return world.GetMemberController(-1) != 0; }
    bool StageReady() const { return !Stage() || Stage()->IsReady(); }
    // Jumps to the first label record `label`; false when there is none (the script then ends at
    // the next fetch).
    bool Jump(int32_t label);
    // The script's string `index`, empty for an index outside its table.
    std::string Text(int32_t index) const;
    // A text of the world's text table.
    std::string Message(int64_t id) const;
    // The three options of a choice record: labels into scratch, texts into `texts`; returns the
    // number of options.
    int ReadOptions(const C_DramaRecord& r, std::string texts[3]);
    // A change's report: into the composed message for a computer (continue), on the stage for a
    // human (yield, then wait for the stage).
    Step Report(const std::string& line);
    // Says a line of the current record on the stage, telling it whether the player has read this
    // line before; from now on they have.
    void Say(C_StageLink& stage, int face, const std::string& speaker, const std::string& text,
             float seconds);
    // A developer message built from a format with "%d" fields.
    template <class... T> void Log(const char* format, const T&... values)
    {
        std::string line;
        FormatString(line, format, values...);
        world.LogScript(line);
    }
    // A name taken from a script for a file: refused (with a console line) when it could leave its
    // folder.
    bool SafeFileName(const std::string& name, const char* what) const;
    // A picture command whose picture has no template (the stage answers its key): a console line
    // that names the script and the key; the script goes on.
    void NoteMissingPicture(const C_DramaRecord& r, const std::string& key) const;

    C_Drama& drama;
    C_GameWorld& world;
};

// Bits of the world's script lock word.
inline constexpr uint32_t kDramaDialogLockBit = 1u << 0;
inline constexpr uint32_t kDramaDialogLockExtraBit = 1u << 5;
inline constexpr uint32_t kDramaVideoLockBit = 1u << 12;

// The halves of a packed argument, each unsigned.
inline int32_t DramaLow16(int32_t v)
{
    return static_cast<int32_t>(static_cast<uint32_t>(v) & 0xFFFF);
}
inline int32_t DramaHigh16(int32_t v)
{
    return static_cast<int32_t>(static_cast<uint32_t>(v) >> 16);
}

// The test modes of the comparison commands: 0 value >= operand, 1 =, 2 <, 3 >; any other mode
// never holds.
bool DramaTestHolds(int32_t mode, int64_t value, int64_t operand);
