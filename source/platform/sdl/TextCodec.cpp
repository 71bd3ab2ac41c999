// One CP950 character to its code point through iconv, for the glyph caches (which convert each
// character once).
#include "platform/Text.h"

#include <cerrno>
#include <iconv.h>

namespace plat {
namespace {

// One converter for the whole run (iconv_open is slow; CP950 keeps no state).
class Converter
{
public:
    Converter(const char* to, const char* from) : m_Cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_Cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_Cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in` completely into `out`; returns the bytes written, or -1 when it cannot.
    int Convert(const char* in, size_t inSize, char* out, size_t outSize)
    {
        if (m_Cd == reinterpret_cast<iconv_t>(-1)) return -1;
        char* src = const_cast<char*>(in);
        char* dst = out;
        size_t srcLeft = inSize;
        size_t dstLeft = outSize;
        size_t done = iconv(m_Cd, &src, &srcLeft, &dst, &dstLeft);
        iconv(m_Cd, nullptr, nullptr, nullptr, nullptr);
        if (done == static_cast<size_t>(-1) || srcLeft != 0) return -1;
        return static_cast<int>(outSize - dstLeft);
    }

private:
    iconv_t m_Cd;
};

Converter& FromCp950()
{
    static Converter converter("UTF-32LE", "CP950");
    return converter;
}

} // namespace

char32_t Cp950CharToCodePoint(uint8_t lead, uint8_t trail)
{
    if (lead < 0x80) return lead;
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    const size_t inSize = IsLeadByte(lead) ? 2 : 1;
    unsigned char out[8];
    const int n = FromCp950().Convert(in, inSize, reinterpret_cast<char*>(out), sizeof out);
    if (n != 4) return 0xFFFD;
    return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) |
                                 (static_cast<uint32_t>(out[3]) << 24));
}

} // namespace plat
