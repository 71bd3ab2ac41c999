#pragma once
#include <string>

// The computer players' part of the sample world (see SampleWorldComputer.cpp). Throws
// std::runtime_error.
void WriteSampleWorldComputer(const std::string& dir);
