#pragma once
// One whole frame on the open render device: clears to `background`, runs `draw` in one sprite
// pass, presents and reads the presented frame back.
#include "platform/Render.h"

#include <gtest/gtest.h>

#include <functional>

// Runs `draw` in one sprite pass of a frame and presents it, with no clear first.
inline void PresentPass(const std::function<void()>& draw)
{
    EXPECT_TRUE(plat::BeginScene());
    EXPECT_TRUE(plat::SpriteBegin());
    draw();
    EXPECT_TRUE(plat::SpriteEnd());
    EXPECT_TRUE(plat::EndScene());
    EXPECT_TRUE(plat::Present());
}

inline plat::Image DrawFrame(plat::Argb background, const std::function<void()>& draw)
{
    EXPECT_TRUE(plat::ClearRect({0, 0, 800, 600}, background));
    PresentPass(draw);
    plat::Image image;
    EXPECT_TRUE(plat::ReadFrame(image));
    return image;
}
