#include "world/RecordText.h"

#include "platform/Text.h"

#include <cstring>

bool CopyTextField(char* field, size_t width, std::string_view text)
{
    if (width == 0) return text.empty();
    const size_t n = plat::Big5FitLength(text, width - 1);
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
