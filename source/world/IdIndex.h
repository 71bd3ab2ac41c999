#pragma once
// A lookup by id for records loaded in bulk: one array sorted by id instead of a node per record,
// so that loading thousands of records costs no allocation each. The first record added under an
// id is the one found. Sorted lazily: adding in id order (as the data files are written) never
// sorts at all.
#include <algorithm>
#include <cstddef>
#include <vector>

template <class Id, class Value> class C_IdIndex
{
public:
    void Clear()
    {
        entries.clear();
        sorted = true;
    }
    size_t Size() const { return entries.size(); }

    void Add(Id id, Value value)
    {
        if (!entries.empty() && id < entries.back().id) sorted = false;
        entries.push_back({id, value});
    }

    // The value of the first record added with `id`, or null.
    const Value* Find(Id id) const
    {
        if (!sorted) {
            // Stable, so that among equal ids the first added stays first.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; });
            sorted = true;
        }
        const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                         [](const Entry& e, Id key) { return e.id < key; });
        return it != entries.end() && it->id == id ? &it->value : nullptr;
    }

private:
    struct Entry
    {
        Id id;
        Value value;
    };
    mutable std::vector<Entry> entries;
    mutable bool sorted = true;
};
