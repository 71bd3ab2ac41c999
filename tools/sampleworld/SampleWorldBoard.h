#pragma once
#include <string>

// The board's part of the sample world (see SampleWorldBoard.cpp). Throws std::runtime_error.
void WriteSampleWorldBoard(const std::string& dir);
