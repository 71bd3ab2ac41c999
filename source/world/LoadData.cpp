// Loading the world at start-up: the record files, the scripts, the texts, the party and the
// settings file, from the data folder (the settings file and the photo album also from the
// player's folder).
#include "engine/DataNote.h"
#include "engine/Utility.h"
#include "engine/WholeFile.h"
#include "packages/AsciiCase.h"
#include "packages/LittleEndian.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "world/GameWorld.h"
#include "world/KeptKeys.h"
#include "world/RecordFiles.h"
#include "world/RecordText.h"
#include "world/SettingsFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace {

// Reads the record file NAME (of KIND) at SPELLED, its path as the game names it, whole and parses
// it; false when it cannot be read. One that is there but cannot be read (no regular file, too
// large, damaged) is noted; a missing one is noted with what the game goes without (`without`), or
// is silent when that is null (the settings file, whose absence leaves the defaults). With
// UNREADABLE, why a file that is there could not be read goes there instead of into a note.
template <class Reader, class Records>
bool ReadRecordFile(const std::string& spelled, const char* name, Reader reader, Records& out, C_Notes& notes,
                    const char* without = nullptr, E_FileKind kind = E_FileKind::kRecords,
                    std::string* unreadable = nullptr)
{
    std::vector<uint8_t> bytes;
    std::string why;
    // The name is looked for without regard to case only when it is not there as spelled.
    bool read = ReadWholeFile(spelled, bytes, &why, kind);
    if (!read && why.empty()) read = ReadWholeFile(plat::ResolvePath(spelled), bytes, &why, kind);
    if (!read) {
        if (!why.empty() && unreadable)
            *unreadable = why;
        else if (!why.empty())
            notes.push_back(std::string(name) + ": " + why + ", left out");
        else if (without)
            notes.push_back(std::string(name) + ": missing, " + without);
        return false;
    }
    reader(bytes.data(), bytes.size(), out, notes);
    return true;
}

} // namespace

int C_GameWorld::LoadWorld(const std::string& dataFolder)
{
    folder = dataFolder;
    notes.clear();
    currentSlot = 0;
    day = 1;
    destination = 0;
    composedMessage.clear();
    pendingEvent = 0;
    duelOpponent = 0;
    playSeconds = 0;
    std::memset(photoAlbum, 0, sizeof photoAlbum);

    LoadItems();
    LoadCharacters();
    LoadDramas();
    LoadDramaNames();
    LoadMessages();

    party.clear();
    // Without npc.dat at all (no characters, noted once as missing) the blanks are made silently.
    const bool reportMissing = !characters.empty();
    static constexpr int kControllers[4] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        C_PartySlot slot;
        slot.character = 2001 + i;
        slot.controller = kControllers[i];
        party.push_back(slot);
        // The party cannot do without its four player characters.
        if (!FindCharacter(slot.character)) {
            if (reportMissing)
                AddNote("npc.dat: player character " + std::to_string(slot.character) +
                        " missing, made blank");
            auto blank = std::make_unique<C_Character>();
            blank->id = slot.character;
            AddCharacter(std::move(blank));
        }
    }
    return LoadSettings();
}

void C_GameWorld::AddNote(const std::string& line)
{
    notes.push_back(line);
    NoteData(line);
}

void C_GameWorld::LoadItems()
{
    std::vector<std::unique_ptr<C_Item>> read;
    C_Notes lines;
    ReadRecordFile(folder + "/item.dat", "item.dat", ReadItemRecords, read, lines, "no items");
    for (auto& item : read) AddItem(std::move(item));
    for (const auto& n : lines) AddNote(n);
}

void C_GameWorld::LoadCharacters()
{
    std::vector<std::unique_ptr<C_Character>> read;
    C_Notes lines;
    ReadRecordFile(folder + "/npc.dat", "npc.dat", ReadNpcRecords, read, lines, "no characters");
    for (auto& character : read) AddCharacter(std::move(character));
    for (const auto& n : lines) AddNote(n);
}

void C_GameWorld::LoadDramaNames()
{
    C_TextRecords names;
    C_Notes lines;
    ReadRecordFile(folder + "/pcevent.dat", "pcevent.dat", ReadNameRecords, names, lines, "no script names");
    for (const auto& [id, name] : names)
        if (C_Drama* drama = FindDrama(static_cast<int>(id))) drama->SetName(name);
    for (const auto& n : lines) AddNote(n);
}

void C_GameWorld::LoadMessages()
{
    C_Notes lines;
    ReadRecordFile(folder + "/resource.dat", "resource.dat", ReadTextRecords, messages, lines, "no texts");
    for (const auto& n : lines) AddNote(n);
}

namespace {

// The last record of each key whose value a key of this program's own is judged by.
C_SettingsFile::Records LastPartnerRecords(const C_SettingsFile::Records& file)
{
    C_SettingsFile::Records out;
    for (const S_KeptKey& own : KeptKeys()) {
        if (!own.partner) continue;
        const auto last = std::find_if(file.rbegin(), file.rend(), [&own](const auto& record) {
            return AsciiEqualNoCase(record.first, own.partner);
        });
        if (last != file.rend()) out.push_back(*last);
    }
    return out;
}

} // namespace

void C_GameWorld::ReadSettingsFiles(const std::string& dataFolder)
{
    // What this run changed is the player's before anything is read again.
    kept.Flush();
    kept.Clear();
    C_KeptSettings::S_Read& done = kept.Read();
    done.folder = dataFolder;
    done.pending = true;
    C_SettingsFile& file = kept.File();
    const auto read = [&file, &done](const std::string& from, bool players) {
        C_SettingsFile::Records records;
        const auto reader = [&file](const uint8_t* data, size_t size, C_SettingsFile::Records& out,
                                    C_Notes& lines) {
            file.Take(data, size);
            ReadSettingsRecords(data, size, out, lines);
        };
        std::string unreadable;
        if (ReadRecordFile(from, "Tevrin.ini", reader, records, done.notes, nullptr, E_FileKind::kSettings,
                           players ? &unreadable : nullptr))
            done.files.push_back(std::move(records));
        if (unreadable.empty()) return;
        // The player's own file is there but could not be read: what this run changes must not
        // take its place. A folder at its name is no file of the player's: nothing replaces it
        // anyway, and each write is told as failed.
        std::error_code ec;
        if (std::filesystem::is_directory(from, ec)) {
            done.notes.push_back("Tevrin.ini: " + unreadable + ", left out");
            return;
        }
        file.HoldBack();
        done.notes.push_back(SettingsFileLeftAsItIs(unreadable));
    };
    // The data folder's file first; what the player changed lies in the player's own settings
    // file, which is read over it.
    const bool oneFolder = plat::PlayerFolderIsDataFolder();
    read(dataFolder + "/Tevrin.ini", oneFolder);
    if (!oneFolder) read(plat::PlayerPath("Tevrin.ini"), true);
}

int C_GameWorld::LoadSettings()
{
    // Start-up reads the files before the window is made (it is made as they keep it); any other
    // load reads them now.
    if (!kept.Read().pending || kept.Read().folder != folder) ReadSettingsFiles(folder);
    const C_KeptSettings::S_Read& done = kept.Read();
    kept.Read().pending = false;
    for (const auto& n : done.notes) AddNote(n);
    for (const auto& records : done.files) {
        for (const auto& [key, value] : records) ApplySetting(key, value);
        // The keys this program adds hold what the file's own keys cannot; they come after them,
        // each judged by the last record of its partner key (gathered once: a file of any length
        // is applied in one pass).
        const C_SettingsFile::Records partners = LastPartnerRecords(records);
        for (const auto& [key, value] : records) ApplyOwnSetting(key, value, partners);
    }
    return done.files.empty() ? 0 : 1;
}

void C_GameWorld::ApplyOwnSetting(const std::string& key, const std::string& value,
                                  const C_SettingsFile::Records& file)
{
    const S_KeptKey* own = FindKeptKey(key);
    if (!own || !own->partner || !own->apply || !p_SettingsLink) return;
    const int32_t v = StringToInt(value);
    const std::string* partner = nullptr;
    for (const auto& [k, val] : file)
        if (AsciiEqualNoCase(k, own->partner)) partner = &val;
    if (partner && StringToInt(*partner) != own->partnerValue(v)) return;
    own->apply(*this, v);
}

void C_GameWorld::ApplySetting(const std::string& key, const std::string& value)
{
    if (key.size() == 7 && AsciiEqualNoCase(key.substr(0, 6), "Player") && key[6] >= '1' && key[6] <= '4') {
        const int n = key[6] - '0';
        C_Character* c = FindCharacter(2000 + n);
        if (!c) return;
        std::istringstream words(value);
        std::string w, parts[3];
        int count = 0;
        while (count < 3 && words >> w)
            if (w != "*") parts[count++] = w;
        struct Field
        {
            char* text;
            size_t width;
            const char* what;
        };
        const Field fields[3] = {{c->familyName, sizeof c->familyName, "family name"},
                                 {c->givenName, sizeof c->givenName, "given name"},
                                 {c->thirdName, sizeof c->thirdName, "third name"}};
        for (int i = 0; i < count; ++i)
            if (std::string lost; !CopyTextField(fields[i].text, fields[i].width, parts[i], &lost))
                AddNote("Tevrin.ini: " + key + ": " + fields[i].what + " " + lost);
        c->SetNameParts(nullptr, nullptr);
        // A "*" makes that player a computer player (profile 1).
        if (value.find('*') != std::string::npos && n - 1 < GetPartySize())
            party[static_cast<size_t>(n - 1)].controller = 1;
        return;
    }
    // The file's own keys and the pace; the keys this program adds come after (ApplyOwnSetting).
    // The C runtime's decimal reading: a value without digits is 0.
    if (const S_KeptKey* row = FindKeptKey(key); row && row->apply && !row->partner)
        row->apply(*this, StringToInt(value));
}

void C_GameWorld::LoadPhotoAlbum()
{
    std::memset(photoAlbum, 0, sizeof photoAlbum);
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadWholeFile(PlayerFile("photo.dat"), bytes, &why, E_FileKind::kPhotoAlbum)) {
        if (!why.empty()) AddNote("photo.dat: " + why + ", no photos");
        return;
    }
    if (bytes.size() != sizeof photoAlbum)
        AddNote("photo.dat: " + std::to_string(bytes.size()) +
                " bytes instead of 192, read as far as it goes");
    C_ByteReader file(bytes.data(), bytes.size());
    for (int32_t& entry : photoAlbum)
        if (!file.ReadI32(entry)) break;
}

void C_GameWorld::LoadReadLines()
{
    readLinesKept = true;
    readLines = C_ReadLines();
    const std::string name = C_ReadLines::kFileName;
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadWholeFile(plat::PlayerPath(name), bytes, &why, E_FileKind::kReadLines)) {
        if (why.empty()) return; // none yet: it is made at the first scene's end
    } else {
        why = readLines.Parse(bytes.data(), bytes.size());
        if (why.empty()) return;
        why = "damaged (" + why + ")";
    }
    // A file that cannot be read, or of another version of the game, may still be someone's:
    // it is left as it is, and what is read in this run is not kept.
    readLinesKept = false;
    AddNote(name + ": " + why + ", left as it is; the lines read now are not kept");
}
