#include "world/Item.h"

#include "packages/LittleEndian.h"
#include "world/RecordText.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace {

// Takes the record's scrambled text into a field of at most kMaxField bytes, unscrambled; what does
// not fit is left out and noted. Only as much of it as fits, and two bytes more, decides what goes:
// one more byte could be a lone lead byte, two more are a cut.
constexpr size_t kMaxField = sizeof(C_Item::text);
void TakeText(char* field, size_t width, std::string_view scrambled, const char* what, std::string* note)
{
    char text[kMaxField + 1];
    const size_t n = std::min({scrambled.size(), width + 1, sizeof text});
    ScrambleText(text, scrambled.data(), n); // record texts hold no NUL
    std::string lost;
    if (!CopyTextField(field, width, std::string_view(text, n), &lost) && note)
        *note += std::string(note->empty() ? "" : "; ") + what + " " + lost;
}

} // namespace

C_Item::C_Item(const char* line)
{
    if (!line) return;
    std::istringstream words(line);
    std::string w;
    int32_t* const numbers[] = {&value,      &bonuses[0], &bonuses[1], &bonuses[2], &bonuses[3],
                                &bonuses[4], &bonuses[5], &targetKind, &bagKind,    &unused};
    if (words >> w) id = std::atoi(w.c_str());
    if (words >> w) CopyTextField(name, sizeof name, w);
    if (words >> w) page = std::atoi(w.c_str());
    if (words >> w) price = std::atoi(w.c_str());
    if (words >> w) CopyTextField(text, sizeof text, w);
    for (int32_t* n : numbers)
        if (words >> w) *n = std::atoi(w.c_str());
}

std::string C_Item::Read(C_ByteReader& file, std::string* note)
{
    std::string_view nameText, descText;
    bool ok = file.ReadI32(id) && file.ReadText(nameText);
    TakeText(name, sizeof name, nameText, "item name", note);
    ok = ok && file.ReadI32(page) && file.ReadI32(price) && file.ReadText(descText);
    TakeText(text, sizeof text, descText, "item text", note);
    ok = ok && file.ReadI32(value);
    for (int32_t& b : bonuses) ok = ok && file.ReadI32(b);
    ok = ok && file.ReadI32(targetKind) && file.ReadI32(bagKind) && file.ReadI32(unused);
    return ok ? std::string() : "record of item " + std::to_string(id) + " cut short";
}
