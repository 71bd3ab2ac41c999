#pragma once
// The text table of resource.dat. The file's bytes are kept as they are, texts still scrambled,
// and each text is found by its id (the first text of an id counts when the file repeats one)
// and unscrambled when it is asked for: loading its thousands of texts copies none of them.
#include "world/IdIndex.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class C_TextTable
{
public:
    void Clear();
    // Keeps a copy of a text file's `size` bytes, to which the texts added next refer.
    void Keep(const uint8_t* data, size_t size);
    // The scrambled text of `length` bytes at `offset` of the bytes kept last is the text `id`.
    void Add(uint32_t id, size_t offset, size_t length);
    size_t Size() const { return index.Size(); }
    // The text of `id`, unscrambled; empty when there is none.
    std::string Find(uint32_t id) const;

private:
    struct Span
    {
        const uint8_t* bytes;
        size_t length;
    };
    std::vector<std::vector<uint8_t>> files;
    C_IdIndex<uint32_t, Span> index;
};
