#pragma once
// A digest of a path, for names that must tell paths apart as surely as a cryptographic hash does.
#include <string>

namespace plat {

// SHA-256 of BYTES as 64 lower-case hex digits.
std::string Sha256Hex(const std::string& bytes);

} // namespace plat
