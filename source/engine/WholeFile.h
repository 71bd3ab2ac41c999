#pragma once
// Reading a data file whole, telling a file that is not there from one that cannot be read.
#include <cstdint>
#include <string>
#include <vector>

// Reads PATH whole into OUT. False when it cannot be read: then *WHY is empty when the file is not
// there, otherwise it says why ("cannot be read: Permission denied"; a folder fails the same way).
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string* why = nullptr);
