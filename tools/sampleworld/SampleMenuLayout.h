#pragma once
// Where the sample world puts the controls of the title, the gallery, the new-game pages and the
// stage's shop: the regions of their hit maps (chkhit.dat), which the pictures and the tests
// follow as well.
#include "packwriters/SimplePackWriter.h"

#include <string>
#include <utility>
#include <vector>

namespace sample {

struct MenuRect
{
    int region;
    int x, y, w, h; // in the map's own coordinates
};

struct MenuMap
{
    std::string name; // as the screens name it ("images/menu00/Testhit.pcx")
    int width, height;
    std::vector<MenuRect> rects;
};

// Every menu hit map: the title, the gallery, the setup pages and the in-game screens.
const std::vector<MenuMap>& MenuMaps();
// The rectangle of `region` in map `name` (a region of width 0 when there is none).
MenuRect FindRegion(const std::string& name, int region);
// The centre of that rectangle, in the map's own coordinates.
std::pair<int, int> RegionCentre(const std::string& name, int region);
// The chkhit.dat entries of these maps (names with "\").
std::vector<PackEntry> MenuHitMapEntries();

// Fixed places shared by several pages.
inline constexpr MenuRect kOkButton{0, 600, 480, 140, 60}; // MNU_11_2 on pages 11 to 14
inline constexpr int kFaceViewX = 248, kFaceViewY = 130;   // the face view's panel and map
inline constexpr int kFacePartY[5] = {33, 100, 160, 221, 285};
inline constexpr int kPopUpX = 126, kPopUpY = 341; // the colour pop-up of member 0
// The bonus page's arrows, 28 x 28, are drawn at (303, 128 + 46i) and (637, 128 + 46i) beside the
// rows of y 139 + 47i (the digits of the points given at x 283, 20 wide; the bar from x 356): their
// pictures and regions stand this far from there, the take-back arrow clear of the digits.
inline constexpr int kTakeBackShiftX = 12, kBonusArrowShiftY = 11;
inline const std::string kShopMap = "images/menu04/hittest.pcx";
inline constexpr int kShopMapX = 20, kShopMapY = 140; // where the shop reads its map from

// The page buttons and the page mark of the shop, which the system menu's save and load pages
// share (MNU_4_3, MNU_4_4, MNU_4_2). The shop draws them at (-100, 0) and reads its map at
// (x - 20, y - 140); the system menu draws them at (0, 0) and reads its map at (x - 120, y - 140):
// so in both maps a button stands 120 left of and 140 above where its sheet puts it.
inline constexpr int kPageButtonsMapX = 120, kPageButtonsMapY = 140;
inline constexpr MenuRect kPreviousPage{0, 140, 325, 60, 30}; // in the maps' coordinates
inline constexpr MenuRect kNextPage{0, 210, 325, 60, 30};
inline constexpr MenuRect kPageMark{0, 400, 465, 110, 30}; // where the sheet puts it
inline constexpr int kPageMarkFrames = 9;                  // blank, then the system menu's 8 pages

// The description box of the item pages (the bag; the shop and the gift draw it 200 further left):
// the frame sheet MNU_2_4 round the text box of 294 x 94 at (343, 40) that the game writes into,
// leaving the text a margin. In the bag's screen coordinates.
inline constexpr MenuRect kItemTextFrame{0, 333, 31, 314, 112};
inline constexpr int kItemTextFrameShift = 200; // the shop's and the gift's box stands this far left

} // namespace sample
