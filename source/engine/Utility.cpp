/*
 * Small stateless helpers: random integers, conversions between text and numbers, the XOR masking
 * of texts and an in-place line reader. The three ScrambleText forms end in one loop, and the
 * reader keeps its place only in the caller's offset.
 */
#include "engine/Utility.h"

#include "engine/Random.h"
#include "platform/Encoding.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

int RandomInt(int a, int b)
{
    const int64_t low = std::min(a, b);
    const int64_t high = std::max(a, b);
    const int64_t n = high - low + 1;
    // Scaling by n / 32768 keeps the result in range as long as Rand gives 0 to 32767: for 1 to 6,
    // r = 32767 gives 196602 / 32768, cut to 5, so 6.
    const int64_t r = plat::Rand();
    // The product in 64 bits: it stays exact for every range of int.
    return static_cast<int>(low + static_cast<int64_t>(static_cast<double>(r * n) / 32768.0));
}

int StringToInt(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping at INT_MAX + 1 keeps long digit runs from overflowing, yet leaves -2147483648
        // reachable after the sign is applied.
        if (value > static_cast<int64_t>(INT_MAX) + 1) value = static_cast<int64_t>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

std::wstring StringToWide(const std::string& text)
{
    return plat::Cp950ToWide(text);
}

std::string CopyString(const std::string& text)
{
    return text;
}

std::string IntToString(const int& value)
{
    return std::to_string(value);
}

std::string DoubleToString(const double& value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

void ScrambleText(char* text)
{
    ScrambleText(text, std::strlen(text));
}

void ScrambleText(char* text, size_t length)
{
    ScrambleText(text, text, length);
}

void ScrambleText(char* to, const char* from, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        to[i] = static_cast<char>(static_cast<unsigned char>(from[i]) ^ kScrambleMask);
}

// With "ab\ncd" the offset grows by 3, then by 2, and the next call returns null. An empty line
// returns "", not null.
char* ReadLineFromBuffer(char* text, int& offset)
{
    if (*text == '\0') return nullptr;
    char* newline = std::strchr(text, '\n');
    if (newline) {
        *newline = '\0';
        offset += static_cast<int>(newline - text + 1);
    } else {
        offset += static_cast<int>(std::strlen(text));
    }
    return text;
}
