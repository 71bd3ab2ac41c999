#include "world/RecordText.h"

#include <cstring>

size_t Big5FitLength(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes) return text.size();
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        const size_t width = (lead >= 0x81 && lead <= 0xFE && i + 1 < text.size()) ? 2 : 1;
        if (i + width > maxBytes) break;
        i += width;
    }
    return i;
}

bool CopyTextField(char* field, size_t width, std::string_view text)
{
    if (width == 0) return text.empty();
    const size_t n = Big5FitLength(text, width - 1);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, width - n);
    return n == text.size();
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
