/*
 * Finds texts through pointers into kept file copies, so Keep must come before the Adds that refer
 * to it.
 */
#include "world/TextTable.h"

#include "engine/Utility.h"

void C_TextTable::Clear()
{
    files.clear();
    index.Clear();
}

void C_TextTable::Keep(const uint8_t* data, size_t size)
{
    // When `files` grows, the inner buffers stay put, so earlier spans remain valid.
    files.emplace_back(data, data + size);
}

void C_TextTable::Add(uint32_t id, size_t offset, size_t length)
{
    index.Add(id, {files.back().data() + offset, length});
}

std::string C_TextTable::Find(uint32_t id) const
{
    const Span* span = index.Find(id);
    if (!span) return {};
    std::string text(span->length, '\0');
    ScrambleText(text.data(), reinterpret_cast<const char*>(span->bytes), span->length);
    return text;
}
