// A character's record in the save file's party chunk: 8828 bytes, in the order of the file (which
// is not the order of the fields in memory).
#include "engine/DataFile.h"
#include "packages/LittleEndian.h"
#include "world/Character.h"
#include "world/RecordText.h"
#include "world/SaveBytes.h"

#include <string>

bool C_Character::Save(C_DataFile& file) const
{
    std::string record;
    record.reserve(kSaveRecordBytes);
    for (int32_t v : {id, kind, birthday, starSign}) AppendI32(record, v);
    AppendBytes(record, familyName, sizeof familyName);
    AppendBytes(record, givenName, sizeof givenName);
    AppendBytes(record, thirdName, sizeof thirdName);
    AppendI32s(record, looks, 5);
    AppendI32s(record, stats, 10);
    AppendI32s(record, reserved, 13);
    AppendI32s(record, affections, 6);
    AppendI32s(record, scoresA, 4);
    AppendI32s(record, scoresB, 4);
    AppendI32s(record, variables, kVariables);
    AppendBytes(record, flags, sizeof flags);
    AppendI32s(record, &inventory[0][0], kPages * kPageSlots);
    AppendI32s(record, appointments, kPlaces);
    AppendI32s(record, outfitBonus, 6);
    // The birthday and the star sign stand twice.
    for (int32_t v : {outfit, type, birthday, starSign}) AppendI32(record, v);
    return file.Write(record.data(), static_cast<uint32_t>(record.size())) == 1;
}

bool C_Character::Load(C_ByteReader& file, int)
{
    int32_t storedId = 0; // the slot names the character; the record's own id is not used
    bool ok =
        file.ReadI32(storedId) && file.ReadI32(kind) && file.ReadI32(birthday) && file.ReadI32(starSign);
    ok = ok && file.ReadBytes(familyName, sizeof familyName) && file.ReadBytes(givenName, sizeof givenName) &&
         file.ReadBytes(thirdName, sizeof thirdName);
    const auto readAll = [&file](int32_t* v, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (!file.ReadI32(v[i])) return false;
        return true;
    };
    ok = ok && readAll(looks, 5) && readAll(stats, 10) && readAll(reserved, 13) && readAll(affections, 6) &&
         readAll(scoresA, 4) && readAll(scoresB, 4) && readAll(variables, kVariables) &&
         file.ReadBytes(flags, sizeof flags) && readAll(&inventory[0][0], kPages * kPageSlots) &&
         readAll(appointments, kPlaces) && readAll(outfitBonus, 6) && file.ReadI32(outfit) &&
         file.ReadI32(type) && file.ReadI32(birthday) && file.ReadI32(starSign);
    // Names from a file end inside their fields whatever the file holds.
    familyName[sizeof familyName - 1] = 0;
    givenName[sizeof givenName - 1] = 0;
    thirdName[sizeof thirdName - 1] = 0;
    // The full name is not stored: it is the family name followed by the given name.
    if (givenName[0] != 0) CopyTextField(fullName, sizeof fullName, std::string(familyName) + givenName);
    return ok;
}

std::string C_Character::CheckSavedRanges() const
{
    const auto outside = [](const std::string& field, int32_t v, int32_t low, int32_t high) -> std::string {
        if (v >= low && v <= high) return {};
        return field + " " + std::to_string(v) + " not " + std::to_string(low) + "-" + std::to_string(high);
    };
    std::string why = outside("kind", kind, 0, kKinds - 1);
    for (int k = 0; k < 5 && why.empty(); ++k)
        why = outside("look " + std::to_string(k), looks[k], 0, kLookVariants[k] - 1);
    if (why.empty()) why = outside("star sign", starSign, 0, kStarSigns - 1);
    if (why.empty()) why = outside("type", type, 0, kTypes - 1);
    // The board draws the partner's head of each appointment.
    for (int p = 0; p < kPlaces && why.empty(); ++p)
        why = outside("appointment at place " + std::to_string(p), appointments[p], 0, kPartners);
    return why;
}
