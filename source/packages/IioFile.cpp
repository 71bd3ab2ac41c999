/*
 * Keeps several growable byte channels interleaved in one file behind a header page, with a stripe
 * cache for each channel. IioSeek sets a channel's position; IioRead and IioWrite then run through
 * Transfer, which gets stripes from GetStripe, copies page by page and moves the position on.
 * Written bytes stay in the cache until their stripe is evicted or IioClose writes it back, and
 * the channel lengths reach the header at close. The place of a stripe follows from the weights of
 * all channels, so channels have to be added before data goes beyond their first stripes.
 */
#include "packages/IioFile.h"

#include "packages/LittleEndian.h"
#include "packages/Memory.h"
#include "packages/OpenFile.h"
#include "packages/ReplaceFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

constexpr uint32_t kMagic = 0x44434241; // "ABCD"

// One clock for every channel file: stripes are evicted least recently used first.
uint64_t accessClock = 0;

bool SeekFile(std::FILE* file, int64_t offset)
{
    return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
}

// A channel owns weight pages in each cycle of totalWeight pages, starting at prefix, and the 1
// skips the header page. With weights 4 and 2, stripe 1 of the second channel starts at page 6 * 1
// + 4 + 1 = 11.
int64_t StripeOffset(const IioFile* f, const IioChannel& ch, int64_t stripe)
{
    return (int64_t{f->totalWeight} * stripe + ch.prefix + 1) * kIioPageSize;
}

size_t StripeBytes(const IioChannel& ch)
{
    return static_cast<size_t>(ch.weight) * kIioPageSize;
}

// Writes the whole stripe and leaves it dirty on failure. Raising fileSize matters to Transfer,
// which takes uncached stripes at or beyond that size for zeros.
bool WriteBack(IioFile* f, IioChannel& ch, IioStripe& s)
{
    if (s.clean) return true;
    if (!f->writable || !SeekFile(f->file, StripeOffset(f, ch, s.number))) return false;
    if (std::fwrite(s.buffer.get(), 1, StripeBytes(ch), f->file) != StripeBytes(ch)) return false;
    s.clean = true;
    f->fileSize = std::max<int64_t>(f->fileSize, StripeOffset(f, ch, s.number) + StripeBytes(ch));
    return true;
}

// Overwrites the buffer, so the caller must have written back what it held. Bytes the file does
// not have become zeros, and a stripe wholly beyond the end starts out blank.
void Load(IioFile* f, IioChannel& ch, IioStripe& s, int64_t number)
{
    const size_t bytes = StripeBytes(ch);
    size_t got = 0;
    if (SeekFile(f->file, StripeOffset(f, ch, number))) got = std::fread(s.buffer.get(), 1, bytes, f->file);
    std::clearerr(f->file);
    if (got < bytes) std::memset(s.buffer.get() + got, 0, bytes - got);
    s.number = number;
    s.clean = true;
}

int StripeLimit(const IioFile* f, const IioChannel& ch)
{
    const int64_t fit = f->channelCacheBytes / static_cast<int64_t>(StripeBytes(ch));
    // The lower bound wins over the byte budget, so a channel with a large weight may use more
    // than channelCacheBytes.
    return static_cast<int>(std::max<int64_t>(kIioMinStripes, std::min<int64_t>(fit, INT32_MAX)));
}

// The stripe NUMBER of a channel when it is cached, else null.
IioStripe* CachedStripe(IioChannel& ch, int64_t number)
{
    // Steps through neighbouring pages mostly stay in one stripe, so the last one is tried before
    // the table.
    if (ch.lastUsed >= 0 && ch.stripes[ch.lastUsed].number == number) return &ch.stripes[ch.lastUsed];
    if (number < static_cast<int64_t>(ch.slotOf.size()) && ch.slotOf[number] >= 0) {
        ch.lastUsed = ch.slotOf[number];
        return &ch.stripes[ch.lastUsed];
    }
    return nullptr;
}

// The cached stripe NUMBER of a channel, loading it (and evicting the least recently used one
// when the channel's share is full) when needed. Null only when a dirty stripe could not be
// written back.
IioStripe* GetStripe(IioFile* f, IioChannel& ch, int64_t number)
{
    ++accessClock;
    if (IioStripe* cached = CachedStripe(ch, number)) return cached;
    if (number >= static_cast<int64_t>(ch.slotOf.size())) {
        // Doubling, so that a channel read front to back grows its table a few times only.
        size_t grown = std::max<size_t>(ch.slotOf.size(), 64);
        while (static_cast<int64_t>(grown) <= number) grown *= 2;
        // The table maps a stripe number to its cache slot, with -1 for not cached. Asking for
        // stripe 200 with an empty table grows it from 64 over 128 to 256.
        ch.slotOf.resize(grown, -1);
    }
    int victim = -1;
    if (static_cast<int>(ch.stripes.size()) < StripeLimit(f, ch)) {
        IioStripe fresh;
        fresh.buffer = TryAllocateBytes(StripeBytes(ch));
        if (!fresh.buffer) {
            // Nothing can go on without the page: the database's one fatal internal error.
            std::fputs("Internal error: not enough memory for cache page. Aborting...\n", stderr);
            std::exit(-1);
        }
        ch.stripes.push_back(std::move(fresh));
        victim = static_cast<int>(ch.stripes.size()) - 1;
    } else {
        // The oldest stamp loses; between equal stamps the lower stripe number goes, which keeps
        // the choice definite.
        for (int i = 0; i < static_cast<int>(ch.stripes.size()); ++i) {
            const IioStripe& s = ch.stripes[i];
            if (victim < 0 || s.stamp < ch.stripes[victim].stamp ||
                (s.stamp == ch.stripes[victim].stamp && s.number < ch.stripes[victim].number))
                victim = i;
        }
        // The victim is written back before its slot is given up. If that fails, it stays cached
        // with its changes and slotOf still finds it.
        if (!WriteBack(f, ch, ch.stripes[victim])) return nullptr;
        ch.slotOf[ch.stripes[victim].number] = -1;
    }
    IioStripe& s = ch.stripes[victim];
    Load(f, ch, s, number);
    ch.slotOf[number] = victim;
    s.stamp = accessClock;
    ch.lastUsed = victim;
    // The pointer serves until the next GetStripe on this channel, which may put another stripe
    // into the same slot.
    return &s;
}

// Copies between the channel and BUF, page by page through the stripes.
int32_t Transfer(IioFile* f, int channel, uint8_t* buf, const uint8_t* src, int32_t n)
{
    if (!f || !f->file || channel < 0 || channel >= static_cast<int>(f->channels.size()) || n < 0) return -1;
    IioChannel& ch = f->channels[channel];
    const int64_t start = ch.position;
    // The sum is made in 64 bits, and a request that would pass the limit is refused before a byte
    // is copied.
    if (start + n > kIioMaxPosition) return -1;
    const int64_t stripeBytes = static_cast<int64_t>(StripeBytes(ch));
    int64_t x = start;
    int64_t left = n;
    while (left > 0) {
        const int64_t number = x / stripeBytes;
        const int64_t within = x % stripeBytes;
        // Stay inside one page per step, as the stamps count pages.
        const int64_t pageLeft = kIioPageSize - within % kIioPageSize;
        // With pages of at least 200 bytes, a 300-byte request that starts 100 bytes before a page
        // end takes 100 bytes, then 200 from the next page.
        const int64_t take = left < pageLeft ? left : pageLeft;
        // A stripe past the end of the file holds zeros until it is written: reading it takes no
        // room in the cache, so a damaged table that sends a scan far out costs no memory.
        if (!src && !CachedStripe(ch, number) && StripeOffset(f, ch, number) >= f->fileSize) {
            std::memset(buf, 0, static_cast<size_t>(take));
            buf += take;
            x += take;
            left -= take;
            continue;
        }
        IioStripe* s = GetStripe(f, ch, number);
        // The position is set after the loop, so a failure here leaves it where it was, though
        // earlier steps may already have copied bytes.
        if (!s) return -1;
        s->stamp = ++accessClock;
        if (src) {
            // GetStripe has loaded the whole stripe, so the bytes around the copied piece keep
            // their values when it is written back.
            std::memcpy(s->buffer.get() + within, src, static_cast<size_t>(take));
            src += take;
            s->clean = false;
        } else {
            std::memcpy(buf, s->buffer.get() + within, static_cast<size_t>(take));
            buf += take;
        }
        x += take;
        left -= take;
    }
    ch.position = static_cast<int32_t>(x);
    // Writing extends a channel, reading does not: a read beyond length still returns n and moves
    // the position.
    if (src && ch.position > ch.length) {
        ch.length = ch.position;
        f->changed = true;
    }
    return n;
}

// After the magic and the channel count come 8 bytes per channel, weight then length; those of
// channel 2 lie at bytes 24 and 28. The header must stay within the first page, because the first
// channel's data starts right behind it.
bool WriteHeader(IioFile* f)
{
    std::vector<uint8_t> head(8 + 8 * f->channels.size());
    PutU32(head.data(), kMagic);
    PutU32(head.data() + 4, static_cast<uint32_t>(f->channels.size()));
    for (size_t i = 0; i < f->channels.size(); ++i) {
        PutU32(head.data() + 8 + 8 * i, static_cast<uint32_t>(f->channels[i].weight));
        PutU32(head.data() + 12 + 8 * i, static_cast<uint32_t>(f->channels[i].length));
    }
    return SeekFile(f->file, 0) && std::fwrite(head.data(), 1, head.size(), f->file) == head.size();
}

} // namespace

IioFile* IioCreate(const std::string& name)
{
    std::FILE* file = OpenStdioToWrite(name, "w+b").release();
    if (!file) return nullptr;
    auto f = std::make_unique<IioFile>();
    f->file = file;
    f->name = name;
    f->writable = true;
    // Makes IioClose write the header and set the file size even if no channel is ever added.
    f->changed = true;
    ++accessClock;
    if (!WriteHeader(f.get())) {
        std::fclose(file);
        return nullptr;
    }
    return f.release();
}

IioFile* IioOpen(const std::string& name, bool writable)
{
    std::FILE* file = OpenStdioToRead(name, writable).release();
    if (!file) return nullptr;
    auto f = std::make_unique<IioFile>();
    f->file = file;
    f->name = name;
    f->writable = writable;
    ++accessClock;
    uint8_t head[8];
    bool good = std::fread(head, 1, 8, file) == 8 && GetU32(head) == kMagic;
    const int32_t count = good ? static_cast<int32_t>(GetU32(head + 4)) : 0;
    // The count is checked before the table is sized by it, so a damaged header cannot ask for a
    // huge allocation.
    good = good && count >= 0 && count <= kIioMaxChannels;
    std::vector<uint8_t> table(8 * static_cast<size_t>(good ? count : 0));
    good = good && std::fread(table.data(), 1, table.size(), file) == table.size();
    for (int32_t i = 0; good && i < count; ++i) {
        const uint32_t weight = GetU32(&table[8 * i]);
        const uint32_t length = GetU32(&table[8 * i + 4]);
        if (weight < 1 || weight > kIioMaxWeight || length > static_cast<uint32_t>(kIioMaxPosition) ||
            f->totalWeight + static_cast<int32_t>(weight) > kIioMaxTotalWeight) {
            good = false;
            break;
        }
        IioChannel ch;
        ch.weight = static_cast<int32_t>(weight);
        ch.length = static_cast<int32_t>(length);
        // The prefix is not stored but summed up in file order: weights 4, 2 and 1 give prefixes
        // 0, 4 and 6 and a total of 7. Another order would send the channels to each other's
        // pages.
        ch.prefix = f->totalWeight;
        f->totalWeight += ch.weight;
        f->channels.push_back(std::move(ch));
    }
    if (!good) {
        std::fclose(file);
        return nullptr;
    }
    if (std::fseek(file, 0, SEEK_END) == 0) f->fileSize = std::ftell(file);
    for (IioChannel& ch : f->channels) GetStripe(f.get(), ch, 0);
    return f.release();
}

// Stripe 0 lies at page prefix + 1 whatever the total weight is, so a further channel does not
// move it. Stripe 1 lies at totalWeight + prefix + 1 and would move.
int IioAddChannel(IioFile* f, int32_t weight)
{
    if (!f || !f->file || weight < 1 || weight > static_cast<int32_t>(kIioMaxWeight) ||
        f->totalWeight + weight > kIioMaxTotalWeight ||
        static_cast<int32_t>(f->channels.size()) >= kIioMaxChannels)
        return -1;
    ++accessClock;
    IioChannel ch;
    ch.weight = weight;
    ch.prefix = f->totalWeight;
    // A new channel lengthens the cycle: the database adds all its channels right after creating
    // the file, while only stripe 0 of each exists.
    f->totalWeight += weight;
    f->channels.push_back(std::move(ch));
    f->changed = true;
    GetStripe(f, f->channels.back(), 0);
    return static_cast<int>(f->channels.size()) - 1;
}

// Touches no file data. A position beyond the channel's length is accepted, and Transfer tests the
// upper limit once the byte count is known.
int32_t IioSeek(IioFile* f, int channel, int32_t position)
{
    if (!f || channel < 0 || channel >= static_cast<int>(f->channels.size()) || position < 0) return -1;
    ++accessClock;
    f->channels[channel].position = position;
    return position;
}

int32_t IioRead(IioFile* f, int channel, void* destination, int32_t n)
{
    return Transfer(f, channel, static_cast<uint8_t*>(destination), nullptr, n);
}

int32_t IioWrite(IioFile* f, int channel, const void* source, int32_t n)
{
    if (f && !f->writable) return -1;
    return Transfer(f, channel, nullptr, static_cast<const uint8_t*>(source), n);
}

bool IioClose(IioFile* f)
{
    if (!f) return false;
    std::unique_ptr<IioFile> owner(f);
    ++accessClock;
    bool ok = true;
    if (f->writable) {
        for (IioChannel& ch : f->channels)
            for (IioStripe& s : ch.stripes) {
                // Noted before WriteBack marks the stripe clean, since changes inside the old
                // length do not set changed in Transfer.
                if (!s.clean) f->changed = true;
                ok = WriteBack(f, ch, s) && ok;
            }
        if (f->changed) {
            ok = WriteHeader(f) && ok;
            int64_t cycles = 0;
            for (const IioChannel& ch : f->channels) {
                // Counts the cycles up to the page that holds the end of the channel. With weight
                // 4 and a length of 9 and a half pages this is (9 + 1) / 4 + 1 = 3, enough for
                // pages 0 to 9; a length that fills its last stripe gets one cycle to spare. The
                // longest channel decides, as a cycle holds pages of all channels.
                const int64_t c = ((ch.length / kIioPageSize) + 1) / ch.weight + 1;
                if (c > cycles) cycles = c;
            }
            // The resize goes by name, past the stream, so buffered bytes must be out first or
            // they could land after the size is set.
            ok = std::fflush(f->file) == 0 && ok;
            std::error_code ec;
            // A total weight of 6 and 3 cycles give 19 pages, header included. Growing the file
            // this way fills the new part with zeros.
            std::filesystem::resize_file(
                f->name, static_cast<uintmax_t>((f->totalWeight * cycles + 1) * kIioPageSize), ec);
            ok = !ec && ok;
        }
    }
    ok = std::fclose(f->file) == 0 && ok;
    f->file = nullptr;
    return ok;
}

bool IioDelete(IioFile* f)
{
    if (!f) return false;
    // Copied because IioClose frees the object. The file is removed even when closing reports a
    // failure.
    const std::string name = f->name;
    const bool ok = IioClose(f);
    return RemoveFile(name) && ok;
}

// With weights 4 and 2, page 5 of the second channel is page 1 of its stripe 2: 6 * 2 + 4 + 1 =
// 17, plus the header page gives page 18. The channel must exist, as it is not checked here. The
// file has the current bytes at this offset once the stripe has been written back.
int64_t IioPageOffset(const IioFile* f, int channel, int64_t page)
{
    const IioChannel& ch = f->channels[channel];
    const int64_t g = int64_t{f->totalWeight} * (page / ch.weight) + ch.prefix + page % ch.weight;
    return (g + 1) * kIioPageSize;
}
