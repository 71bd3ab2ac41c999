/*
 * Holds a map cell's sprites beside the template keys they were made from, and draws them relative
 * to the view's corner.
 */
#include "board/RhombusBlock.h"

#include "Ui/UiBackend.h"

// Defaulted here because destroying the sprite pointers needs the complete sprite type, which the
// header only declares.
C_RhombusBlock::C_RhombusBlock() = default;
C_RhombusBlock::~C_RhombusBlock() = default;
C_RhombusBlock::C_RhombusBlock(C_RhombusBlock&&) noexcept = default;
C_RhombusBlock& C_RhombusBlock::operator=(C_RhombusBlock&&) noexcept = default;

bool C_RhombusBlock::SetLayer(int i, const std::string& key)
{
    if (i < 0 || i >= kLayers || key.empty()) return true;
    const auto at = static_cast<size_t>(i);
    // Sprite and key are emptied before the lookup, so an unknown key never leaves the old picture
    // behind.
    layers[at].reset();
    keys[at].clear();
    C_UiBackend& ui = C_UiBackend::Get();
    if (!ui.HasTemplate(key)) return false;
    layers[at] = ui.MakeTemplateSprite(key);
    keys[at] = key;
    return true;
}

const std::string& C_RhombusBlock::GetKey(int i) const
{
    static const std::string none;
    return (i >= 0 && i < kLayers) ? keys[static_cast<size_t>(i)] : none;
}

bool C_RhombusBlock::HasLayer(int i) const
{
    return i >= 0 && i < kLayers && layers[static_cast<size_t>(i)] != nullptr;
}

// The index is not checked; callers pass 0 to 2. An empty layer draws nothing.
void C_RhombusBlock::DrawLayer(int i, const board::MapPoint& view)
{
    C_UiTemplateSprite* sprite = layers[static_cast<size_t>(i)].get();
    if (!sprite) return;
    const C_Vector2 at = GetPosition();
    sprite->Draw(at.x - view.x, at.y - view.y);
}

void C_RhombusBlock::DrawLowerLayers(const board::MapPoint& view)
{
    DrawLayer(0, view);
    DrawLayer(1, view);
}

void C_RhombusBlock::DrawUpperLayer(const board::MapPoint& view)
{
    DrawLayer(2, view);
}
