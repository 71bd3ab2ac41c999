#pragma once
// The sample world's one palette: every writer in tools/sampleworld takes its colours from here, so
// that the screens read as one small game (warm paper and wood for windows, blue buttons lit in
// amber, soft daylight colours for the town).
#include "platform/Render.h"

namespace qvart::palette {

using plat::Argb;

// Ink and paper.
inline constexpr Argb kInk = 0xFF3A2A1E;       // text on paper
inline constexpr Argb kInkSoft = 0xFF7A6450;   // secondary text
inline constexpr Argb kPaper = 0xFFFBF3E2;     // window faces
inline constexpr Argb kPaperDeep = 0xFFF0E0C0; // wells, fields
inline constexpr Argb kWood = 0xFF8A5A32;      // window frames
inline constexpr Argb kWoodDark = 0xFF5A3820;
inline constexpr Argb kGold = 0xFFE8B848; // ornaments, stars
inline constexpr Argb kWhite = 0xFFFFFFFF;
inline constexpr Argb kShadow = 0x60000000;

// Controls.
inline constexpr Argb kButton = 0xFF4A78B8;    // normal
inline constexpr Argb kButtonTop = 0xFF78A4DC; // its light upper edge
inline constexpr Argb kLit = 0xFFF0A040;       // hovered, selected
inline constexpr Argb kLitTop = 0xFFFFD080;
inline constexpr Argb kPressed = 0xFFC06820;
inline constexpr Argb kDisabled = 0xFFA8A098;
inline constexpr Argb kGood = 0xFF4AA860; // right, found, full bar
inline constexpr Argb kBad = 0xFFD84848;  // wrong, miss, hurt
inline constexpr Argb kHeart = 0xFFE04868;

// The four players' colours by the board's colour slot (a pawn's body number mod 4, as the town
// map names them): red, yellow, blue, white. Every picture of a player's colour draws it from here
// (sampleworld/PlayerColours.h turns the setup's colours into slots).
inline constexpr Argb kPlayers[4] = {0xFFD83030, 0xFFE8C020, 0xFF3060D8, 0xFFF4F4F4};

// The town and the sky.
inline constexpr Argb kSkyTop = 0xFF6AA8E8;
inline constexpr Argb kSkyLow = 0xFFCDE6F8;
inline constexpr Argb kDuskTop = 0xFF5A4A8A;
inline constexpr Argb kDuskLow = 0xFFF0A878;
inline constexpr Argb kNightTop = 0xFF141C40;
inline constexpr Argb kNightLow = 0xFF3A4A7A;
inline constexpr Argb kGrass = 0xFF78B850;
inline constexpr Argb kGrassDark = 0xFF5A9840;
inline constexpr Argb kRoad = 0xFFC8B490;
inline constexpr Argb kRoadEdge = 0xFFA08C68;
inline constexpr Argb kWater = 0xFF4898D0;
inline constexpr Argb kWaterLight = 0xFF90C8EC;
inline constexpr Argb kPlaza = 0xFFD8CCB8;
inline constexpr Argb kSand = 0xFFEAD8A0;
inline constexpr Argb kLeaf = 0xFF4A9A48;
inline constexpr Argb kTrunk = 0xFF7A5430;
inline constexpr Argb kWindow = 0xFFFFF2C0;
inline constexpr Argb kWalls[6] = {0xFFF2E2CA, 0xFFE8C8A8, 0xFFD8E0E8, 0xFFF0D8D0, 0xFFE0E8C8, 0xFFE8DCF0};
inline constexpr Argb kRoofs[6] = {0xFFC05040, 0xFF4A6A9A, 0xFF5A8A50, 0xFF9A5A8A, 0xFFC08A40, 0xFF6A6A78};

// People.
inline constexpr Argb kSkins[3] = {0xFFF8DCC4, 0xFFF0C8A0, 0xFFE0B088};
inline constexpr Argb kHairs[6] = {0xFF2A1E18, 0xFF6A4028, 0xFFB07838, 0xFF3A3050, 0xFFA03828, 0xFF504038};
inline constexpr Argb kEyes = 0xFF2A2030;
inline constexpr Argb kLips = 0xFFC05050;
inline constexpr Argb kBlush = 0x50F07080;

} // namespace qvart::palette
