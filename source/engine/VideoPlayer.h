#pragma once
// Plays one video full screen: a frame per update into a 512 x 512 texture, paced to the video's
// frame rate by waiting inside the frame, skippable with Escape when opened so, and drawn scaled to
// the screen width (512 x 1.5625 = 800; the top 384 rows fill the 600 screen rows).
//
// Each owner creates a player, opens one file, calls Update in its update and Draw in its draw until
// Update reports the end (-1), then deletes the player. A file that cannot be opened ends at once.
#include "platform/Render.h"

#include <memory>

namespace plat {
class VideoDecoder;
}

class C_VideoPlayer
{
public:
    static constexpr int kTextureSize = 512;
    static constexpr float kScale = 1.5625f;

    C_VideoPlayer();
    ~C_VideoPlayer();
    C_VideoPlayer(const C_VideoPlayer&) = delete;
    C_VideoPlayer& operator=(const C_VideoPlayer&) = delete;

    // `fileName` relative to the working folder ("anm/opening.bik"). false when it cannot be opened.
    bool Open(const char* fileName, bool skippable);
    // 0 while the video goes on, -1 once it has ended or was skipped (and from then on).
    int Update();
    void Draw();

    const plat::Texture& GetTexture() const { return texture; }

private:
    std::unique_ptr<plat::VideoDecoder> p_Video;
    plat::Texture texture;
    bool skippable = false;
    int32_t state = 0;
};
