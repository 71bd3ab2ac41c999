#pragma once
// Text conversions between the program's own text (CP950 bytes) and what the system speaks.
// A byte sequence that cannot be converted becomes '?' and the conversion goes on.
#include <string>

namespace plat {

std::string Utf8ToCp950(const std::string& utf8);
std::string Cp950ToUtf8(const std::string& cp950);
std::wstring Cp950ToWide(const std::string& cp950);

} // namespace plat
