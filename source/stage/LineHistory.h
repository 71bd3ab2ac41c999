#pragma once
// The lines the stage has shown in this run, for the reader to read back: the speaker and the
// line, and the row taken of each choice, the newest last, the oldest forgotten beyond kCapacity.
// Nothing of it is saved.
#include <cstddef>
#include <deque>
#include <string>

class C_LineHistory
{
public:
    static constexpr size_t kCapacity = 200;

    struct Entry
    {
        std::string speaker; // CP950, empty for none
        std::string text;    // CP950, the line as the script gave it
        bool choice = false; // a row taken in a choice
    };

    // The history of the run.
    static C_LineHistory& OfRun();

    void AddLine(const std::string& speaker, const std::string& text);
    // Row `chosen` (1-based) of `options`, the rows parted by "~l;" as a choice shows them; nothing when
    // there is no such row.
    void AddChoice(const std::string& options, int chosen);
    void Clear() { entries.clear(); }

    size_t Size() const { return entries.size(); }
    // Entry `i`, 0 the oldest kept.
    const Entry& At(size_t i) const { return entries[i]; }

private:
    void Add(Entry entry);

    std::deque<Entry> entries;
};
