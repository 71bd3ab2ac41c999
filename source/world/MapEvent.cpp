// Map events: the definition text of a place, the draw of an arrival's event, and the world's
// loading of them from the simple pack "Events1.dat".
//
// A definition is lines ended by LF (normally CR LF). A line holding a "[" and, after it, a "]" is
// a key line: the key is the text between them and the value starts two characters after the
// "]" (one separator character is skipped). Other lines are ignored.
#include "world/MapEvent.h"

#include "engine/Random.h"
#include "engine/Saturate.h"
#include "engine/Utility.h"
#include "packages/AsciiCase.h"
#include "packages/LittleEndian.h"
#include "packages/PackFile.h"
#include "platform/Paths.h"
#include "platform/Trace.h"
#include "world/BoardRecord.h"
#include "world/GameWorld.h"

#include <algorithm>
#include <cstring>

namespace {

// The keys in table order: id, pos, spot, card, store, event0-event12, music.
constexpr const char* kKeys[] = {"id",     "pos",     "spot",    "card",    "store",  "event0", "event1",
                                 "event2", "event3",  "event4",  "event5",  "event6", "event7", "event8",
                                 "event9", "event10", "event11", "event12", "music",  nullptr};
constexpr int kKeyId = 0;
constexpr int kKeyPos = 1;
constexpr int kKeySpot = 2;
constexpr int kKeyCard = 3;
constexpr int kKeyStore = 4;
constexpr int kKeyEvent0 = 5;
constexpr int kKeyMusic = 18;

// The words of a value, split at blanks and tabs.
std::vector<std::string> Words(const std::string& value)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
        const size_t start = i;
        while (i < value.size() && value[i] != ' ' && value[i] != '\t') ++i;
        if (i > start) words.push_back(value.substr(start, i - start));
    }
    return words;
}

} // namespace

int C_MapEvent::FindKey(const std::string& key)
{
    for (int i = 0; kKeys[i]; ++i)
        if (AsciiEqualNoCase(key, kKeys[i])) return i;
    return -1;
}

C_MapEvent::C_MapEvent(const char* text)
{
    if (!text) return;
    const std::string all(text, strnlen(text, kMaxDefinition));
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        ParseLine(all.substr(start, end - start));
        start = end + 1;
    }
}

void C_MapEvent::ParseLine(const std::string& line)
{
    const size_t open = line.find('[');
    const size_t close = line.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return;
    const std::string key = line.substr(open + 1, close - open - 1);
    // The value keeps the CR that ends its line: the music rule counts it.
    const std::string value = close + 2 <= line.size() ? line.substr(close + 2) : std::string();
    const int k = FindKey(key);
    if (k == kKeyId) {
        cell = StringToInt(value);
    } else if (k == kKeyPos) {
        const std::vector<std::string> words = Words(value);
        if (words.size() >= 1) row = StringToInt(words[0]);
        if (words.size() >= 2) column = StringToInt(words[1]);
    } else if (k == kKeySpot) {
        spotKind = StringToInt(value);
    } else if (k == kKeyCard) {
        std::fill(std::begin(cards), std::end(cards), 0);
        int n = 0;
        for (const std::string& w : Words(value)) {
            const int item = StringToInt(w);
            if (item != 0 && n < kCards) cards[n++] = item;
        }
    } else if (k == kKeyStore) {
        for (const std::string& w : Words(value))
            if (const int item = StringToInt(w); item != 0) store.push_back(item);
    } else if (k >= kKeyEvent0 && k < kKeyEvent0 + kLists) {
        AddEvents(lists[k - kKeyEvent0], value);
    } else if (k == kKeyMusic) {
        // Counted with its CR, a value needs four characters: a two-digit number is no music.
        if (value.size() >= 4) music = StringToInt(value);
    }
}

void C_MapEvent::AddEvents(std::vector<int32_t>& list, std::string value)
{
    // Only a CR is taken off: a line ended by a bare LF keeps its last digit.
    if (!value.empty() && value.back() == '\r') value.pop_back();
    C_GameWorld* world = C_GameWorld::GetInstance();
    const bool fromSave = world && world->duelOpponent == C_GameWorld::kFromSave;
    for (const std::string& w : Words(value)) {
        const int32_t n = StringToInt(w);
        if (n == 0) continue;
        if (!fromSave && w.find(":1") != std::string::npos) {
            if (world) world->SetFlagForAll(n, 1);
            list.push_back(n | kStartBit);
        } else {
            list.push_back(n);
        }
    }
}

int C_MapEvent::PickEvent(int r)
{
    const C_GameWorld* world = C_GameWorld::GetInstance();
    if (!world) return 0;
    if (r > 0 && world->GetMemberKind(-1) != 0) r = SaturatingAdd(r, 6);
    if (r < 0 || r >= kLists) return 0;
    std::vector<int> candidates;
    for (int32_t entry : lists[r])
        if (world->TestFlag(entry & kEventMask)) candidates.push_back(entry & kEventMask);
    if (candidates.empty()) return 0;
    const int picked = candidates[static_cast<size_t>(plat::Rand()) % candidates.size()];
    plat::Trace("event", std::to_string(cell) + " " + std::to_string(picked));
    return picked;
}

bool C_MapEvent::LoadState(C_ByteReader& file, int)
{
    return file.ReadI32(state);
}

// ---- the world's map events ----

namespace {

// Reads the entry `code` of the open pack, cut to what a definition may hold. False when the pack
// has no such entry or the entry cannot be read.
bool ReadDefinition(C_PackFile& pack, const std::string& code, std::string& text)
{
    const auto entry = std::find_if(pack.entries.begin(), pack.entries.end(),
                                    [&code](const C_PackEntry& e) { return AsciiEqualNoCase(e.name, code); });
    if (entry == pack.entries.end()) return false;
    text.clear();
    if (entry->size == 0) return true;
    // The reader checks the entry against the file; an entry larger than the file is refused there.
    if (entry->size > static_cast<uint64_t>(pack.fileSize)) {
        pack.damage = "entry " + entry->name + " lies past the end of the file";
        return false;
    }
    std::vector<char> buffer(entry->size);
    const int32_t n = PackFileReadEntry(&pack, code, buffer.data(), static_cast<int32_t>(buffer.size()));
    if (n <= 0) return false;
    const size_t kept = std::min<size_t>(static_cast<size_t>(n), C_MapEvent::kMaxDefinition);
    text.assign(buffer.data(), strnlen(buffer.data(), kept));
    return true;
}

} // namespace

void C_GameWorld::AddMapEvent(int c, const std::string& code)
{
    AddMapEvents({{c, code}});
}

void C_GameWorld::AddMapEvents(const std::vector<std::pair<int, std::string>>& events)
{
    if (events.empty()) return;
    // One open for the whole list: a pack that cannot be read is noted once, not once an event.
    C_PackFile pack;
    if (!PackFileOpen(plat::ResolvePath(folder + "/Events1.dat"), &pack)) {
        if (!pack.damage.empty()) AddNote("Events1.dat: " + pack.damage);
        return;
    }
    std::string noted;
    for (const auto& [c, code] : events) {
        std::string text;
        const bool found = ReadDefinition(pack, code, text);
        if (!pack.damage.empty() && pack.damage != noted) {
            noted = pack.damage;
            AddNote("Events1.dat: " + pack.damage);
        }
        if (!found) continue;
        auto event = std::make_unique<C_MapEvent>(text.c_str());
        // The board's list decides where the place is, whatever its definition says.
        event->cell = c;
        event->row = c / kBoardRecordColumns;
        event->column = c % kBoardRecordColumns;
        const int number = StringToInt(code);
        event->computerSkip = (number == 1 || number == 38 || number == 39 || number == 40) ? 1 : 0;
        AddMapEvent(std::move(event));
    }
    PackFileClose(&pack);
}
