#pragma once
// One diamond cell of the town map: up to five template-sprite layers (0 and 1 the ground, 2 the
// upper layer drawn with the pawns, 3 the event sign, 4 a further layer; the board draws 0-2), a
// walkable flag, a type (0-5; non-zero cells are stops) and a value (the event code of an event
// cell). Its position is the top-left corner of its 100 x 50 box in map pixels.
#include "engine/GameObject2D.h"

#include "board/BoardGeometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class C_UiTemplateSprite;

class C_RhombusBlock : public C_GameObject2D
{
public:
    static constexpr int kLayers = 5;

    C_RhombusBlock();
    ~C_RhombusBlock() override;
    // A cell owns its sprites: it moves, it is never copied (a copy would share them).
    C_RhombusBlock(C_RhombusBlock&&) noexcept;
    C_RhombusBlock& operator=(C_RhombusBlock&&) noexcept;
    C_RhombusBlock(const C_RhombusBlock&) = delete;
    C_RhombusBlock& operator=(const C_RhombusBlock&) = delete;

    // Layer i (below 5) becomes a new sprite of the template `key`; an empty key or i >= 5
    // changes nothing. A key that no template has (map files name them) empties the layer and
    // answers false.
    bool SetLayer(int i, const std::string& key);
    const std::string& GetKey(int i) const;
    bool HasLayer(int i) const;

    // Layers 0 and 1, or layer 2, at the cell's position less the view's top-left corner.
    void DrawLowerLayers(const board::MapPoint& view);
    void DrawUpperLayer(const board::MapPoint& view);

    uint8_t walkable = 0;
    int32_t type = 0;
    int32_t value = 0;

private:
    void DrawLayer(int i, const board::MapPoint& view);

    std::array<std::unique_ptr<C_UiTemplateSprite>, kLayers> layers;
    std::array<std::string, kLayers> keys;
};
