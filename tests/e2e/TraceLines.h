#pragma once
// Reading a qvplay trace: its lines, and the frames of the lines that say one thing.
#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string> TraceFileLines(const std::string& path)
{
    std::ifstream f(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(f, line);) lines.push_back(line);
    return lines;
}

// The frames of the trace lines whose text (after the frame number) is `what`.
inline std::vector<long> FramesOf(const std::vector<std::string>& trace, const std::string& what)
{
    std::vector<long> frames;
    for (const std::string& line : trace) {
        const size_t space = line.find(' ');
        if (space != std::string::npos && line.substr(space + 1) == what)
            frames.push_back(std::stol(line.substr(0, space)));
    }
    return frames;
}

// The frame of the first line whose text is `what`, or -1.
inline long FrameOf(const std::vector<std::string>& trace, const std::string& what)
{
    const std::vector<long> frames = FramesOf(trace, what);
    return frames.empty() ? -1 : frames.front();
}
