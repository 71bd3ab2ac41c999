#pragma once
#include "world/RecordWriters.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes the sample world's record files, text table, script names, compiled scripts and
// settings file into DIR. Throws std::runtime_error when a file cannot be written.
void WriteSampleWorldData(const std::string& dir);

// Queues a text of the text table (CP950) for WriteSampleWorldData; it takes the place of a
// placeholder of the same number. Call before WriteSampleWorldData.
void AddSampleText(uint32_t id, const std::string& cp950);
// The items of item.dat (texts in CP950).
std::vector<qvtools::ItemDef> SampleWorldItems();
