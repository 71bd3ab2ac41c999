#pragma once
// The script pack layout: magic, entries back to back, u32 end offsets from byte 16, i16 count.

#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view kScriptPackMagic = "QuandaCmbLnkV100";

std::string BuildScriptPack(const std::vector<std::string>& entries,
                            std::string_view magic = kScriptPackMagic);
bool WriteScriptPack(const std::string& path, const std::vector<std::string>& entries);
