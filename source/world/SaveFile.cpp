// Save files: the head and preview chunk, the world's chunks (party, board, game), and the loader,
// which reads and checks the whole file before the world changes. One check judges a save: the
// loader's of a file, the writer's of what it is about to write (so the game never writes a save it
// would refuse) and the slots' previews'.
//
// A writer writes 'Prev', 'Npcs', 'Map_', 'Sys_'; the loader also takes 'Evt_' and skips every
// other tag (an old 'Flag' chunk included) by its size.
#include "world/SaveFile.h"

#include "engine/DataFile.h"
#include "packages/ReplaceFile.h"
#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Trace.h"
#include "world/BoardRecord.h"
#include "world/GameWorld.h"
#include "world/SaveBytes.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kSlotBytes = 24;
constexpr size_t kMemberBytes = kSlotBytes + C_Character::kSaveRecordBytes;
constexpr size_t kSysBytes = 4 + C_Character::kFlagBytes + 10 * 4 + 4 * 4;
constexpr int kMaxParty = 4;
// The roulette's last place when the board has just started.
constexpr int32_t kFirstRoulettePlace = 12;

bool WriteAll(C_DataFile& file, const std::string& bytes)
{
    return bytes.empty() || file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) == 1;
}

// One chunk: the tag and a size of 0, the payload that `body` writes, then the size put in.
template <class Body> bool WriteChunk(C_DataFile& file, uint32_t tag, Body body)
{
    const int32_t start = file.Tell();
    std::string head;
    AppendU32(head, tag);
    AppendU32(head, 0);
    if (start < 0 || !WriteAll(file, head) || !body()) return false;
    const int32_t end = file.Tell();
    if (end < start + 8) return false;
    std::string size;
    AppendU32(size, static_cast<uint32_t>(end - start - 8));
    return file.Seek(start + 4, 0) == 0 && WriteAll(file, size) && file.Seek(end, 0) == 0;
}

void AppendSlot(std::string& out, const C_PartySlot& s)
{
    AppendU32(out, s.reserved);
    for (int32_t v : {s.character, s.controller, s.row, s.column, s.colour}) AppendI32(out, v);
}

bool ReadSlot(C_ByteReader& in, C_PartySlot& s)
{
    return in.ReadU32(s.reserved) && in.ReadI32(s.character) && in.ReadI32(s.controller) &&
           in.ReadI32(s.row) && in.ReadI32(s.column) && in.ReadI32(s.colour);
}

// Everything a save holds: what the loader reads from a file, or what the writer is about to write.
// It is checked whole (CheckSaveContents) before any of it reaches the world or the disk.
struct C_SaveContents
{
    uint32_t version = 0;
    bool hasPrev = false;
    uint32_t playSeconds = 0;
    int32_t previewDay = 0;
    bool hasParty = false;
    std::vector<C_PartySlot> party;
    std::vector<C_Character> members; // each slot's character as the file leaves it
    bool hasBoard = false;
    std::vector<int32_t> board;
    bool hasGame = false;
    std::vector<uint8_t> flags;
    int32_t variables[10] = {};
    int32_t currentSlot = 0;
    int32_t day = 0;
    int32_t destination = 0;
    int32_t cardPhase = 0;
    std::vector<uint8_t> bytes;            // the file read
    std::vector<C_ByteReader> eventStates; // the payloads of its event chunks
};

// The day a load gives the world, whose day is `current`: the preview's from the version on that
// has it, else the game chunk's; a preview-less file of that version leaves the day as it is.
int32_t LoadedDay(const C_SaveContents& c, int32_t current)
{
    if (c.version < kSaveVersion) return c.day;
    return c.hasPrev ? c.previewDay : current;
}

std::string ReadParty(const C_GameWorld& world, C_ByteReader& in, size_t size, C_SaveContents& out)
{
    int32_t count = 0;
    if (!in.ReadI32(count) || count < 1 || count > kMaxParty) return "party size out of range";
    if (size != 4 + static_cast<size_t>(count) * kMemberBytes)
        return "party chunk size does not match its count";
    out.party.clear();
    out.members.clear();
    for (int i = 0; i < count; ++i) {
        C_PartySlot slot;
        ReadSlot(in, slot);
        // Id 0 would mean the current member: a slot must name its character (checked with the rest).
        const C_Character* known = slot.character != 0 ? world.FindCharacter(slot.character) : nullptr;
        C_Character member = known ? *known : C_Character();
        if (!member.Load(in, static_cast<int>(out.version)))
            return "slot " + std::to_string(i) + ": character record cut short";
        out.party.push_back(slot);
        out.members.push_back(member);
    }
    out.hasParty = true;
    return {};
}

// The board's record as it stands; whether it fits the party is checked once the whole file is read.
std::string ReadBoard(C_ByteReader& in, size_t size, C_SaveContents& out)
{
    uint32_t words = 0;
    // The chunk holds exactly its words, the count among them, so there is at least one.
    if (!in.ReadU32(words) || size != static_cast<size_t>(words) * 4)
        return "board chunk size does not match its word count";
    out.board.assign(words, 0);
    out.board[0] = static_cast<int32_t>(words);
    for (uint32_t i = 1; i < words; ++i) in.ReadI32(out.board[i]);
    out.hasBoard = true;
    return {};
}

std::string ReadGame(C_ByteReader& in, size_t size, C_SaveContents& out)
{
    if (size != kSysBytes) return "game chunk size wrong";
    uint32_t zero = 0;
    out.flags.assign(C_Character::kFlagBytes, 0);
    in.ReadU32(zero);
    in.ReadBytes(out.flags.data(), out.flags.size());
    for (int32_t& v : out.variables) in.ReadI32(v);
    in.ReadI32(out.currentSlot);
    in.ReadI32(out.day);
    in.ReadI32(out.destination);
    in.ReadI32(out.cardPhase);
    out.hasGame = true;
    return {};
}

// Reads the chunks of a save into `out`; returns why the bytes are no whole save, empty when they are.
std::string ParseSave(const C_GameWorld& world, const std::vector<uint8_t>& bytes, C_SaveContents& out)
{
    C_SaveChunks file(bytes.data(), bytes.size());
    std::string why = file.ReadHead();
    if (!why.empty()) return why;
    out.version = file.Version();
    uint32_t tag = 0;
    C_ByteReader chunk(nullptr, 0);
    while (file.Next(tag, chunk, why)) {
        const size_t size = chunk.Remaining();
        if (tag == kSaveTagPrev) {
            // The play time leads; the day ends the chunk from the version on that has it.
            const bool withDay = out.version >= kSaveVersion;
            if (size < (withDay ? 8u : 4u)) return "preview chunk cut short";
            chunk.ReadU32(out.playSeconds);
            if (withDay && chunk.Skip(size - 8)) chunk.ReadI32(out.previewDay);
            out.hasPrev = true;
        } else if (tag == kSaveTagNpcs) {
            why = ReadParty(world, chunk, size, out);
        } else if (tag == kSaveTagMap) {
            why = ReadBoard(chunk, size, out);
        } else if (tag == kSaveTagSys) {
            why = ReadGame(chunk, size, out);
        } else if (tag == kSaveTagEvt) {
            out.eventStates.push_back(chunk);
        }
        if (!why.empty()) return why;
    }
    return why;
}

// The one judgement of a save, for the loader, the writer and the slots' previews: why `world`
// cannot take `c`, empty when it can. Every value it passes is one the game can draw and play on.
std::string CheckSaveContents(const C_GameWorld& world, const C_SaveContents& c)
{
    if (!c.hasParty || !c.hasBoard || !c.hasGame) return "party, board or game chunk missing";
    const int32_t players = static_cast<int32_t>(c.party.size());
    if (players < 1 || players > kMaxParty || c.members.size() != c.party.size())
        return "party size out of range";
    for (int32_t i = 0; i < players; ++i) {
        const C_PartySlot& slot = c.party[static_cast<size_t>(i)];
        const std::string where = "slot " + std::to_string(i);
        // Id 0 would mean the current member: a slot must name its character.
        if (slot.character == 0 || !world.FindCharacter(slot.character))
            return where + ": unknown character " + std::to_string(slot.character);
        for (int32_t j = 0; j < i; ++j)
            if (c.party[static_cast<size_t>(j)].character == slot.character)
                return "character " + std::to_string(slot.character) + " in slots " + std::to_string(j) +
                       " and " + std::to_string(i);
        if (slot.controller < 0 || slot.controller > C_PartySlot::kComputerPlayers)
            return where + ": controller " + std::to_string(slot.controller) + " not 0-4";
        if (slot.colour < 0 || slot.colour >= C_PartySlot::kColours)
            return where + ": colour " + std::to_string(slot.colour) + " not 0-3";
        // The cell the map events last put the slot on: the board's grid, like the pawns' cells.
        if (slot.row < 0 || slot.row >= kBoardRecordRows || slot.column < 0 ||
            slot.column >= kBoardRecordColumns)
            return where + ": cell (" + std::to_string(slot.row) + ", " + std::to_string(slot.column) +
                   ") off the board";
        const C_Character& member = c.members[static_cast<size_t>(i)];
        const std::string who = where + " (character " + std::to_string(slot.character) + "): ";
        const std::string why = member.CheckSavedRanges();
        if (!why.empty()) return who + why;
        if (!world.CanWearOutfit(member.kind, member.outfit))
            return who + "outfit " + std::to_string(member.outfit) +
                   (world.IsOutfit(member.outfit) ? " does not fit kind " + std::to_string(member.kind)
                                                  : " is no item of the outfit page");
    }
    if (c.currentSlot < 0 || c.currentSlot >= players) return "current slot out of range";
    const std::string board = CheckBoardRecord(c.board, players, c.currentSlot, world.p_MapLink);
    if (!board.empty()) return board;
    // -1: no destination yet (the roulette's script command before any roulette was played); the
    // world holds it and every reader of the destination checks its range.
    if (c.destination < -1 || c.destination >= C_GameWorld::kSpots) return "destination out of range";
    // A day past the last year's would never reach the days the year's events are booked for.
    const int32_t d = LoadedDay(c, world.day);
    if (d < C_GameWorld::kFirstDay || d > C_GameWorld::kLastDay)
        return "day " + std::to_string(d) + " not " + std::to_string(C_GameWorld::kFirstDay) + "-" +
               std::to_string(C_GameWorld::kLastDay);
    return {};
}

// Reads the bytes of a save into `out` and checks them: why it is refused, empty when it is sound.
std::string JudgeSave(const C_GameWorld& world, const std::vector<uint8_t>& bytes, C_SaveContents& out)
{
    const std::string why = ParseSave(world, bytes, out);
    return why.empty() ? CheckSaveContents(world, out) : why;
}

// Reads the save `path` into `out` and checks it: why it is refused, empty when it is sound.
// `there` tells whether there is a file at all (one that cannot be read is there).
std::string ReadSave(const C_GameWorld& world, const std::string& path, C_SaveContents& out, bool& there)
{
    std::string why;
    there = ReadWholeFile(path, out.bytes, &why, E_FileKind::kSave) || !why.empty();
    if (!why.empty()) return why;
    if (!there) return "cannot be opened";
    return JudgeSave(world, out.bytes, out);
}

} // namespace

std::string C_SaveChunks::ReadHead()
{
    uint32_t magic = 0;
    if (!file.ReadU32(magic) || !file.ReadU32(version)) return "shorter than a save's head";
    return magic == kSaveMagic ? std::string() : "not a save file";
}

bool C_SaveChunks::Next(uint32_t& tag, C_ByteReader& chunk, std::string& why)
{
    why.clear();
    if (file.IsEnd()) return false;
    uint32_t size = 0;
    if (!file.ReadU32(tag) || !file.ReadU32(size)) {
        why = "chunk head cut short";
        return false;
    }
    if (size > file.Remaining()) {
        why = "chunk larger than the rest of the file";
        return false;
    }
    chunk = C_ByteReader(p_Bytes + file.Tell(), size);
    file.Skip(size);
    return true;
}

bool C_GameWorld::WriteSaveHead(C_DataFile& file)
{
    const C_Character* member = Member(-1);
    if (!member) return false;
    const size_t nameLength = strnlen(member->fullName, sizeof member->fullName - 1);
    std::string head;
    AppendU32(head, kSaveMagic);
    AppendU32(head, kSaveVersion);
    AppendU32(head, kSaveTagPrev);
    AppendU32(head, static_cast<uint32_t>(nameLength + 41));
    AppendU32(head, playSeconds + (plat::TickCount() - startTick) / 1000);
    AppendI32(head, member->stats[9]);
    AppendI32(head, member->GetScoreBTotal());
    AppendBytes(head, member->fullName, nameLength);
    head += '\0';
    AppendI32(head, member->kind);
    AppendI32s(head, member->looks, 5);
    AppendI32(head, day);
    return WriteAll(file, head);
}

bool C_GameWorld::Save(C_DataFile& file)
{
    const int n = GetPartySize();
    auto contents = std::make_unique<C_SaveContents>();
    C_SaveContents& c = *contents;
    if (p_BoardLink) {
        c.board = p_BoardLink->BuildSaveRecord();
    } else if (CheckBoardRecord(boardRecord, n, currentSlot, p_MapLink).empty()) {
        // No board now: the board's part of the save loaded last goes back unchanged.
        c.board = boardRecord;
    } else {
        // No board yet: the players stand where the map events last put them.
        const C_Cell target = GetSpotCell(destination);
        c.board = {5 * n + 6, n, currentSlot, target.row, target.column, kFirstRoulettePlace};
        for (const C_PartySlot& s : party) c.board.insert(c.board.end(), {s.row, s.column, 0, 0, 0});
    }
    // What is about to be written, judged as the loader judges a file: a save the loader would
    // refuse is not written at all, and the old file stays.
    c.version = kSaveVersion;
    c.hasPrev = c.hasParty = c.hasBoard = c.hasGame = true;
    c.previewDay = c.day = day;
    c.party = party;
    for (int i = 0; i < n; ++i) {
        const C_Character* member = Member(i);
        c.members.push_back(member ? *member : C_Character());
    }
    // Between two turns the board has passed to the next player, who becomes the current member as
    // that turn begins; a loaded game begins the board's player's turn at once, so the save names
    // that player as the current slot, as the running game is about to.
    c.currentSlot = p_BoardLink && c.board.size() > 2 ? c.board[2] : currentSlot;
    c.destination = destination;
    c.cardPhase = cardPhase;
    const std::string why = CheckSaveContents(*this, c);
    if (!why.empty()) {
        AddNote("save refused: " + why);
        file.Close();
        return false;
    }
    bool ok = WriteChunk(file, kSaveTagNpcs, [&] {
        std::string count;
        AppendI32(count, n);
        if (!WriteAll(file, count)) return false;
        for (int i = 0; i < n; ++i) {
            std::string bytes;
            AppendSlot(bytes, c.party[static_cast<size_t>(i)]);
            if (!WriteAll(file, bytes) || !c.members[static_cast<size_t>(i)].Save(file)) return false;
        }
        return true;
    });
    ok = ok && WriteChunk(file, kSaveTagMap, [&] {
             std::string bytes;
             AppendI32s(bytes, c.board.data(), c.board.size());
             return WriteAll(file, bytes);
         });
    ok = ok && WriteChunk(file, kSaveTagSys, [&] {
             std::string bytes;
             AppendU32(bytes, 0);
             AppendBytes(bytes, globalFlags, sizeof globalFlags);
             AppendI32s(bytes, globalVariables, 10);
             for (int32_t v : {c.currentSlot, day, destination, cardPhase}) AppendI32(bytes, v);
             return WriteAll(file, bytes);
         });
    ok = ok && file.Flush();
    const bool closed = file.Close();
    return ok && closed;
}

int C_GameWorld::Load(const std::string& path, int)
{
    auto contents = std::make_unique<C_SaveContents>();
    bool there = false;
    const std::string why = ReadSave(*this, path, *contents, there);
    if (!why.empty()) {
        if (there) AddNote(plat::Utf8ToCp950(path) + ": damaged save (" + why + "), not loaded");
        plat::Trace("load", path + " failed");
        return 0;
    }

    // The file is sound: now the world takes it over.
    const C_SaveContents& c = *contents;
    party = c.party;
    for (size_t i = 0; i < party.size(); ++i) *FindCharacter(party[i].character) = c.members[i];
    if (c.hasPrev) playSeconds = c.playSeconds;
    day = LoadedDay(c, day);
    std::memcpy(globalFlags, c.flags.data(), sizeof globalFlags);
    std::memcpy(globalVariables, c.variables, sizeof globalVariables);
    currentSlot = c.currentSlot;
    destination = c.destination;
    cardPhase = c.cardPhase;
    for (C_ByteReader states : c.eventStates) {
        int32_t eventCell = 0;
        while (states.ReadI32(eventCell)) {
            const auto event = std::find_if(mapEvents.begin(), mapEvents.end(),
                                            [eventCell](const auto& e) { return e->cell == eventCell; });
            if (event != mapEvents.end() ? !(*event)->LoadState(states, static_cast<int>(c.version))
                                         : !states.Skip(4))
                break;
        }
    }
    startTick = plat::TickCount();
    boardRecord = c.board;
    if (p_BoardLink) p_BoardLink->RestoreFromSave(boardRecord);
    for (int i = 0; i < GetPartySize(); ++i)
        if (p_BoardLink) p_BoardLink->SetPlayerClothes(i, GetOutfit(i) % 100 - 1);
    C_Character* member = Member(-1);
    const int restTurns = p_BoardLink ? p_BoardLink->GetPlayerRestTurns(currentSlot) : 0;
    if (member && member->stats[6] < 1 && restTurns < 1) member->Heal(999);
    if (p_PanelLink) p_PanelLink->SetPlayer(currentSlot);
    plat::Trace("load", path + " ok");
    return 1;
}

std::string C_GameWorld::CheckSaveFile(const std::string& path) const
{
    auto contents = std::make_unique<C_SaveContents>();
    bool there = false;
    return ReadSave(*this, path, *contents, there);
}

std::string C_GameWorld::CheckSaveBytes(const std::vector<uint8_t>& bytes) const
{
    if (bytes.size() > kMaxSaveBytes) return "too large for a save";
    auto contents = std::make_unique<C_SaveContents>();
    return JudgeSave(*this, bytes, *contents);
}

std::string C_GameWorld::GetSavePath(int slot) const
{
    char name[32];
    std::snprintf(name, sizeof name, "Save%04d.sav", slot);
    return PlayerFile(std::string("Saves/") + name);
}

std::string C_GameWorld::PlayerFile(const std::string& name) const
{
    return plat::ResolvePath(plat::PlayerFolderIsDataFolder() ? folder + "/" + name : plat::PlayerPath(name));
}

bool C_GameWorld::SaveGameFile(const std::string& path)
{
    WriteReadLines(); // what the player has read is kept with every save
    // The save goes into a new file of its own beside the slot, renamed over it once whole: nothing
    // standing at some name, and no other game saving the same slot, can take a part of it.
    bool writerFailed = false;
    std::string why;
    // A save the world's own checks refuse is noted by Save; any other failure (a full disk) is
    // noted here with the system's reason.
    const size_t notesBefore = notes.size();
    const bool ok = WriteFileReplacing(
        path,
        [this, &writerFailed](int fd) {
            C_DataFile file;
            // Save notes a save it refuses itself.
            writerFailed =
                !file.Adopt(OpenStdioOver(fd, "wb").release()) || !WriteSaveHead(file) || !Save(file);
            return !writerFailed;
        },
        &why);
    // A file that could not be made, written or put in the slot's place. The path is the
    // system's (UTF-8); the note is in the game's own text.
    if (!ok && !(writerFailed && notes.size() != notesBefore)) AddNote(plat::Utf8ToCp950(path + ": " + why));
    plat::Trace("save", path + (ok ? " ok" : " failed"));
    return ok;
}
