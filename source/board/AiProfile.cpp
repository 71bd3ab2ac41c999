/*
 * Reads a computer profile into a fixed array of weights, putting zeros where data is lacking and
 * reporting a short file through the notes.
 */
#include "board/AiProfile.h"

#include "engine/StreamFile.h"

#include "platform/Paths.h"

namespace board {

AiWeights ReadAiProfile(CustomIStream& in, Notes& notes)
{
    AiWeights w{};
    for (size_t i = 0; i < w.size(); ++i) {
        w[i] = CustomIStream::ReadInt(in);
        // Checked after the read, so weight i itself is discarded: a file of 10 bytes keeps two
        // weights and notes "ends after 2 of 23".
        if (in.Truncated()) {
            // The value being read was cut short: it and the rest count 0.
            for (size_t j = i; j < w.size(); ++j) w[j] = 0;
            notes.push_back("AI profile: ends after " + std::to_string(i) + " of " +
                            std::to_string(w.size()) + " weights; the rest count 0");
            break;
        }
    }
    return w;
}

std::string AiProfilePath(const std::string& folder, int n)
{
    return folder + "/data/ai/AI_" + std::to_string(n) + ".bin";
}

AiWeights ReadAiProfileFile(const std::string& path, Notes& notes)
{
    StreamFile in;
    if (!in.Open(plat::ResolvePath(path))) return AiWeights{};
    // Only notes added by this read get the path in front; earlier ones stay as they are.
    const size_t before = notes.size();
    AiWeights w = ReadAiProfile(in, notes);
    for (size_t i = before; i < notes.size(); ++i) notes[i] = path + ": " + notes[i];
    return w;
}

} // namespace board
