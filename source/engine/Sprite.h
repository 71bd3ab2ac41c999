#pragma once
// A picture on screen: a grid of equal animation frames cut from one texture, drawn through the
// shared sprite batch with a position, a rotation, a scale and an ARGB colour. The grid comes
// from the picture's name: the numbers after its first, second and third "-" are the frame
// count, the columns and the rows ("loadinganimation-12-2-6.tga").
#include "engine/Texture.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>

class C_Sprite
{
public:
    // Loads the picture through its own C_Texture (colour key as passed; 0 records the default
    // key) and applies the frame grid of the name. Throws Error as C_Texture and
    // SetAnimationParameters do.
    C_Sprite(const std::string& fileName, uint32_t colorKey);
    ~C_Sprite();
    C_Sprite(const C_Sprite&) = delete;
    C_Sprite& operator=(const C_Sprite&) = delete;

    // The key recorded by sprites made with key 0; C_Game sets opaque magenta at start.
    static void SetDefaultColorKey(uint32_t key);

    // A value of 0 or less changes nothing; rows * columns < total throws.
    void SetAnimationParameters(int total, int columns, int rows);
    // A frame outside 0 to total - 1 selects frame 0.
    void SetFrame(int n);
    void NextFrame();

    // Draws the current frame: scaled by `scale` about its top-left corner, rotated by `rotation`
    // radians about `rotationCentre` (a point of the scaled frame), its top-left corner moved to
    // `position`, modulated by `colour`. Only inside the view's sprite pass.
    void Render(const C_Vector2* position, const C_Vector2* rotationCentre, const double* rotation,
                const C_Vector2* scale, uint32_t colour);

    int GetFrame() const { return currentFrame; }
    int GetTotalFrames() const { return totalFrames; }
    int GetColumns() const { return columns; }
    int GetRows() const { return rows; }
    int GetFrameWidth() const { return frameWidth; }
    int GetFrameHeight() const { return frameHeight; }
    uint32_t GetColorKey() const { return colorKey; }
    plat::IntRect GetSourceRect() const { return {srcLeft, srcTop, srcRight, srcBottom}; }
    C_Texture* GetTexture() const { return p_Texture.get(); }

    // The frame grid a name gives: total, columns, rows (1, 1, 1 with fewer than three dashes).
    struct Grid
    {
        int total = 1;
        int columns = 1;
        int rows = 1;
    };
    static Grid GridFromName(const std::string& fileName);

private:
    void UpdateSourceRect();

    std::unique_ptr<C_Texture> p_Texture;
    int frameWidth = 0;
    int frameHeight = 0;
    int rows = 1;
    int columns = 1;
    int totalFrames = 1;
    int currentFrame = 0;
    uint32_t colorKey = 0;
    int srcLeft = 0;
    int srcTop = 0;
    int srcRight = 0;
    int srcBottom = 0;
};
