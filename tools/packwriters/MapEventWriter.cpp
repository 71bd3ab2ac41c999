/*
 * Turns place definitions into key lines and stores them as entries of a simple pack.
 * WriteMapEventPack builds all the texts first and writes only at the end, so a definition that is
 * too long stops it before the file is touched.
 */
#include "packwriters/MapEventWriter.h"

#include "packwriters/SimplePackWriter.h"

namespace qvtools {

namespace {

std::string Numbers(const std::vector<int>& values)
{
    std::string out;
    for (int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

} // namespace

std::string MapEventText(const MapEventDef& def)
{
    std::string text = "[spot] " + std::to_string(def.spot) + "\r\n";
    // Only the spot line is unconditional; a 0 or an empty list leaves its line out.
    if (def.music != 0) text += "[music] " + std::to_string(def.music) + "\r\n";
    if (!def.cards.empty()) text += "[card] " + Numbers(def.cards) + "\r\n";
    if (!def.store.empty()) text += "[store] " + Numbers(def.store) + "\r\n";
    for (int k = 0; k < 13; ++k) {
        if (def.lists[k].empty()) continue;
        text += "[event" + std::to_string(k) + "]";
        // List 2 with event 5 raised at the start and a plain event 7 gives "[event2] 5:1 7".
        for (const MapEventWord& w : def.lists[k])
            text += " " + std::to_string(w.event) + (w.atStart ? ":1" : "");
        text += "\r\n";
    }
    return text;
}

std::string WriteMapEventPack(const std::string& path,
                              const std::vector<std::pair<std::string, MapEventDef>>& events)
{
    std::vector<PackEntry> entries;
    for (const auto& [code, def] : events) {
        const std::string text = MapEventText(def);
        if (text.size() > 4095) return "definition of " + code + " longer than 4095 bytes";
        entries.push_back({code, text});
    }
    return WriteSimplePack(path, entries) ? std::string() : "cannot write " + path;
}

} // namespace qvtools
