#pragma once
// The one state manager of the program, made by C_Game: it also runs the console's and the timer's
// update each frame and keeps the frame-rate figure.
#include "engine/StateIds.h"
#include "engine/StateManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class C_Font;
class C_Timer;

// The frame-rate text ("FPS " and the figure), shown while the console's FPS switch is on.
inline std::string g_FrameRateText;

class C_Model : public C_StateManager
{
public:
    // The first state of every run.
    static constexpr int kInitialState = kStateVideos;

    C_Model();
    ~C_Model() override;

    static C_Model* GetInstance();

    // Console, timer, the current state (unless paused), then a pending state change.
    void Update() override;
    // Inside the sprite pass: the current state, then the frame-rate text; counts the frame.
    void Draw();

    float GetFps() const { return fps; }

    using Registration = std::pair<int, Factory>;
    // The game's own states, in id order: the game's composition installs them before it makes the
    // model (an empty list removes them).
    static void SetGameStates(std::vector<Registration> registrations);
    // Tests: the states the next model registers instead of the game's own (an empty list restores
    // the game's own).
    static void SetStateFactoriesForTest(std::vector<Registration> registrations);
    // Drivers (qvplay's new game): the next model starts in state `id` instead of the start-up
    // videos, once `prepare` has run on the loaded world (id 0: the videos again).
    static void SetFirstStateForRun(int id, std::function<void()> prepare = {});

private:
    uint32_t frames = 0;
    float elapsed = 0.0f;
    float fps = 0.0f;
    C_Timer* timer = nullptr;
    std::unique_ptr<C_Font> fpsFont;
};
