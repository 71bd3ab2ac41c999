#include "world/RecordText.h"

#include "platform/Text.h"

#include <cstring>

bool CopyTextField(char* field, size_t width, std::string_view text, std::string* lost)
{
    if (lost) *lost = TextLoss(text, width == 0 ? 0 : width - 1);
    if (width == 0) return text.empty();
    const size_t n = plat::Big5FitLength(text, width - 1);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, width - n);
    return n == text.size();
}

std::string TextLoss(std::string_view text, size_t maxBytes)
{
    const size_t kept = plat::Big5FitLength(text, maxBytes);
    if (kept == text.size()) return {};
    // A lead byte can be lone only at the very end; when the rest is kept, it is all that goes.
    if (kept + 1 == text.size() && plat::Big5FitLength(text) == kept)
        return "ends in a lone Big5 lead byte, dropped";
    return "longer than " + std::to_string(maxBytes) + " bytes, cut";
}
