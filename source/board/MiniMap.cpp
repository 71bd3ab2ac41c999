/*
 * Shows the town map with its icons and converts board positions to its pixels. Open works out the
 * icon positions once and switches the board's drawing off, Update and Draw do nothing until then,
 * and Close switches the drawing back on. IsOnMap works whether the map is open or not. The
 * constructor registers the first object in g_miniMap, through which GetInstance and PeekInstance
 * find it, and MakeBoardMiniMap hands that object to an owning pointer.
 */
#include "board/MiniMap.h"

#include "board/BoardPawn.h"
#include "board/BoardWorld.h"

#include "engine/Console.h"
#include "engine/Saturate.h"

#include "Ui/Colours.h"
#include "Ui/ScreenOverlays.h"
#include "Ui/UiBackend.h"

#include "world/GameWorld.h"

#include <algorithm>
#include <cstdio>

namespace {

C_MiniMap* g_miniMap = nullptr;

// Indexed by colour number, and also part of the sprite keys, so the spelling must match the
// files.
constexpr const char* kColourNames[4] = {"RED", "YELLOW", "BLUE", "WHITE"};
// The panel's big icon and name of players 0-3.
constexpr board::MapPoint kBigIcons[4] = {{313, 14}, {524, 14}, {313, 59}, {524, 59}};
constexpr board::MapPoint kNames[4] = {{336, 14}, {546, 14}, {336, 59}, {546, 59}};
// Small icons are drawn colour by colour, so that a blue icon lies over a red one on a shared cell.
constexpr int kColourDrawOrder[4] = {3, 1, 0, 2};

int TruncatePixel(double v)
{
    return board::TruncateCoordinate(v);
}

} // namespace

C_MiniMap* C_MiniMap::GetInstance()
{
    if (!g_miniMap) new C_MiniMap(); // the constructor registers it; the board world takes it over
    return g_miniMap;
}

C_MiniMap* C_MiniMap::PeekInstance()
{
    return g_miniMap;
}

C_MiniMap::C_MiniMap()
{
    // A further object does not displace the registered one, and the destructor clears the pointer
    // only for the object it names.
    if (!g_miniMap) g_miniMap = this;
    Load();
}

C_MiniMap::~C_MiniMap()
{
    ReleaseSprites();
    regions.Free();
    if (g_miniMap == this) g_miniMap = nullptr;
}

void C_MiniMap::Load()
{
    // A failed load is not fatal: IsOnMap falls back to the diamond and Update shows no hover
    // texts.
    regionsLoaded = regions.Load(kRegionImage) ? 1 : 0;
    if (!regionsLoaded)
        if (C_Console* console = C_Console::GetInstance())
            *console << "mini-map: no region image " << kRegionImage << "; the town's outline stands in"
                     << C_Console::endl;
    C_UiBackend& ui = C_UiBackend::Get();
    p_Background = ui.MakeTemplateSprite("MAPMAP_BG.txt");
    for (int i = 0; i < kLevelIcons; ++i) {
        char key[32];
        // Files count from 1 and the array from 0, so entry 0 is MAPMAP_LV_0001.txt.
        std::snprintf(key, sizeof key, "MAPMAP_LV_%04d.txt", i + 1);
        levelIcons[static_cast<size_t>(i)] = ui.MakeTemplateSprite(key);
    }
    for (int c = 0; c < 4; ++c) {
        const std::string name = std::string("MAPMAP_") + kColourNames[c];
        // Colour c has its small icon at c and its big one at c + 4: yellow has 1 and 5.
        playerIcons[static_cast<size_t>(c)] = ui.MakeTemplateSprite(name + "_S.txt");
        playerIcons[static_cast<size_t>(c + 4)] = ui.MakeTemplateSprite(name + "_B.txt");
    }
    p_DestinationIcon = ui.MakeTemplateSprite("MAPMAP_SYSPOS.txt");
    open = 0;
    // 15 board pixels become 2 on the map.
    scaleX = scaleY = static_cast<float>(2.0 / 15.0);
    levelOffset = {0, -28};
    playerOffset = {-12, -35};
    playerPositions.fill({0, 0});
}

void C_MiniMap::ReleaseSprites()
{
    p_Background.reset();
    for (auto& s : levelIcons) s.reset();
    for (auto& s : playerIcons) s.reset();
    p_DestinationIcon.reset();
}

board::MapPoint C_MiniMap::Map(const board::MapPoint& p) const
{
    // Board point (1500, 750) lands at about (204, 202): 200 + 4 and 100 + 102.
    return {p.x * scaleX + 4, p.y * scaleY + 102};
}

bool C_MiniMap::IsOnMap(double x, double y) const
{
    if (!regionsLoaded) return IsInMapDiamond(x, y);
    // The lookup has its own offsets, 0 and 100 instead of Map's 4 and 102, so (1500, 750) is
    // tested at (200, 200). Region 0 means off the map.
    return regions.GetRegion(TruncatePixel(x * scaleX), TruncatePixel(y * scaleY + 100)) != 0;
}

void C_MiniMap::Open()
{
    open = 1;
    if (C_BoardWorld* board = C_BoardWorld::PeekInstance()) board->SetDrawEnabled(false);
    PlaceIcons();
}

void C_MiniMap::Close()
{
    open = 0;
    if (C_BoardWorld* board = C_BoardWorld::PeekInstance()) board->SetDrawEnabled(true);
    // Update returns at once while closed and could no longer hide a text left showing.
    if (C_Tooltip* tip = C_Tooltip::PeekInstance()) tip->SetVisible(false);
}

// Stores positions for Draw. Only Open calls it, so the icons do not follow pawns that move while
// the map is open. Without a board the old positions stay.
void C_MiniMap::PlaceIcons()
{
    C_BoardWorld* board = C_BoardWorld::PeekInstance();
    if (!board) return;
    for (int i = 0; i < board->GetPlayerCount() && i < 4; ++i) {
        const int cell = board->GetPawn(i)->GetCellIndex();
        playerPositions[static_cast<size_t>(i)] = Map(board->GetCellPosition(cell));
    }
    const C_BoardWorld::CellRC d = board->GetDestination();
    destinationPosition = Map(board::CellPosition(d.row, d.column));
}

void C_MiniMap::Update()
{
    if (!open) return;
    for (int c = 0; c < 4; ++c)
        if (playerIcons[static_cast<size_t>(c)]) playerIcons[static_cast<size_t>(c)]->Advance();
    if (p_DestinationIcon) p_DestinationIcon->Advance();
    C_UiBackend& ui = C_UiBackend::Get();
    const int mx = ui.GetMouseX();
    const int my = ui.GetMouseY();
    if (regionsLoaded) OfferPadTargets(regions, 0, 0);
    // Mouse coordinates are used unscaled, since the picture is drawn from the screen's corner.
    // Without a region image the result is 0, which hides the text.
    const int r = regionsLoaded ? regions.GetRegion(mx, my) : 0;
    C_Tooltip* tip = C_Tooltip::GetInstance();
    const C_GameWorld* world = C_GameWorld::GetInstance();
    if (r >= 1 && r <= kLastRegion && world) {
        const C_Vector2 at{double(mx - 30), double(my - 30)};
        // Region 5 shows message 305. Region 0 and numbers above kLastRegion have no text.
        tip->Show(at, world->GetMessage(static_cast<uint32_t>(kRegionTexts + r)), 2);
    } else {
        tip->SetVisible(false);
    }
}

void C_MiniMap::Draw()
{
    if (!open) return;
    C_BoardWorld* board = C_BoardWorld::PeekInstance();
    const C_GameWorld* world = C_GameWorld::GetInstance();
    if (p_Background) p_Background->Draw(0, 0);
    if (board) {
        // The current player's appointments: partner p's level icon at the date place.
        const bool secondKind = world && world->GetMemberKind(-1) == 1;
        for (int p = 0; p < C_BoardWorld::kPlaces; ++p) {
            const int partner = board->GetAppointmentIcon(p);
            if (partner == -1) continue;
            // Member kind 1 uses icons 0 to 5 and the others 6 to 11: partner 2 becomes icon 2 or
            // 8. The addition saturates, so an extreme number cannot wrap round into the valid
            // range before the check below.
            const int icon = secondKind ? partner : SaturatingAdd(partner, 6);
            if (icon < 0 || icon >= kLevelIcons) continue;
            const C_BoardWorld::CellRC place = board->GetPlacePoint(p);
            const board::MapPoint at = Map(board::CellPosition(place.row, place.column));
            levelIcons[static_cast<size_t>(icon)]->Draw(at.x + levelOffset.x, at.y + levelOffset.y);
        }
        const int players = std::min(board->GetPlayerCount(), 4);
        C_UiBackend& ui = C_UiBackend::Get();
        for (int i = 0; i < players; ++i) {
            // The mask keeps the colour within 0 to 3, as the icon array needs.
            const int colour = board->GetPawn(i)->GetColour() & 3;
            playerIcons[static_cast<size_t>(colour + 4)]->Draw(kBigIcons[i].x, kBigIcons[i].y);
            const char* name = world ? world->GetMemberName(i) : "";
            ui.DrawString(kNames[i].x, kNames[i].y, 0, name ? name : "", kWhite);
        }
        // White comes first and so lies lowest, then yellow, red and blue. Players of one colour
        // follow in player order.
        for (int colour : kColourDrawOrder)
            for (int i = 0; i < players; ++i) {
                if ((board->GetPawn(i)->GetColour() & 3) != colour) continue;
                const board::MapPoint& at = playerPositions[static_cast<size_t>(i)];
                playerIcons[static_cast<size_t>(colour)]->Draw(at.x + playerOffset.x, at.y + playerOffset.y);
            }
    }
    if (p_DestinationIcon) p_DestinationIcon->Draw(destinationPosition.x, destinationPosition.y - 32);
    // Drawn last so that no icon covers the hover text.
    if (C_Tooltip* tip = C_Tooltip::PeekInstance()) tip->Draw();
}

std::unique_ptr<C_BoardMiniMap> MakeBoardMiniMap()
{
    std::unique_ptr<C_MiniMap> map;
    // A mini-map that GetInstance made earlier has no owner yet and is taken over here. Each
    // object may be handed out only once, because two owning pointers would both delete it.
    if (C_MiniMap* existing = C_MiniMap::PeekInstance())
        map.reset(existing);
    else
        map = std::make_unique<C_MiniMap>();
    return map;
}
