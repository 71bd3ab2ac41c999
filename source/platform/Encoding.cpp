#include "platform/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <cwchar>

namespace plat {

namespace {

// How many bytes the UTF-8 character at `at` takes (its continuation bytes that are really there),
// so that a character the target lacks becomes one mark, not one a byte.
size_t Utf8CharacterBytes(const char* at, size_t left)
{
    const auto lead = static_cast<unsigned char>(*at);
    const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t n = 1;
    while (n < expected && n < left && (static_cast<unsigned char>(at[n]) & 0xC0) == 0x80) ++n;
    return n;
}

// Converts with iconv; a sequence that cannot be converted becomes `bad` (one unit in the target
// encoding) and the input goes on after it: one character of UTF-8 input, else one byte.
std::string Convert(const char* to, const char* from, const std::string& in, const std::string& bad)
{
    const bool fromUtf8 = std::strcmp(from, "UTF-8") == 0;
    std::string out;
    if (in.empty()) return out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (a cut sequence at the end): skip one byte.
            out += bad;
            const size_t skip = fromUtf8 ? Utf8CharacterBytes(src, srcLeft) : 1;
            src += skip;
            srcLeft -= skip;
        }
    }
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    iconv_close(cd);
    return out;
}

} // namespace

std::string Utf8ToCp950(const std::string& utf8)
{
    return Convert("CP950", "UTF-8", utf8, "?");
}

std::string Cp950ToUtf8(const std::string& cp950)
{
    return Convert("UTF-8", "CP950", cp950, "?");
}

std::wstring Cp950ToWide(const std::string& cp950)
{
    const wchar_t bad = L'?';
    std::string bytes =
        Convert("WCHAR_T", "CP950", cp950, std::string(reinterpret_cast<const char*>(&bad), sizeof bad));
    std::wstring out(bytes.size() / sizeof(wchar_t), L'\0');
    for (size_t i = 0; i < out.size(); ++i)
        std::memcpy(&out[i], bytes.data() + i * sizeof(wchar_t), sizeof(wchar_t));
    return out;
}

} // namespace plat
