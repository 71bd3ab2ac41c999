/*
 * Maps names to 16-bit inode numbers through a bitwise trie kept in two channels. A walk tests
 * only some bits of the key, so it ends at a single candidate whose stored name must then be
 * compared in full. Inserting walks twice: once to find the name to differ from, then again to
 * find where the new node belongs. Name records are written first, then the node, then the
 * parent's link. freeNode and freeName carry the next free slots between insertions.
 */
#include "packages/NameIndex.h"

#include "packages/LittleEndian.h"

#include <cstring>
#include <memory>

namespace {

// Set in a name record's link word and in a node's name word; the other 31 bits hold a record
// number.
constexpr uint32_t kInUse = 0x80000000u;
constexpr int32_t kNodeBytes = 16;
constexpr int32_t kRecordBytes = 64;
// The 4-byte link to the next record comes first, leaving 60 of the 64 bytes for text.
constexpr int32_t kPieceBytes = 60;
// A name of kNameIndexMaxName bytes takes this many records; a longer run is damage.
constexpr int kMaxRecords = kNameIndexMaxName / kPieceBytes + 1;

bool ReadAt(C_NameIndex* ix, int channel, int64_t i, int32_t size, uint8_t* out)
{
    const int64_t at = i * size;
    if (i < 0 || at + size > kIioMaxPosition) return false;
    return IioSeek(ix->iio, channel, static_cast<int32_t>(at)) >= 0 &&
           IioRead(ix->iio, channel, out, size) == size;
}

bool WriteAt(C_NameIndex* ix, int channel, int64_t i, int32_t size, const uint8_t* in)
{
    const int64_t at = i * size;
    if (i < 0 || at + size > kIioMaxPosition) return false;
    return IioSeek(ix->iio, channel, static_cast<int32_t>(at)) >= 0 &&
           IioWrite(ix->iio, channel, in, size) == size;
}

bool WriteNode(C_NameIndex* ix, int64_t i, const NameIndexNode& n)
{
    uint8_t b[kNodeBytes];
    PutU16(b, n.inode);
    PutU16(b + 2, static_cast<uint16_t>(n.bit));
    PutU32(b + 4, n.name);
    PutU32(b + 8, n.left);
    PutU32(b + 12, n.right);
    return WriteAt(ix, ix->nodeChannel, i, kNodeBytes, b);
}

// A node that cannot be read counts as bit 0 with children 0.
NameIndexNode Node(C_NameIndex* ix, int64_t i)
{
    NameIndexNode n;
    if (!NameIndexReadNode(ix, i, &n)) n = NameIndexNode{};
    return n;
}

// Bits count from the lowest of byte 0: "A" (0x41) has bits 0 and 6 set. Bits past the end read as
// 0, so names of different lengths can be compared.
int KeyBit(std::string_view key, int64_t b)
{
    if (b < 0) return 0;
    const size_t byte = static_cast<size_t>(b / 8);
    if (byte >= key.size()) return 0;
    return (static_cast<uint8_t>(key[byte]) >> (b % 8)) & 1;
}

// The node the descent ends at; STOP limits it to nodes testing a bit below it.
int64_t Descend(C_NameIndex* ix, std::string_view key, int32_t stop, int64_t* parent)
{
    int64_t p = 0;
    NameIndexNode pn = Node(ix, 0);
    // The walk goes down while bits grow; a link to a node whose bit is not larger ends it, and
    // that node is the candidate. In an empty index the head's right child is the head itself, so
    // the result is 0.
    int64_t x = pn.right;
    NameIndexNode xn = Node(ix, x);
    // Bits grow strictly along the way, so the walk ends within 32,768 steps.
    while (xn.bit > pn.bit && xn.bit < stop) {
        p = x;
        pn = xn;
        x = (xn.bit < 0 || KeyBit(key, xn.bit)) ? xn.right : xn.left;
        xn = Node(ix, x);
    }
    // The node whose link led to the result, which an insertion has to redirect.
    if (parent) *parent = p;
    return x;
}

// First index from START whose in-use bit is clear; -1 when none can be had.
int64_t FindFree(C_NameIndex* ix, int channel, int32_t size, int64_t start)
{
    uint8_t b[kRecordBytes];
    // A node carries the in-use bit in its name word at byte 4, a name record in its first word.
    // Index 0 is never offered, as it belongs to the head.
    const int flagAt = channel == ix->nodeChannel ? 4 : 0;
    for (int64_t i = start < 1 ? 1 : start; (i + 1) * size <= kIioMaxPosition; ++i) {
        if (!ReadAt(ix, channel, i, size, b)) continue;
        if (!(GetU32(b + flagAt) & kInUse)) return i;
    }
    return -1;
}

std::string_view Clean(std::string_view key)
{
    const size_t nul = key.find('\0');
    return nul == std::string_view::npos ? key : key.substr(0, nul);
}

bool Usable(std::string_view key)
{
    return !key.empty() && key.size() <= kNameIndexMaxName;
}

} // namespace

bool NameIndexReadNode(C_NameIndex* ix, int64_t i, NameIndexNode* node)
{
    uint8_t b[kNodeBytes];
    if (!ix || !ReadAt(ix, ix->nodeChannel, i, kNodeBytes, b)) return false;
    node->inode = GetU16(b);
    // Signed, so that the head's stored 0xFFFF comes back as -1.
    node->bit = static_cast<int16_t>(GetU16(b + 2));
    node->name = GetU32(b + 4);
    node->left = GetU32(b + 8);
    node->right = GetU32(b + 12);
    return true;
}

bool NameIndexReadName(C_NameIndex* ix, int64_t node, std::string* name)
{
    NameIndexNode n;
    if (!NameIndexReadNode(ix, node, &n)) return false;
    name->clear();
    // Record 0 ends a chain, so the head reads as an empty name and not as the "." stored there.
    // No usable key equals it. The count stops a chain that loops.
    int64_t record = n.name & ~kInUse;
    uint8_t b[kRecordBytes];
    for (int count = 0; record > 0; ++count) {
        if (count >= kMaxRecords || !ReadAt(ix, ix->nameChannel, record, kRecordBytes, b)) return false;
        const char* piece = reinterpret_cast<const char*>(b + 4);
        name->append(piece, strnlen(piece, kPieceBytes));
        record = GetU32(b) & ~kInUse;
    }
    return true;
}

C_NameIndex* NameIndexCreate(IioFile* iio, int32_t nodeWeight, int32_t nameWeight)
{
    auto ix = std::make_unique<C_NameIndex>();
    ix->iio = iio;
    ix->nodeChannel = IioAddChannel(iio, nodeWeight == 0 ? 1 : nodeWeight);
    ix->nameChannel = IioAddChannel(iio, nameWeight == 0 ? 2 : nameWeight);
    if (ix->nodeChannel < 0 || ix->nameChannel < 0) return nullptr;
    uint8_t record[kRecordBytes] = {};
    PutU32(record, kInUse);
    record[4] = '.';
    NameIndexNode head;
    // Below every real bit, so the first step from the head can always go down.
    head.bit = -1;
    head.name = kInUse;
    if (!WriteAt(ix.get(), ix->nameChannel, 0, kRecordBytes, record) || !WriteNode(ix.get(), 0, head))
        return nullptr;
    return ix.release();
}

C_NameIndex* NameIndexOpen(IioFile* iio, int nodeChannel, int nameChannel)
{
    if (!iio || nodeChannel < 0 || nameChannel < 0 || nodeChannel >= static_cast<int>(iio->channels.size()) ||
        nameChannel >= static_cast<int>(iio->channels.size()))
        return nullptr;
    auto ix = std::make_unique<C_NameIndex>();
    ix->iio = iio;
    ix->nodeChannel = nodeChannel;
    ix->nameChannel = nameChannel;
    ix->freeNode = FindFree(ix.get(), nodeChannel, kNodeBytes, 1);
    ix->freeName = FindFree(ix.get(), nameChannel, kRecordBytes, 1);
    return ix.release();
}

int64_t NameIndexFind(C_NameIndex* ix, std::string_view key)
{
    key = Clean(key);
    if (!ix || !Usable(key)) return -1;
    const int64_t x = Descend(ix, key, INT32_MAX, nullptr);
    std::string stored;
    // The walk also ends somewhere for absent keys; only this comparison tells them apart.
    return NameIndexReadName(ix, x, &stored) && stored == key ? x : -1;
}

int64_t NameIndexInsert(C_NameIndex* ix, std::string_view key)
{
    key = Clean(key);
    if (!ix || !Usable(key) || ix->freeNode < 1 || ix->freeName < 1) return -1;
    const int64_t found = Descend(ix, key, INT32_MAX, nullptr);
    std::string stored;
    if (!NameIndexReadName(ix, found, &stored) || stored == key) return -1;

    // First differing bit: the lowest differing bit of the first byte where the names part.
    size_t i = 0;
    while (i < key.size() && i < stored.size() && key[i] == stored[i]) ++i;
    const uint8_t a = i < key.size() ? static_cast<uint8_t>(key[i]) : 0;
    const uint8_t b = i < stored.size() ? static_cast<uint8_t>(stored[i]) : 0;
    // "AB" against "A" parts at byte 1: 0x42 ^ 0 has its lowest set bit at 1, so d = 8 + 1 = 9.
    // The two bytes cannot be equal here, since the names differ and neither contains a NUL.
    const int32_t d = static_cast<int32_t>(8 * i) + __builtin_ctz(static_cast<unsigned>(a ^ b));

    int64_t p = 0;
    // Stops above the first node testing bit d or a later one, keeping bits growing along the
    // path.
    const int64_t x = Descend(ix, key, d, &p);

    // The name's records: the first at freeName, each next the first free one after it.
    const int records = static_cast<int>(key.size() / kPieceBytes) + 1;
    int64_t index[kMaxRecords];
    index[0] = ix->freeName;
    // All slots are found before anything is written, so running out leaves the index as it was.
    for (int r = 1; r < records; ++r) {
        index[r] = FindFree(ix, ix->nameChannel, kRecordBytes, index[r - 1] + 1);
        if (index[r] < 0 || index[r] > static_cast<int64_t>(~kInUse)) return -1;
    }
    const int64_t node = ix->freeNode;
    if (index[0] > static_cast<int64_t>(~kInUse) || node > static_cast<int64_t>(~kInUse)) return -1;
    NameIndexNode pn = Node(ix, p);
    for (int r = 0; r < records; ++r) {
        uint8_t rec[kRecordBytes] = {};
        PutU32(rec, static_cast<uint32_t>(r + 1 < records ? index[r + 1] : 0) | kInUse);
        const size_t from = static_cast<size_t>(r) * kPieceBytes;
        std::memcpy(rec + 4, key.data() + from, std::min<size_t>(kPieceBytes, key.size() - from));
        if (!WriteAt(ix, ix->nameChannel, index[r], kRecordBytes, rec)) return -1;
    }
    ix->freeName = FindFree(ix, ix->nameChannel, kRecordBytes, index[records - 1] + 1);

    NameIndexNode n;
    // Fits: a 4095-byte name ends at bit 8 * 4094 + 7 = 32759.
    n.bit = static_cast<int16_t>(d);
    n.name = static_cast<uint32_t>(index[0]) | kInUse;
    // On the key's own side the node points to itself, which ends a walk there; the other side
    // keeps the old subtree. With only "A" stored as node 1, adding "C" gives d = 1 and node 2
    // with left 1, right 2.
    if (KeyBit(key, d)) {
        n.left = static_cast<uint32_t>(x);
        n.right = static_cast<uint32_t>(node);
    } else {
        n.left = static_cast<uint32_t>(node);
        n.right = static_cast<uint32_t>(x);
    }
    if (!WriteNode(ix, node, n)) return -1;
    ix->freeNode = FindFree(ix, ix->nodeChannel, kNodeBytes, node + 1);
    // If a link already led to this free slot, parent and new node are one record, and the copy
    // read earlier would undo the write above.
    if (p == node) pn = n;
    if (pn.bit < 0 || KeyBit(key, pn.bit))
        pn.right = static_cast<uint32_t>(node);
    else
        pn.left = static_cast<uint32_t>(node);
    // Linked last: if an earlier write fails, walks still follow the old links.
    if (!WriteNode(ix, p, pn)) return -1;
    return node;
}

uint16_t NameIndexGetInode(C_NameIndex* ix, int64_t node)
{
    NameIndexNode n;
    // Also 0 for a node just inserted, until NameIndexSetInode is called.
    return NameIndexReadNode(ix, node, &n) ? n.inode : 0;
}

bool NameIndexSetInode(C_NameIndex* ix, int64_t node, uint16_t inode)
{
    NameIndexNode n;
    if (!NameIndexReadNode(ix, node, &n)) return false;
    n.inode = inode;
    return WriteNode(ix, node, n);
}

void NameIndexFree(C_NameIndex* ix)
{
    delete ix;
}
