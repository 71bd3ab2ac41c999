#include "world/RecordFiles.h"

#include "packages/LittleEndian.h"
#include "platform/Text.h"
#include "world/RecordText.h"

#include <cstring>
#include <utility>

namespace {

// Unscrambles the record's text `scrambled` into `out` and cuts it to the whole characters that fit
// `maxBytes`; notes what is left out, naming the text as `what` () says.
template <class What>
void TakeText(std::string_view scrambled, size_t maxBytes, What what, C_Notes& notes, std::string& out)
{
    out.resize(scrambled.size());
    ScrambleText(out.data(), scrambled.data(), scrambled.size()); // record texts hold no NUL
    if (const std::string lost = TextLoss(out, maxBytes); !lost.empty()) notes.push_back(what() + " " + lost);
    out.resize(plat::Big5FitLength(out, maxBytes));
}

// The name of a record's text in a note: the file's, the field's and the record's id.
auto Named(const char* field, uint32_t id)
{
    return [field, id] { return field + std::to_string(static_cast<int32_t>(id)); };
}

} // namespace

void ReadItemRecords(const uint8_t* data, size_t size, std::vector<std::unique_ptr<C_Item>>& out,
                     C_Notes& notes)
{
    C_ByteReader file(data, size);
    while (!file.IsEnd()) {
        auto item = std::make_unique<C_Item>();
        std::string note;
        const std::string refused = item->Read(file, &note);
        if (!note.empty()) notes.push_back("item.dat: item " + std::to_string(item->id) + ": " + note);
        if (!refused.empty()) {
            notes.push_back("item.dat: " + refused + ", left out");
            return;
        }
        out.push_back(std::move(item));
    }
}

void ReadNpcRecords(const uint8_t* data, size_t size, std::vector<std::unique_ptr<C_Character>>& out,
                    C_Notes& notes)
{
    C_ByteReader file(data, size);
    while (file.Remaining() >= kNpcRecordSize) {
        uint32_t id = 0;
        char field[kNpcRecordSize - 4];
        file.ReadU32(id);
        file.ReadBytes(field, sizeof field);
        const size_t length = strnlen(field, sizeof field);
        auto character = std::make_unique<C_Character>();
        character->id = static_cast<int32_t>(id);
        std::string name;
        TakeText(std::string_view(field, length), sizeof field - 1, Named("npc.dat: name of ", id), notes,
                 name);
        CopyTextField(character->fullName, sizeof character->fullName, name);
        out.push_back(std::move(character));
    }
    if (!file.IsEnd())
        notes.push_back("npc.dat: " + std::to_string(file.Remaining()) +
                        " bytes after the last whole record, left out");
}

void ReadNameRecords(const uint8_t* data, size_t size, C_TextRecords& out, C_Notes& notes)
{
    C_ByteReader file(data, size);
    std::string name;
    while (!file.IsEnd()) {
        uint32_t id = 0;
        std::string_view text;
        if (!file.ReadU32(id) || !file.ReadText(text)) {
            notes.push_back("pcevent.dat: record cut short, left out");
            return;
        }
        TakeText(text, kMaxRecordText, Named("pcevent.dat: name of ", id), notes, name);
        out.emplace_back(id, name);
    }
}

void ReadTextRecords(const uint8_t* data, size_t size, C_TextTable& out, C_Notes& notes)
{
    // The table keeps the file's bytes and unscrambles a text when it is asked for; only a text
    // too long for its field is unscrambled here, to find where it is cut.
    out.Keep(data, size);
    C_ByteReader file(data, size);
    std::string cut;
    while (!file.IsEnd()) {
        uint32_t id = 0;
        if (!file.ReadU32(id)) {
            notes.push_back("resource.dat: " + std::to_string(file.Remaining()) +
                            " stray bytes at the end, left out");
            return;
        }
        const size_t at = file.Tell();
        std::string_view scrambled;
        file.ReadText(scrambled);
        size_t length = scrambled.size();
        if (length > kMaxRecordText) {
            // Two bytes more than fit tell a cut from a lone lead byte at the end.
            TakeText(scrambled.substr(0, kMaxRecordText + 2), kMaxRecordText,
                     Named("resource.dat: text ", id), notes, cut);
            length = cut.size();
        }
        out.Add(id, at, length);
    }
}

void ReadSettingsRecords(const uint8_t* data, size_t size,
                         std::vector<std::pair<std::string, std::string>>& out, C_Notes& notes)
{
    C_ByteReader file(data, size);
    while (!file.IsEnd()) {
        std::string record;
        file.ReadText(record);
        if (record.size() > kMaxRecordText) {
            notes.push_back("Tevrin.ini: record longer than " + std::to_string(kMaxRecordText) +
                            " bytes, cut");
            record.resize(kMaxRecordText);
        }
        const size_t equals = record.find('=');
        if (equals == std::string::npos) continue;
        out.emplace_back(record.substr(0, equals), record.substr(equals + 1));
    }
}
