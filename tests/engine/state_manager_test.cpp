/*
 * Drives C_Model through state switches and checks the old and new state, the timer, the console
 * and the shared flags. The fixture installs recording factories and then makes the model, so
 * g_stateLog shows creation, updates, drawing and deletion in order. Tests ask for a state with
 * ChangeState or from inside an update, and the next Update carries out the switch. The last test
 * brings its own factories and follows a texture's use count across switches. Factories and flags
 * are process-wide, so tests must put them back.
 */
#include "RecordingStates.h"

#include "engine/AppGlobals.h"
#include "engine/Console.h"
#include "engine/GameObject2D.h"
#include "engine/Model.h"
#include "engine/Texture.h"
#include "engine/Timer.h"

#include "platform/Clock.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

namespace {

class StateMachine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_stateLog.clear();
        g_RenderSkipFlag = 0;
        // Must come before the model is made: its constructor already makes state 2, which is the
        // "make 2" at the head of the logs below.
        C_Model::SetStateFactoriesForTest(RecordingStates());
        plat::SetTraceSink([this](const char* kind, const std::string& text) {
            // Console lines are dropped so that traced holds just the state and request events a
            // test compares exactly.
            if (std::string(kind) != "console") traced.push_back(std::string(kind) + " " + text);
        });
        model = std::make_unique<C_Model>();
    }
    void TearDown() override
    {
        // The model goes first, while its factories and the sink, which captures this fixture, are
        // still in place.
        model.reset();
        C_Model::SetStateFactoriesForTest({});
        plat::SetTraceSink(nullptr);
        g_PauseFlag = 0;
    }
    // The cast is unchecked and relies on the recording factories. The reference dies with the
    // state, so fetch it again after a switch.
    C_RecordingState& Current() { return *static_cast<C_RecordingState*>(model->GetCurrentState()); }

    C_Console console;
    std::unique_ptr<C_Model> model;
    std::vector<std::string> traced;
};

} // namespace

TEST_F(StateMachine, FirstStateIsTwoWithoutRenderSkip)
{
    EXPECT_EQ(model->GetCurrentStateId(), 2);
    EXPECT_EQ(g_stateLog, (std::vector<std::string>{"make 2"}));
    EXPECT_EQ(g_RenderSkipFlag, 0);
    EXPECT_EQ(C_Timer::Get() != nullptr, true);
    EXPECT_THROW(C_Model second, Error);
}

TEST_F(StateMachine, RequestDuringUpdateSwitchesAfterIt)
{
    Current().request = 3;
    model->Update();
    // The old state finishes its update, is deleted, then the new one is made; the frame is not drawn.
    EXPECT_EQ(g_stateLog, (std::vector<std::string>{"make 2", "update 2", "delete 2", "make 3"}));
    EXPECT_EQ(model->GetCurrentStateId(), 3);
    EXPECT_EQ(g_RenderSkipFlag, 1);
    EXPECT_EQ(traced, (std::vector<std::string>{"state 2", "request 3", "state 3"}));
}

TEST_F(StateMachine, LastRequestOfAFrameWinsAndTheSameIdMakesAFreshState)
{
    model->ChangeState(4);
    model->ChangeState(7);
    model->Update();
    EXPECT_EQ(model->GetCurrentStateId(), 7);
    g_stateLog.clear();
    // State 7 is already current, yet the request is not skipped: the old object is deleted and a
    // new one made.
    model->ChangeState(7);
    model->Update();
    EXPECT_EQ(g_stateLog, (std::vector<std::string>{"update 7", "delete 7", "make 7"}));
}

TEST_F(StateMachine, UnknownIdKeepsTheCurrentStateAndSaysSo)
{
    testing::internal::CaptureStderr();
    model->ChangeState(9);
    model->Update();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(model->GetCurrentStateId(), 2);
    ASSERT_NE(model->GetCurrentState(), nullptr);
    // No "delete 2" here: an unknown id is found out before the old state is given up, so the
    // model is never left without one.
    EXPECT_EQ(g_stateLog, (std::vector<std::string>{"make 2", "update 2"}));
    EXPECT_EQ(g_RenderSkipFlag, 0);
    const std::string said = "C_StateManager::Update(): no state 9, staying in state 2";
    EXPECT_NE(err.find(said), std::string::npos);
    EXPECT_EQ(console.GetLines().front(), said);
    // Nothing is pending afterwards.
    model->Update();
    EXPECT_EQ(model->GetCurrentStateId(), 2);
}

TEST_F(StateMachine, PausedModelStillRunsTimerAndSwitchButNotTheState)
{
    g_PauseFlag = 1;
    model->ChangeState(5);
    plat::AdvanceVirtualClock(0.5);
    model->Update();
    // "update 2" is missing because of the pause, while the pending switch still went through.
    EXPECT_EQ(g_stateLog, (std::vector<std::string>{"make 2", "delete 2", "make 5"}));
    EXPECT_EQ(C_Timer::Get()->GetFrameCount(), 1u);
    EXPECT_DOUBLE_EQ(C_Timer::Get()->GetGameSeconds(), 0.0);
    EXPECT_DOUBLE_EQ(C_Timer::Get()->GetFrameSeconds(), 0.5);
    model->Draw();
    EXPECT_EQ(g_stateLog.back(), "draw 5");
}

TEST_F(StateMachine, FrameRateFigureAfterOneSecondOfQuarterSecondFrames)
{
    for (int i = 0; i < 4; ++i) {
        plat::AdvanceVirtualClock(0.25);
        model->Update();
        model->Draw();
    }
    // Four frames of 0.25 s fill exactly one second, hence 4.0.
    EXPECT_FLOAT_EQ(model->GetFps(), 4.0f);
}

TEST_F(StateMachine, StateDeletedWithListedObjectsReportsTheLeak)
{
    C_GameObject2D object;
    Current().ListObject(&object);
    model->ChangeState(3);
    // The switch deletes state 2 while object is still alive, so the list never holds a dangling
    // pointer.
    model->Update();
    EXPECT_EQ(console.GetLines().front(), "Game Object List not empty... possible memory leak");
}

namespace {

// A state that holds one picture with its own colour key, or none for key 0.
class C_PictureState : public C_GameState
{
public:
    explicit C_PictureState(uint32_t key)
    {
        if (key != 0) picture = std::make_unique<C_Texture>("pointer.png", 0, key);
    }
    std::unique_ptr<C_Texture> picture;
};

} // namespace

TEST(StateSwitchTest, ReleasesThePicturesNoStateUsesAnyMore)
{
    // Drops unused textures left by earlier tests, so the counts below come from this test's
    // states.
    C_Texture::Purge(true);
    C_Console console;
    C_Model::SetStateFactoriesForTest({
        {2, [] { return static_cast<C_GameState*>(new C_PictureState(0xFFFF00FF)); }},
        {3, [] { return static_cast<C_GameState*>(new C_PictureState(0)); }},
        {4, [] { return static_cast<C_GameState*>(new C_PictureState(0xFF000000)); }},
    });
    {
        // The inner scope ends the model, and with it the last picture, before the factories are
        // reset and the textures purged.
        C_Model model;
        EXPECT_EQ(C_Texture::UseCount("pointer.png"), 1);
        model.ChangeState(3);
        model.Update();
        EXPECT_EQ(C_Texture::UseCount("pointer.png"), -1); // released with the state that used it
        // So a later state may load the same picture with another colour key.
        model.ChangeState(4);
        EXPECT_NO_THROW(model.Update());
        EXPECT_EQ(C_Texture::UseCount("pointer.png"), 1);
    }
    C_Model::SetStateFactoriesForTest({});
    // The switches above set this flag, and no fixture clears it here.
    g_RenderSkipFlag = 0;
    C_Texture::Purge(true);
}
