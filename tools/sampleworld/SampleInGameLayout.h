#pragma once
// Where the sample world puts the controls of the in-game screens: the hit maps of the main panel,
// the item bag, the system menu, the status pages and the date choice. Each map is looked up by
// its screen at the mouse position minus the map's origin (kOrigin...).
#include "sampleworld/SampleMenuLayout.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sample {

inline const char* const kMainPanelMap = "images/menu01/maintest.pcx";
inline const char* const kBagTabMap = "images/menu02/tab.pcx";
inline const char* const kSaveLoadMap = "images/menu03/TestSaveLoad.pcx";
inline const char* const kAdjustMap = "images/menu03/TestAdjust.pcx";
inline const char* const kStatusMap = "images/menu09/hittest.pcx";
inline const char* const kPartnerMap = "images/menu10/testdate.pcx";
inline const char* const kPlaceMap = "images/menu10/testspot.pcx";

// The screen position of each map's (0, 0).
inline constexpr int kMainPanelOriginY = 206;
inline constexpr int kPageOriginX = 120, kPageOriginY = 140; // bag, system menu, status pages
inline constexpr int kDateOriginY = 196;

// The main panel's buttons, in screen coordinates.
inline constexpr int kPanelButtonX = 12, kPanelButtonY = 222, kPanelButtonW = 190, kPanelButtonH = 50,
                     kPanelButtonPitch = 62;
// The system menu's save rows, in screen coordinates (the row highlight's corner and size): tall
// enough for all the game writes into a row, from the face at its top to the play time at its foot.
inline constexpr int kSlotRowX = 246, kSlotRowY = 204, kSlotRowW = 290, kSlotRowH = 120, kSlotRowPitch = 122;
// Where the system menu writes a row's slot number, on the line of its play time (the game's place).
inline constexpr int kSlotNumberX = 412;

// The texts of the text table that the in-game screens show (questions and refusals), as UTF-8.
std::vector<std::pair<uint32_t, std::string>> InGameMenuTexts();

// Appends the in-game maps to the menu maps.
void AddInGameMenuMaps(std::vector<MenuMap>& maps);

} // namespace sample
