#pragma once
// A stage on the scripted toolkit backend (a clock the test moves, every draw recorded as a line),
// beside a world of four party members and the screen overlays, and sub-screens the test makes.
#include "Ui/FakeUiBackend.h"
#include "world/WorldDoubles.h"

#include "Ui/ScenarioDig.h"
#include "Ui/ScreenOverlays.h"
#include "stage/ScenarioStage.h"
#include "stage/StagePortrait.h"
#include "stage/StageSubScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A sub-screen whose signals the test sets; every call is written to a shared log.
struct FakeSubScreen : C_StageSubScreen
{
    FakeSubScreen(int kind, std::vector<std::string>& log) : kind(kind), log(log) {}
    ~FakeSubScreen() override { log.push_back(Name() + " deleted"); }
    void SetVariant(int v) override { log.push_back(Name() + " variant " + std::to_string(v)); }
    void Start() override { log.push_back(Name() + " start"); }
    int Update() override
    {
        log.push_back(Name() + " update");
        return answer;
    }
    bool IsDone() const override { return done; }
    void Draw() override { log.push_back(Name() + " draw"); }
    int GetResult() const override { return pick; }
    std::string GetText() const override { return text; }
    std::string Name() const { return "screen " + std::to_string(kind); }

    int kind;
    std::vector<std::string>& log;
    int answer = 0;
    bool done = false;
    int pick = 0;
    std::string text;
};

class StageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillTestWorld(world);
        world.p_BoardLink = &board;
        SetStageSubScreenFactoryForTest([this](int kind) -> std::unique_ptr<C_StageSubScreen> {
            if (std::find(missing.begin(), missing.end(), kind) != missing.end()) return nullptr;
            auto screen = std::make_unique<FakeSubScreen>(kind, log);
            screens[kind] = screen.get();
            return screen;
        });
        stage = C_ScenarioStage::GetInstance();
    }
    void TearDown() override
    {
        delete stage;
        SetStageSubScreenFactoryForTest({});
    }

    // Moves the clock to `seconds` and runs one stage update.
    void At(double seconds)
    {
        ui.gameSeconds = seconds;
        stage->Update();
    }
    // The draws of one stage frame, the pattern background's tiles left out.
    std::vector<std::string> Frame()
    {
        ui.draws.clear();
        stage->Draw();
        std::vector<std::string> lines;
        for (const std::string& d : ui.draws)
            if (d.find("SCN_SE_0002.txt") == std::string::npos) lines.push_back(d);
        return lines;
    }
    bool Drawn(const std::string& part)
    {
        const std::vector<std::string> lines = Frame();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    FakeUiBackend ui;
    C_ScreenOverlays overlays;
    C_GameWorld world;
    FakeBoard board;
    std::vector<std::string> log;
    std::vector<int> missing; // kinds whose factory makes nothing
    FakeSubScreen* screens[9] = {};
    C_ScenarioStage* stage = nullptr;
};
