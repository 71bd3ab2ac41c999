/*
 * Keeps the latest kCapacity stage entries in a queue: spoken lines and choices both go through
 * Add, which drops the oldest once a push passes the limit.
 */
#include "stage/LineHistory.h"

#include <string_view>
#include <utility>

C_LineHistory& C_LineHistory::OfRun()
{
    static C_LineHistory history;
    return history;
}

void C_LineHistory::Add(Entry entry)
{
    entries.push_back(std::move(entry));
    while (entries.size() > kCapacity) entries.pop_front();
}

void C_LineHistory::AddLine(const std::string& speaker, const std::string& text)
{
    Add({speaker, text, false});
}

void C_LineHistory::AddChoice(const std::string& options, int chosen)
{
    if (chosen < 1) return;
    static constexpr std::string_view kRowBreak = "~l;";
    size_t start = 0;
    // The <= lets an empty last row count: in "a~l;" row 2 starts at 4, the string's size, and is
    // kept as empty text.
    for (int row = 1; start <= options.size(); ++row) {
        size_t end = options.find(kRowBreak, start);
        if (end == std::string::npos) end = options.size();
        if (row == chosen) {
            Add({{}, options.substr(start, end - start), true});
            return;
        }
        start = end + kRowBreak.size();
    }
}
