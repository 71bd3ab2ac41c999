#pragma once
#include <string>

// Writes the sample world's record files, text table, script names, compiled scripts and
// settings file into DIR. Throws std::runtime_error when a file cannot be written.
void WriteSampleWorldData(const std::string& dir);
