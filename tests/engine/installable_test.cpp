#include "engine/ConsoleScriptRunner.h"
#include "engine/GameFrame.h"
#include "engine/Installable.h"
#include "engine/Timer.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// A seam with an engine's own, and one without.
struct Backed : C_Installable<Backed>
{
    static Backed& Engine()
    {
        static Backed engine;
        return engine;
    }
};
struct Bare : C_Installable<Bare>
{
};

// The engine's seams without an engine's own answer a pointer that may be null.
static_assert(std::is_same_v<decltype(Backed::Get()), Backed&>);
static_assert(std::is_same_v<decltype(Bare::Get()), Bare*>);
static_assert(std::is_same_v<decltype(C_Timer::Get()), C_Timer*>);
static_assert(std::is_same_v<decltype(C_GameFrame::Get()), C_GameFrame*>);
static_assert(std::is_same_v<decltype(C_ConsoleScriptRunner::Get()), C_ConsoleScriptRunner*>);

} // namespace

TEST(InstallableTest, GetGivesTheInstalledObjectUntilItIsRemoved)
{
    Backed own;
    Bare bare;
    EXPECT_EQ(&Backed::Get(), &Backed::Engine());
    EXPECT_EQ(Bare::Get(), nullptr);

    Backed::Install(&own);
    Bare::Install(&bare);
    EXPECT_EQ(&Backed::Get(), &own);
    EXPECT_EQ(Bare::Get(), &bare);

    // One seam's slot is its own: a second interface's stays empty.
    EXPECT_EQ(C_Timer::Get(), nullptr);

    Backed::Install(nullptr);
    Bare::Install(nullptr);
    EXPECT_EQ(&Backed::Get(), &Backed::Engine());
    EXPECT_EQ(Bare::Get(), nullptr);
}
