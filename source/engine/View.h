#pragma once
// Everything between the program and the screen: the main window, the device and the one
// alpha-blended sprite pass through which every picture and text is drawn. Once per frame Render
// clears, recovers a lost device, opens the pass, lets the state and the console draw and
// presents. During long loads it shows the loading animation instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class C_Sprite;

class C_View
{
public:
    // Builds the window, the device and the loading sprite, and renders the first loading frame.
    // Throws Error on failure and "C_View created twice" for a second instance.
    C_View();
    ~C_View();
    C_View(const C_View&) = delete;
    C_View& operator=(const C_View&) = delete;

    static C_View* GetInstance();

    // One frame.
    void Render();
    // Sets the loading flag, shows the next frame of the loading animation and renders.
    void ShowLoading();
    void HideLoading() { loadingFlag = 0; }
    bool IsLoading() const { return loadingFlag != 0; }
    uint8_t IsWindowed() const { return windowedFlag; }
    void SetClearEnabled(uint8_t enabled) { clearEnabled = enabled; }
    void SetClearColor(uint32_t argb) { clearColor = argb; }
    // Drawn over the state (before the console) in every frame that is not a loading frame: a
    // question the game asks over whatever screen is shown. Empty: nothing.
    void SetOverlay(std::function<void()> draw) { overlay = std::move(draw); }

    // Where the loading animation is drawn.
    static constexpr double kLoadingX = 545;
    static constexpr double kLoadingY = 475;

private:
    void InitWindow();
    void InitDevice();
    void ResetDevice();

    uint8_t depthFlag = 1;
    std::string windowTitle = "Quorvane";
    std::string windowClass = "Quorvane";
    uint8_t windowedFlag = 0;
    std::unique_ptr<C_Sprite> p_LoadingSprite;
    uint8_t loadingFlag = 0;
    int32_t resolutionWidth = 0;
    int32_t resolutionHeight = 0;
    uint8_t clearEnabled = 1;
    int32_t clearRect[4] = {0, 0, 800, 600};
    uint32_t clearColor = 0xFF000000;
    bool ownsWindow = false;
    std::function<void()> overlay;
};
