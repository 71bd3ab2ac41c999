#pragma once
// Reader of a computer profile, "data/ai/AI_" + n + ".bin": the 23 weights w[1]..w[23], each an
// integer of 4 bytes little-endian, read with the file streams. A file that ends early gives 0 for
// each weight it lacks, as a missing file gives 0 for all; what is short is noted in `notes`.
#include "board/MapFiles.h"

#include <array>
#include <cstdint>
#include <string>

class CustomIStream;

namespace board {

using AiWeights = std::array<int32_t, 23>;

AiWeights ReadAiProfile(CustomIStream& in, Notes& notes);
// The file's name below `folder`: "data/ai/AI_" + n + ".bin", n in decimal.
std::string AiProfilePath(const std::string& folder, int n);
// A file that cannot be opened reads as 23 zeros (no note).
AiWeights ReadAiProfileFile(const std::string& path, Notes& notes);

} // namespace board
