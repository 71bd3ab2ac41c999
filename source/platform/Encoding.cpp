#include "platform/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <cwchar>

namespace plat {

namespace {

// Converts with iconv; a sequence that cannot be converted becomes `bad` (one unit in the target
// encoding) and the input goes on after one byte.
std::string Convert(const char* to, const char* from, const std::string& in, const std::string& bad)
{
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
            ++src;
            --srcLeft;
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
