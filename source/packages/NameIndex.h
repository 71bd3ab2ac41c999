#pragma once
// The name index of the record database: a PATRICIA trie over two channels of the channel file,
// one of 16-byte nodes and one of 64-byte name records. Names map to inode numbers; nothing is
// ever removed. Node 0 is the head; its right child is the root.

#include "packages/IioFile.h"

#include <cstdint>
#include <string>
#include <string_view>

// Longest name the index stores.
constexpr size_t kNameIndexMaxName = 4095;

struct C_NameIndex
{
    IioFile* iio = nullptr;
    int nodeChannel = -1;
    int nameChannel = -1;
    int64_t freeNode = 1;
    int64_t freeName = 1;
};

struct NameIndexNode
{
    uint16_t inode = 0;
    int16_t bit = 0;
    uint32_t name = 0;
    uint32_t left = 0;
    uint32_t right = 0;
};

// Adds the node and name channels (weights 1 and 2 when 0 is given) and writes the head.
C_NameIndex* NameIndexCreate(IioFile* iio, int32_t nodeWeight, int32_t nameWeight);
// Takes existing channels; null when they do not exist.
C_NameIndex* NameIndexOpen(IioFile* iio, int nodeChannel, int nameChannel);
// The node of KEY, or -1 (also for an empty key or one longer than kNameIndexMaxName).
int64_t NameIndexFind(C_NameIndex* index, std::string_view key);
// Adds KEY; the new node, or -1 when the key is empty, too long, present, or the index is damaged.
int64_t NameIndexInsert(C_NameIndex* index, std::string_view key);
// The node's inode (0 when the node cannot be read).
uint16_t NameIndexGetInode(C_NameIndex* index, int64_t node);
bool NameIndexSetInode(C_NameIndex* index, int64_t node, uint16_t inode);
void NameIndexFree(C_NameIndex* index);

// Reads node I; false when it lies outside what a channel can hold.
bool NameIndexReadNode(C_NameIndex* index, int64_t i, NameIndexNode* node);
// The stored name of node I; false when its records cannot be read or form no valid name.
bool NameIndexReadName(C_NameIndex* index, int64_t node, std::string* name);
