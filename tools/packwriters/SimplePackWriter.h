#pragma once
// The simple pack layout: u32 (written 0), u32 count, 264-byte records (260-byte NUL-padded name,
// u32 size), then the data back to back in table order.

#include <string>
#include <vector>

struct PackEntry
{
    std::string name; // at most 259 bytes, "\" separators for paths
    std::string bytes;
};

std::string BuildSimplePack(const std::vector<PackEntry>& entries, uint32_t first = 0);
bool WriteSimplePack(const std::string& path, const std::vector<PackEntry>& entries);
