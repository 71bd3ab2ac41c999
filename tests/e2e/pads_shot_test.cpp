// The screenshot of the title played with a controller (checks/qvplay_pads.cmake): the left stick
// brought the pointer over New game, which is lit, and only it.
#include "ShotProbe.h"

#include <gtest/gtest.h>

namespace {

TEST(ControllerShot, TheSticksPointerLightsNewGame)
{
    shot::Check("title-newgame", {{"MNU_0_0.txt", 0, 0, 0, "the title"},
                                  {"MNU_0_1.txt", 0, 0, 0, "New game lit under the pointer"},
                                  {"MNU_0_2.txt", 0, 0, -1, "Load unlit"}});
}

} // namespace
