/*
 * Serialises item, character, text, settings and photo records into byte strings and saves them to
 * disk. The scrambled formats are built whole in memory first, so a refused record leaves the
 * target file untouched. Errors travel as text: an empty string means success, and the record
 * loops put the id of the offending record in front of the reason. Builders append to the string
 * they are given, so after a refusal it may hold a partly written record.
 */
#include "world/RecordWriters.h"

#include "packwriters/ByteWriter.h"
#include "world/RecordFiles.h"
#include "world/RecordText.h"

namespace qvtools {

std::string PutScrambledText(std::string& out, const std::string& text, size_t maxBytes)
{
    if (text.size() > maxBytes)
        return "text \"" + text + "\" longer than " + std::to_string(maxBytes) + " bytes";
    // The mask byte XORed with itself gives 0, which would end the text early. Both checks run
    // before the first append, so a refusal adds nothing to out.
    for (char c : text)
        if (c == 0 || static_cast<uint8_t>(c) == kRecordTextMask) return "text holds a NUL or the mask byte";
    for (char c : text) out += static_cast<char>(static_cast<uint8_t>(c) ^ kRecordTextMask);
    out += '\0';
    return {};
}

std::string WriteBytes(const std::string& path, const std::string& bytes)
{
    return WriteFileBytes(path, bytes) ? std::string() : "cannot write " + path;
}

std::string BuildItemFile(const std::vector<ItemDef>& items, std::string& out)
{
    for (const ItemDef& item : items) {
        PutU32(out, static_cast<uint32_t>(item.id));
        std::string why = PutScrambledText(out, item.name, 15);
        PutU32(out, static_cast<uint32_t>(item.page));
        PutU32(out, static_cast<uint32_t>(item.price));
        if (why.empty()) why = PutScrambledText(out, item.text, 127);
        // A name refusal is held in why until here; the text is skipped in that case, so the first
        // reason is the one reported.
        if (!why.empty()) return "item " + std::to_string(item.id) + ": " + why;
        PutU32(out, static_cast<uint32_t>(item.value));
        for (int32_t b : item.bonuses) PutU32(out, static_cast<uint32_t>(b));
        PutU32(out, static_cast<uint32_t>(item.targetKind));
        PutU32(out, static_cast<uint32_t>(item.bagKind));
        PutU32(out, static_cast<uint32_t>(item.unused));
    }
    return {};
}

std::string BuildNpcFile(const std::vector<TextRecord>& characters, std::string& out)
{
    for (const auto& [id, name] : characters) {
        PutU32(out, id);
        const size_t at = out.size();
        // The limit leaves room for the 4-byte id and the closing NUL.
        const std::string why = PutScrambledText(out, name, kNpcRecordSize - 5);
        if (!why.empty()) return "character " + std::to_string(id) + ": " + why;
        // Pads the field with plain zeros, not scrambled ones, so that each record takes
        // kNpcRecordSize bytes however short the name is.
        out.resize(at + kNpcRecordSize - 4, 0);
    }
    return {};
}

namespace {

std::string BuildIdTexts(const std::vector<TextRecord>& records, std::string& out)
{
    for (const auto& [id, text] : records) {
        PutU32(out, id);
        const std::string why = PutScrambledText(out, text, kMaxRecordText);
        if (!why.empty()) return "record " + std::to_string(id) + ": " + why;
    }
    return {};
}

// Build runs against a fresh string, and WriteBytes is reached only when it reports no error.
template <class Build, class Records>
std::string BuildAndWrite(const std::string& path, Build build, const Records& r)
{
    std::string bytes;
    const std::string why = build(r, bytes);
    return why.empty() ? WriteBytes(path, bytes) : why;
}

} // namespace

std::string BuildTextFile(const std::vector<TextRecord>& texts, std::string& out)
{
    return BuildIdTexts(texts, out);
}

std::string WriteItemFile(const std::string& path, const std::vector<ItemDef>& items)
{
    return BuildAndWrite(path, BuildItemFile, items);
}

std::string WriteNpcFile(const std::string& path, const std::vector<TextRecord>& characters)
{
    return BuildAndWrite(path, BuildNpcFile, characters);
}

std::string WriteDramaNameFile(const std::string& path, const std::vector<TextRecord>& names)
{
    return BuildAndWrite(path, BuildIdTexts, names);
}

std::string WriteTextFile(const std::string& path, const std::vector<TextRecord>& texts)
{
    return BuildAndWrite(path, BuildIdTexts, texts);
}

std::string WriteSettingsFile(const std::string& path, const std::vector<std::string>& records)
{
    std::string bytes;
    for (const std::string& r : records) {
        // These records are stored without the mask, so the mask byte is allowed here; a NUL is
        // refused because it marks the end of a record.
        if (r.size() > kMaxRecordText || r.find('\0') != std::string::npos) return "bad settings record " + r;
        PutZString(bytes, r);
    }
    return WriteBytes(path, bytes);
}

std::string WritePhotoFile(const std::string& path, const std::array<int32_t, 48>& album)
{
    std::string bytes;
    for (int32_t v : album) PutU32(bytes, static_cast<uint32_t>(v));
    return WriteBytes(path, bytes);
}

} // namespace qvtools
