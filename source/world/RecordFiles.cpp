#include "world/RecordFiles.h"

#include "packages/LittleEndian.h"
#include "world/RecordText.h"

#include <cstring>

namespace {

// Unscrambles a text and cuts it to `maxBytes`; notes a cut.
std::string TakeText(std::string text, size_t maxBytes, const std::string& what, C_Notes& notes)
{
    ScrambleText(text.data()); // record texts hold no NUL
    const size_t fit = Big5FitLength(text, maxBytes);
    if (fit < text.size()) {
        notes.push_back(what + " longer than " + std::to_string(maxBytes) + " bytes, cut");
        text.resize(fit);
    }
    return text;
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
        std::string name = TakeText(std::string(field, length), sizeof field - 1,
                                    "npc.dat: name of " + std::to_string(static_cast<int32_t>(id)), notes);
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
    while (!file.IsEnd()) {
        uint32_t id = 0;
        std::string text;
        if (!file.ReadU32(id) || !file.ReadText(text)) {
            notes.push_back("pcevent.dat: record cut short, left out");
            return;
        }
        out.emplace_back(id,
                         TakeText(text, kMaxRecordText,
                                  "pcevent.dat: name of " + std::to_string(static_cast<int32_t>(id)), notes));
    }
}

void ReadTextRecords(const uint8_t* data, size_t size, C_TextRecords& out, C_Notes& notes)
{
    C_ByteReader file(data, size);
    while (!file.IsEnd()) {
        uint32_t id = 0;
        if (!file.ReadU32(id)) {
            notes.push_back("resource.dat: " + std::to_string(file.Remaining()) +
                            " stray bytes at the end, left out");
            return;
        }
        std::string text;
        file.ReadText(text);
        out.emplace_back(id,
                         TakeText(text, kMaxRecordText,
                                  "resource.dat: text " + std::to_string(static_cast<int32_t>(id)), notes));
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

