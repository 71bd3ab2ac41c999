#pragma once
// Two pieces of the board that the board world owns, updates and draws every frame: the step egg
// (the roll's show, StepEgg.cpp) and the town's mini-map (the overview that also tells where the
// map ends, MiniMap.cpp). The board world makes them with the factories below.
#include <memory>

class C_BoardStepEgg
{
public:
    virtual ~C_BoardStepEgg() = default;
    virtual void Update() = 0;
    virtual void Draw() = 0;
};

class C_BoardMiniMap
{
public:
    virtual ~C_BoardMiniMap() = default;
    virtual void Update() = 0;
    virtual void Draw() = 0;
    virtual bool IsOpen() const = 0;
    // True when the map pixel (x, y) lies on the town (the camera keeps the view over it).
    virtual bool IsOnMap(double x, double y) const = 0;
};

std::unique_ptr<C_BoardStepEgg> MakeBoardStepEgg();
std::unique_ptr<C_BoardMiniMap> MakeBoardMiniMap();

// The diamond inscribed in the 6050 x 3025 map, whose sides run at the map's 2:1 slope: where the
// town lies when the mini-map has no region image.
bool IsInMapDiamond(double x, double y);
