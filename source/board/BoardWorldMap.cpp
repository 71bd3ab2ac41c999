// The board's grid: cell queries and the one-time read of the map files.
#include "board/BoardServices.h"
#include "board/BoardWorld.h"
#include "board/MapFiles.h"

#include "world/GameWorld.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Keys of a map file that no template has, each with the layers it left empty, in the order they
// were met; each is named once, the first few by name.
class C_MissingKeys
{
public:
    explicit C_MissingKeys(const char* file) : file(file) {}

    void Count(const std::string& key)
    {
        const auto [at, added] = index.try_emplace(key, keys.size());
        if (added) keys.emplace_back(key, 0);
        ++keys[at->second].second;
    }

    void Note(board::Notes& notes) const
    {
        size_t moreLayers = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            const auto& [key, layers] = keys[i];
            if (i < kNamed)
                notes.push_back(file + ": key \"" + key + "\" names no template; " + Layers(layers) +
                                " left empty");
            else
                moreLayers += layers;
        }
        if (keys.size() > kNamed)
            notes.push_back(file + ": " + std::to_string(keys.size() - kNamed) +
                            " more keys name no template; " + Layers(moreLayers) + " left empty");
    }

private:
    static constexpr size_t kNamed = 8;
    static std::string Layers(size_t n) { return std::to_string(n) + (n == 1 ? " layer" : " layers"); }

    std::string file;
    std::vector<std::pair<std::string, size_t>> keys;
    std::unordered_map<std::string, size_t> index;
};

} // namespace

int C_BoardWorld::NeighbourCell(int row, int column, int direction) const
{
    return board::NeighbourCell(row, column, direction);
}

int C_BoardWorld::NeighbourIndex(int cell, int direction) const
{
    return board::NeighbourIndex(cell, direction);
}

const C_RhombusBlock* C_BoardWorld::GetCell(int cell) const
{
    return board::IsCellIndex(cell) ? &cells[static_cast<size_t>(cell)] : nullptr;
}

bool C_BoardWorld::IsCellWalkable(int cell) const
{
    const C_RhombusBlock* c = GetCell(cell);
    return c && c->walkable != 0;
}

int C_BoardWorld::GetCellType(int cell) const
{
    const C_RhombusBlock* c = GetCell(cell);
    return c ? c->type : 0;
}

int C_BoardWorld::GetCellValue(int cell) const
{
    const C_RhombusBlock* c = GetCell(cell);
    return c ? c->value : 0;
}

board::MapPoint C_BoardWorld::GetCellPosition(int cell) const
{
    if (!board::IsCellIndex(cell)) return {};
    return board::CellPosition(cell / board::kColumns, cell % board::kColumns);
}

void C_BoardWorld::PixelToCell(double x, double y, double& row, double& column)
{
    board::PixelToCell(x, y, row, column);
}

void C_BoardWorld::LoadMap()
{
    if (mapLoaded) return;
    mapLoaded = 1;
    C_BoardServices& services = C_BoardServices::Get();
    // 1. the loading frame
    services.ShowLoading();
    const std::string base = (p_World ? p_World->folder : std::string(".")) + "/" + mapFolder;
    board::Notes notes;
    // 2. the key list
    spriteKeys = board::ReadSpriteKeyFile(base + board::kSpriteKeyFile, notes);
    // 3. the cells: walkable, type, value and layers 0, 1, 2 and 4 (layer 3 comes with the events).
    // Without the file the cells keep their defaults: its zeros would put key 0 on every layer.
    std::vector<board::MapCellRecord> records;
    const bool haveCells = board::ReadMapCellFile(base + board::kMapInfoFile, records, notes);
    size_t badKeys = 0;
    C_MissingKeys missingKeys(board::kSpriteKeyFile);
    for (int i = 0; haveCells && i < board::kCells; ++i) {
        const board::MapCellRecord& r = records[static_cast<size_t>(i)];
        C_RhombusBlock& c = cells[static_cast<size_t>(i)];
        c.walkable = r.walkable == 1 ? 1 : 0;
        c.type = r.type;
        c.value = r.value;
        for (int layer : {0, 1, 2, 4}) {
            const int32_t k = r.keys[layer];
            // A number outside the key list leaves the layer empty.
            if (k < 0 || static_cast<size_t>(k) >= spriteKeys.size()) {
                ++badKeys;
                continue;
            }
            const std::string& key = spriteKeys[static_cast<size_t>(k)];
            if (!c.SetLayer(layer, key)) missingKeys.Count(key);
        }
    }
    missingKeys.Note(notes);
    if (badKeys > 0)
        notes.push_back(std::string(board::kMapInfoFile) + ": " + std::to_string(badKeys) +
                        " layers name a key beyond the " + std::to_string(spriteKeys.size()) +
                        " of the key list; left empty");
    // 4. the event cells: the sign on layer 3 and the event number as the cell's value
    C_MissingKeys missingSigns(board::kEventsFile);
    for (const board::MapEventRecord& e : board::ReadMapEventFile(base + board::kEventsFile, notes)) {
        C_RhombusBlock& c = cells[static_cast<size_t>(e.cell)];
        if (!e.code.empty()) {
            const std::string key = "MAP_4_" + e.code.substr(0, 4) + ".txt";
            if (!c.SetLayer(3, key)) missingSigns.Count(key);
        }
        c.value = board::EventCodeNumber(e.code);
    }
    missingSigns.Note(notes);
    // 5. the stop cells a pawn may be sent to: types 1, 2, 3 and 5, in index order; the route
    // search's copy of the cells
    stopCells.clear();
    for (int i = 0; i < board::kCells; ++i) {
        const C_RhombusBlock& c = cells[static_cast<size_t>(i)];
        pathGrid[static_cast<size_t>(i)] = {c.walkable, c.type, c.value};
        const int t = c.type;
        if (t == 1 || t == 2 || t == 3 || t == 5)
            stopCells.push_back({i / board::kColumns, i % board::kColumns});
    }
    for (const std::string& line : notes) Note(line);
    // 6. the end of the loading frame
    services.HideLoading();
}
