#pragma once
// The paged channel file (".hst"): several growable byte streams ("channels") in one file, their
// pages interleaved in fixed proportions (a channel's weight is the number of pages it owns in each
// cycle). Page 0 holds the header; global page g lives at (g + 1) * kIioPageSize. Every channel
// keeps the stripes (weight pages each) it has used cached, up to its share of the cache, written
// back on eviction and at close: a whole index of the game's size stays in memory once read.
//
// Failures are return values; nothing here throws, prints or ends the process.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Fixed page size: the file does not record it, so it must never depend on the machine.
constexpr int32_t kIioPageSize = 4096;
// Bytes of stripes a channel keeps in memory, and the fewest stripes it keeps whatever its weight.
constexpr int64_t kIioChannelCacheBytes = 16 * 1024 * 1024;
constexpr int kIioMinStripes = 8;
// Limits that keep a damaged header from asking for absurd stripes or positions.
constexpr int32_t kIioMaxChannels = (kIioPageSize - 8) / 8;
constexpr uint32_t kIioMaxWeight = 256;
constexpr int32_t kIioMaxTotalWeight = 1024;
constexpr int64_t kIioMaxPosition = INT32_MAX;

struct IioStripe
{
    std::unique_ptr<uint8_t[]> buffer; // weight * kIioPageSize bytes
    bool clean = true;
    int64_t number = -1; // stripe number within the channel
    uint64_t stamp = 0;
};

struct IioChannel
{
    int32_t weight = 1;
    int32_t length = 0;
    int32_t position = 0;
    int32_t prefix = 0;             // sum of the weights of the channels before this one
    std::vector<IioStripe> stripes; // the cached stripes, in no order
    std::vector<int32_t> slotOf;    // by stripe number: its index in stripes, or -1
    int lastUsed = -1;              // index into stripes of the last hit, checked first
};

struct IioFile
{
    std::FILE* file = nullptr;
    std::string name;
    bool writable = false;
    bool changed = false; // header or size must be rewritten at close
    int32_t totalWeight = 0;
    int64_t fileSize = 0; // bytes the file holds: its size at open, grown by write-backs
    int64_t channelCacheBytes = kIioChannelCacheBytes; // each channel's share of the cache
    std::vector<IioChannel> channels;
};

// Creates (truncates) NAME with a header of 0 channels. Null when the file cannot be created.
IioFile* IioCreate(const std::string& name);
// Opens NAME ("r+b" when writable, else "rb"). Null when it cannot be opened, its magic is not
// "ABCD" or its header is damaged (channel count, weights or lengths out of range, header cut short).
IioFile* IioOpen(const std::string& name, bool writable);
// Appends a channel; its number, or -1.
int IioAddChannel(IioFile* f, int32_t weight);
// Sets the channel position; the position, or -1 for a channel the file does not have.
int32_t IioSeek(IioFile* f, int channel, int32_t position);
// Copies N bytes from/to the channel position and advances it. Returns N, or -1 when the file is
// not open, the channel does not exist, or the range would pass kIioMaxPosition.
int32_t IioRead(IioFile* f, int channel, void* destination, int32_t n);
int32_t IioWrite(IioFile* f, int channel, const void* source, int32_t n);
// Writes back what changed, rewrites the header and sets the file's size (writable files only,
// and only when something changed), closes and frees. Returns false when a write failed.
bool IioClose(IioFile* f);
// IioClose, then removes the file.
bool IioDelete(IioFile* f);

// File offset of channel page P of channel C (for tests and tools).
int64_t IioPageOffset(const IioFile* f, int channel, int64_t page);
