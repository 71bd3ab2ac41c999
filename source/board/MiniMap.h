#pragma once
// The overview of the whole town that the main panel opens: the map's picture with an icon for every
// player, the destination's icon, the partners whom the current player meets at the date places, a
// panel naming the players in their colours, and a hover text for each named region. Its region
// image also tells the camera where the town ends. Made by the board world and deleted with it;
// while it is open the board ignores its own input.
#include "board/BoardGeometry.h"
#include "board/BoardParts.h"

#include "Ui/HitMap.h"

#include <array>
#include <cstdint>
#include <memory>

class C_UiTemplateSprite;

class C_MiniMap final : public C_BoardMiniMap
{
public:
    static constexpr const char* kRegionImage = "images/mapmap/mappcx.pcx";
    static constexpr int kLevelIcons = 12;
    static constexpr int kRegionTexts = 300;
    static constexpr int kLastRegion = 30;

    // The mini-map of the board world, made on first call (the board world makes it for itself).
    static C_MiniMap* GetInstance();
    static C_MiniMap* PeekInstance();

    C_MiniMap();
    ~C_MiniMap() override;
    C_MiniMap(const C_MiniMap&) = delete;
    C_MiniMap& operator=(const C_MiniMap&) = delete;

    void Load();
    void Open();
    void Close();
    bool IsOpen() const override { return open != 0; }
    // The board pixel (x, y) lies on the mapped part of the region image. Without a region image
    // the town's diamond stands in for it, so the camera still stops at the town's edge.
    bool IsOnMap(double x, double y) const override;
    void Update() override;
    void Draw() override;

    // Board pixels to mini-map pixels.
    board::MapPoint Map(const board::MapPoint& p) const;
    const board::MapPoint& GetPlayerIconPosition(int i) const
    {
        return playerPositions[static_cast<size_t>(i & 3)];
    }
    const board::MapPoint& GetDestinationIconPosition() const { return destinationPosition; }

private:
    void PlaceIcons();
    void ReleaseSprites();

    uint8_t open = 0;
    C_HitMap regions;
    uint8_t regionsLoaded = 0;
    float scaleX = 0;
    float scaleY = 0;
    board::MapPoint levelOffset{0, -28};
    board::MapPoint destinationPosition;
    board::MapPoint playerOffset{-12, -35};
    std::array<board::MapPoint, 4> playerPositions{};
    std::unique_ptr<C_UiTemplateSprite> p_Background;
    std::array<std::unique_ptr<C_UiTemplateSprite>, kLevelIcons> levelIcons;
    // 0-3 the small icons of the colours red, yellow, blue, white; 4-7 the big ones.
    std::array<std::unique_ptr<C_UiTemplateSprite>, 8> playerIcons;
    std::unique_ptr<C_UiTemplateSprite> p_DestinationIcon;
};
