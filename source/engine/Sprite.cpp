/*
 * Cuts a texture into equal cells and draws one cell at a time through a 2D transform. The
 * constructor starts with the whole picture as one frame, then applies the grid read from the
 * name. Changes of grid or frame index end in UpdateSourceRect, which keeps the rectangle used by
 * Render in step with them.
 */
#include "engine/Sprite.h"

#include "engine/Error.h"
#include "engine/Transform2D.h"

#include <cctype>

namespace {
uint32_t g_defaultColorKey = 0;

// The decimal digits at `pos`, up to the first other character; 0 when none. Capped, so that a
// long run of digits cannot overflow.
int NumberAt(const std::string& s, size_t pos)
{
    // Needs the wider type: one more digit on a value just below the cap can pass the range of
    // int. "12345678901" stops growing at 1234567890 and returns 1000000000.
    long long v = 0;
    for (; pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])); ++pos)
        if (v < 1000000000) v = v * 10 + (s[pos] - '0');
    return v > 1000000000 ? 1000000000 : static_cast<int>(v);
}
} // namespace

C_Sprite::Grid C_Sprite::GridFromName(const std::string& name)
{
    size_t dash[3];
    size_t found = 0;
    for (size_t i = 0; i < name.size() && found < 3; ++i)
        if (name[i] == '-') dash[found++] = i;
    if (found < 3) return {};
    // The first three dashes count, wherever they stand: "a-b-8-4-2.tga" gives 0, 8, 4, and the
    // total of 0 makes SetAnimationParameters leave the single frame in place.
    return {NumberAt(name, dash[0] + 1), NumberAt(name, dash[1] + 1), NumberAt(name, dash[2] + 1)};
}

C_Sprite::C_Sprite(const std::string& fileName, uint32_t key)
    : p_Texture(std::make_unique<C_Texture>(fileName, 0, key)), colorKey(key != 0 ? key : g_defaultColorKey)
{
    frameWidth = p_Texture->GetWidth();
    frameHeight = p_Texture->GetHeight();
    UpdateSourceRect();
    const Grid grid = GridFromName(fileName);
    SetAnimationParameters(grid.total, grid.columns, grid.rows);
}

C_Sprite::~C_Sprite() = default;

void C_Sprite::SetDefaultColorKey(uint32_t key)
{
    g_defaultColorKey = key;
}

void C_Sprite::SetAnimationParameters(int total, int cols, int rowCount)
{
    if (total <= 0 || cols <= 0 || rowCount <= 0) return;
    // Multiplied as long long because each number from a name may be as large as 1000000000.
    // Tested before a field changes, so a throw leaves the old grid whole.
    if (static_cast<long long>(rowCount) * cols < total)
        throw Error("SetAnimationParameters(): rows * columns < total animations", __FILE__, __LINE__);
    totalFrames = total;
    columns = cols;
    rows = rowCount;
    // Whole pixels only: a width of 100 in 3 columns gives frames of 33, and the last pixel column
    // is not shown.
    frameWidth = p_Texture->GetWidth() / columns;
    frameHeight = p_Texture->GetHeight() / rows;
    currentFrame = 0;
    UpdateSourceRect();
}

void C_Sprite::SetFrame(int n)
{
    currentFrame = (n < 0 || n >= totalFrames) ? 0 : n;
    UpdateSourceRect();
}

void C_Sprite::NextFrame()
{
    // totalFrames starts at 1 and only positive totals replace it, so the modulus is never zero.
    currentFrame = (currentFrame + 1) % totalFrames;
    UpdateSourceRect();
}

void C_Sprite::UpdateSourceRect()
{
    // Frames run left to right, then down: frame 5 in 2 columns is row 2, column 1, so frames of
    // 40 by 30 give the rectangle 40, 60, 80, 90.
    const int row = currentFrame / columns;
    const int column = currentFrame % columns;
    srcLeft = column * frameWidth;
    srcTop = row * frameHeight;
    srcRight = srcLeft + frameWidth;
    srcBottom = srcTop + frameHeight;
}

void C_Sprite::Render(const C_Vector2* position, const C_Vector2* rotationCentre, const double* rotation,
                      const C_Vector2* scale, uint32_t colour)
{
    if (!p_Texture)
        throw Error("C_Sprite::Render(): trying to render sprite, but p_Texture is NULL", __FILE__, __LINE__,
                    0);
    auto v = [](const C_Vector2* p, plat::Vec2 none) {
        return p ? plat::Vec2{static_cast<float>(p->x), static_cast<float>(p->y)} : none;
    };
    const plat::Transform2D m =
        Transformation2D({0, 0}, v(scale, {1, 1}), v(rotationCentre, {0, 0}),
                         rotation ? static_cast<float>(*rotation) : 0.0f, v(position, {0, 0}));
    plat::SpriteSetTransform(m);
    const bool drawn = plat::SpriteDraw(p_Texture->GetTexture(), GetSourceRect(), colour);
    // Reset before the result is tested, so that a throw does not leave this sprite's transform on
    // the shared batch.
    plat::SpriteSetTransform(plat::Transform2D::Identity());
    if (!drawn)
        throw Error("C_Sprite::Render(): Failed to draw sprite " + p_Texture->GetFileName(), __FILE__,
                    __LINE__, static_cast<int32_t>(0x8876086Cu));
}
