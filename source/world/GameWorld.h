#pragma once
// The world side of the application object: everything one play-through knows (party,
// characters, items, event flags, script variables, scripts and their run queue, map events, text
// table, day counter and schedule) and the small operations the rest of the game calls.
// C_Game derives from it; tests build one on its own.
#include "engine/GameAudio.h"
#include "world/Character.h"
#include "world/Drama.h"
#include "world/IdIndex.h"
#include "world/Item.h"
#include "world/KeptSettings.h"
#include "world/MapEvent.h"
#include "world/PartySlot.h"
#include "world/ReadLines.h"
#include "world/TextTable.h"
#include "world/WorldLinks.h"

class C_DataFile;

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct C_Cell
{
    int16_t row = 0;
    int16_t column = 0;
};

class C_GameWorld
{
public:
    static constexpr int kGlobalFlagFrom = 8001;
    static constexpr int kLastFlag = 65535;
    static constexpr int kLockFlagFrom = 65536; // 65536 + b is bit b of the script lock word
    static constexpr int kMemberVariables = 54;
    static constexpr int kVariables = 64;
    static constexpr int kPhotos = 48;
    static constexpr int kSpots = 18;
    static constexpr int kPlaces = 13;
    // A play-through runs through three years of 52 days (each year's first day 1, 53 and 105): the
    // day counter of a save lies within them.
    static constexpr int kDaysPerYear = 52;
    static constexpr int kYears = 3;
    static constexpr int kFirstDay = 1;
    static constexpr int kLastDay = kYears * kDaysPerYear;

    C_GameWorld();
    virtual ~C_GameWorld();
    C_GameWorld(const C_GameWorld&) = delete;
    C_GameWorld& operator=(const C_GameWorld&) = delete;

    // The one world of the process (the application object once it exists); null when none.
    static C_GameWorld* GetInstance();

    // ---- loading (LoadData.cpp) ----
    // Steps 2-9 of the start-up load from the files in `folder`: world fields, items, characters,
    // scripts, script names, texts, party, settings. Returns 1 when the settings file was read.
    int LoadWorld(const std::string& folder = ".");
    void LoadItems();
    void LoadCharacters();
    void LoadDramas();
    void LoadDramaNames();
    void LoadMessages();
    // The settings file of the data folder, then the player's own over it; 1 when one was read.
    int LoadSettings();
    // Reads the settings files of `dataFolder` and of the player's folder into `kept` for
    // LoadSettings to apply (start-up reads them before the window is made).
    void ReadSettingsFiles(const std::string& dataFolder);
    // Sets what the player changed over the settings file's records and has the file written into
    // the player's folder (GameWorldKept.cpp). False with *why set when it cannot be written (the
    // old file stays whole).
    bool KeepSettings(const S_KeptSettings& values, std::string* why = nullptr);
    // The same for the pace of the lines (automatic going-on, lines that wait for the reader).
    bool KeepPaceOfLines(std::string* why = nullptr);
    // The photo album of the player's folder.
    void LoadPhotoAlbum();
    // False when the album could not be written (noted): the player is told, as of a failed save.
    bool RecordPhoto(int i);
    // The lines the player has read, from their file in the player's folder; a damaged file is
    // noted and they start afresh. Only a world that read them writes them back.
    void LoadReadLines();
    // Writes them (through a file of its own, renamed over theirs) when a line was read since;
    // at the end of a scene, at a save and at the end of the run, never every frame.
    void WriteReadLines();
    // Console lines of the last load (damaged or cut records); written to the console when one exists.
    const std::vector<std::string>& GetNotes() const { return notes; }

    // ---- lookups ----
    C_Item* FindItem(int id) const;
    int GetItemPrice(int id) const;
    std::string GetItemName(int id) const;
    C_Character* FindCharacter(int id) const;
    C_Drama* FindDrama(int id) const;
    C_MapEvent* FindMapEventHere() const;
    std::string GetMessage(uint32_t id) const;
    C_Cell GetSpotCell(int i) const;
    C_Cell GetPlaceCell(int p) const;

    // ---- party (slot -1 is the current slot) ----
    int GetPartySize() const { return static_cast<int>(party.size()); }
    void GetPartySlot(C_PartySlot& out, int slot) const;
    C_Character* GetPartyMember(int slot) const;
    int GetMemberController(int slot) const;
    int GetMemberKind(int slot) const;
    const char* GetMemberName(int slot) const;
    const char* GetPartnerName(int partner, int slot) const;
    void SetCurrentMember(int slot);

    // ---- stats, money, scores, affections, appointments ----
    int GetStat(int i, int slot) const;
    void AddStat(int i, int delta, int slot);
    int GetMoney(int slot) const;
    int GetHpPercent(int slot) const;
    int GetScoreA(int i, int slot) const;
    int GetScoreB(int i, int slot) const;
    int GetScoreATotal(int slot) const;
    int GetScoreBTotal(int slot) const;
    void ClearScoreAForAll();
    void ClearStat8ForAll();
    int GetAffection(int i, int slot) const;
    void AddAffectionToMet(int delta, int slot);
    int GetAppointment(int place, int slot) const;
    void GetAppointmentCell(C_Cell& out, int place, int slot) const;

    // ---- items ----
    bool HasItem(int item, int slot) const;
    int GetFreeSlots(int page, int slot) const;
    int RemoveItem(int item, int slot);
    int BuyItem(int item, int slot);
    int SellItem(int item, int slot);
    int UseItem(int item, int targetSlot, int slot, int argument);
    int GetOutfit(int slot) const;
    void ChangeOutfit(int item, int slot, int quiet);
    // Whether `id` is an item of the outfit page (from the item records).
    bool IsOutfit(int id) const;
    // What a character of `kind` may wear: no outfit (0), or an item of the outfit page that fits
    // the kind (outfits up to kLastKindOneOutfit are kind 1's, the later ones kind 0's). The item
    // bag, the computer players and the saves' checks all judge by this one rule.
    bool CanWearOutfit(int kind, int outfit) const;
    static constexpr int kLastKindOneOutfit = 3111;

    // ---- flags and variables ----
    bool TestFlag(int n) const;
    void SetFlagBit(int n);
    void ClearFlagBit(int n);
    void WriteFlag(int n, int on);
    void SetFlagForAll(int n, int on);
    int SetFlag(int n, int on, int wake);
    int GetVariable(int n) const;
    void SetVariable(int n, int value);
    void SetTargetPlace(int n) { destination = n - 1; }
    void SetDay(int d);
    void DoNothing(int, int, int) {}

    // ---- scripts ----
    int RunDramaQueue();
    bool IsDramaQueueEmpty() const { return runQueue.empty(); }
    int GetRunningDramaId() const;
    // Queues a script without switching the in-game state (unless it is already queued).
    void QueueDrama(int id);
    void AddDrama(std::unique_ptr<C_Drama> drama);
    void AddItem(std::unique_ptr<C_Item> item);
    void AddCharacter(std::unique_ptr<C_Character> character);
    void AddMapEvent(std::unique_ptr<C_MapEvent> event) { mapEvents.push_back(std::move(event)); }

    // The composed message on the board's dialogue box.
    void ShowPendingMessage();

    // ---- script commands ----
    // What one call of RunDramaQueue runs at most before it lets the frame end: scripts that keep
    // queueing each other go on at the next frame instead of holding this one. Past either limit no
    // further script is started (the one running may use up its own limit of records).
    static constexpr int kScriptsPerFrame = 256;
    static constexpr uint64_t kRecordsPerFrame = 100000;
    // Records executed by all scripts since the world was made.
    uint64_t scriptRecordsRun = 0;
    // The composed message stops growing at this many bytes.
    static constexpr size_t kMessageLimit = 4096;
    static constexpr size_t kScriptLogLines = 64;
    // Appends to the composed message as far as it fits its limit, in whole Big5 characters only
    // (a lone lead byte at the text's end is left out).
    void AppendMessage(const std::string& text);
    // The scripts' developer messages: kept (the last kScriptLogLines) for a developer to read,
    // shown nowhere.
    void LogScript(const std::string& line);
    // A request of a script that was refused: kept like a developer message and written to the
    // console.
    void WarnScript(const std::string& line);
    std::deque<std::string> scriptLog; // oldest first
    // The state machine, for the scripts that end a play-through; null in a world without one.
    C_StateLink* p_StateLink = nullptr;

    // ---- teardown ----
    void ReleaseWorld();
    void DeleteMapEvents() { mapEvents.clear(); }

    // ---- game rules and saves ----
    // Map events (MapEvent.cpp): builds the map event of `cell` from the entry `code` of
    // "Events1.dat" and adds it; nothing when the pack or the entry is missing. AddMapEvents does
    // the same for a list of (cell, code), reading the pack once.
    void AddMapEvent(int cell, const std::string& code);
    void AddMapEvents(const std::vector<std::pair<int, std::string>>& events);

    // Rules (GameRules.cpp). The current member has reached the map event of `cell`.
    void EnterMapEvent(int cell);
    // 0 when `event` is no date place or the member has no appointment there; else the appointment
    // is used up: partner + 1 for a human, -1 for a computer, whose date is played at once.
    int KeepAppointment(C_MapEvent* event);
    void MakeAppointment(int partner, int place);
    // Opens the pick of a duel opponent among the three slots (-1 for an empty candidate).
    void OpenCharacterPick(int a, int b, int c);
    // After every player has had a turn: the first schedule entry of today raises its event; the
    // day counter grows by one.
    void AdvanceDay();
    // Schedule.cpp: append (day, event); remove the first entry of `day`.
    void ScheduleEvent(int day, int event);
    void UnscheduleEvent(int day);
    void ResetForNewGame();
    // The mini-game's result is in variable 20 of the current member.
    void ApplyMiniGameResult(int game);
    void CheckKnockOut(C_Character* character);

    // Party-wide card events (PartyCards.cpp); `chosen` says per party slot 0-3 who takes part.
    void SplitMoneyEvenly(const int chosen[4]);
    void ShuffleItems(const int chosen[4]);
    void ClampNegativeMoney(const int chosen[4]);

    // Saves (SaveFile.cpp; the layout in SaveFile.h). The file head and the preview chunk, as the
    // system menu writes them before the world's chunks; false when a write failed.
    bool WriteSaveHead(C_DataFile& file);
    // Writes the party, board and game chunks at the file's position, flushes the file to disk and
    // closes it; false when any write failed.
    bool Save(C_DataFile& file);
    // Loads a save: the whole file is read and checked before anything changes. 1 when it was
    // loaded, 0 when it cannot be opened or is damaged (the world is then as it was).
    int Load(const std::string& path, int unused = 0);
    // Why Load would refuse the save `path` (it cannot be opened, or it is damaged); empty when it
    // would load it. The same checks as Load's and Save's, for the slots' previews.
    std::string CheckSaveFile(const std::string& path) const;
    // The same judgement of the bytes of a save already read.
    std::string CheckSaveBytes(const std::vector<uint8_t>& bytes) const;
    // The file of save slot 1-16: Saves/SaveNNNN.sav in the player's folder.
    std::string GetSavePath(int slot) const;
    // NAME ("photo.dat", "Saves/...") in the player's folder: the world's own folder while the player's
    // files lie in the data folder, else plat::PlayerPath's.
    std::string PlayerFile(const std::string& name) const;
    // A whole save into `path` (head, preview, the world's chunks) through "PATH.tmp", renamed over
    // the file only once every byte is on disk; a failure leaves the old file as it was.
    bool SaveGameFile(const std::string& path);

    // The candidates of the character pick that OpenCharacterPick opens (mode 6).
    int32_t pickSlots[3] = {-1, -1, -1};
    // The board's part of the last save loaded, written back by a save while no board exists.
    std::vector<int32_t> boardRecord;
    C_GameAudio* p_AudioLink = nullptr;
    // ---- end of game rules and saves ----

    // ---- fields ----
    uint32_t playSeconds = 0;
    uint32_t startTick = 0;
    std::string composedMessage;
    // After a load from the title: the board keeps the loaded pawns and the map events the loaded
    // flags instead of raising their start flags again.
    static constexpr int32_t kFromSave = 512;
    int32_t duelOpponent = 0; // kFromSave after a load from the title
    int32_t pendingEvent = 0;
    std::string gainNotice; // set by script commands, shown by the item commands
    std::string lossNotice;
    std::string musicName;
    std::vector<std::unique_ptr<C_Item>> items;
    std::vector<std::unique_ptr<C_Character>> characters;
    std::vector<std::unique_ptr<C_Drama>> dramas;
    std::deque<C_Drama*> runQueue; // scripts of `dramas`, front first, each at most once
    std::vector<std::unique_ptr<C_MapEvent>> mapEvents;
    std::vector<C_PartySlot> party;
    int32_t currentSlot = 0;
    std::vector<std::pair<int32_t, int32_t>> schedule; // (day, event) in the order added
    C_TextTable messages;                              // the text table
    int32_t photoAlbum[kPhotos] = {};
    int32_t day = 1;
    int32_t destination = 0;
    uint8_t globalFlags[C_Character::kFlagBytes] = {};
    uint32_t scriptLock = 0;
    int32_t globalVariables[kVariables - kMemberVariables] = {};
    int32_t lastSavePos = 0;

    // Process-wide values of the board, kept with the world because the saves and the settings
    // carry them: the walk-speed factor, the card phase (-1 a card may be played, 0 a card was
    // played this turn, 1 cards locked) and the board-started switch (set once the board's turns
    // run; the main panel is drawn only while it is set).
    float walkFactor = 1.0f;
    // The walk-speed setting (1-10) the board starts with, as the settings file keeps it.
    int32_t walkSpeedSetting = C_KeptSettings::kDefaultWalkSpeedSetting;
    int32_t cardPhase = -1;
    int32_t boardStarted = 0;

    // How the lines of the scenes go on, from the settings file ("AutoAdvance", "WaitForReader",
    // 0 or 1) and switched on the stage: by themselves once read at the player's text speed, and
    // not before the reader says so. Both off, as their display time runs out.
    bool autoAdvance = false;
    bool waitForReader = false;
    C_ReadLines readLines;
    // What the player keeps in the settings file, and its one writer.
    C_KeptSettings kept;

    // The data folder ("." in the game).
    std::string folder = ".";

    // Links to the rest of the game; null while that part does not exist.
    C_ScenarioLink* p_ScenarioLink = nullptr;
    C_StageLink* p_StageLink = nullptr; // set by the stage while it exists
    C_BoardLink* p_BoardLink = nullptr;
    C_PanelLink* p_PanelLink = nullptr;
    C_SettingsLink* p_SettingsLink = nullptr;
    // The town map the saves' pawns are judged on; without it their cells are not judged.
    const C_MapLink* p_MapLink = nullptr;

protected:
    // The special actions of flags 866, 1651-1656, 1658 and 3659 (the game rules).
    void RunSpecialFlag(int n);
    // Keeps a console line of the load and writes it to the console when one exists.
    void AddNote(const std::string& line);

private:
    C_Character* Member(int slot) const;
    int ResolveSlot(int slot) const;
    void ApplySetting(const std::string& key, const std::string& value);
    void ApplyOwnSetting(const std::string& key, const std::string& value,
                         const std::vector<std::pair<std::string, std::string>>& file);

    std::unordered_map<int32_t, C_Item*> itemIndex;
    std::unordered_map<int32_t, C_Character*> characterIndex;
    C_IdIndex<uint32_t, C_Drama*> dramaIndex;
    std::vector<std::string> notes;
    bool readLinesKept = false;      // whether this world read the file of read lines
    bool readLinesUnwritten = false; // whether a write of it failed (noted once)
    // True while flag 3659 runs the closing scripts, so that a closing script raising 3659 again
    // cannot start them over inside themselves.
    bool closingScriptsRunning = false;
};

// printf-style formatting of a text of the text table: only "%d" with a number, "%s" with a text
// and "%%" are replaced, each field taking the next value only when its kind matches; any other
// field, or one without a value left, stays in the text as written. The result is bounded.
struct C_FormatValue
{
    C_FormatValue(int n) : isText(false), number(n) {}
    C_FormatValue(const char* s) : isText(true), text(s ? s : "") {}
    C_FormatValue(const std::string& s) : isText(true), text(s.c_str()) {}
    bool isText;
    long long number = 0;
    const char* text = "";
};
void FormatString(std::string& out, const char* format, std::initializer_list<C_FormatValue> values);
template <class... T> void FormatString(std::string& out, const char* format, const T&... values)
{
    FormatString(out, format, {C_FormatValue(values)...});
}

// Shows the composed message of the one world on the board.
void ShowPendingMessage();
