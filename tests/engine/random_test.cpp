#include "engine/Random.h"

#include <gtest/gtest.h>

// The game's sequences (dice, mini-games) must be the ones the original generator gives.
TEST(RandomTest, MatchesTheCRuntimeGeneratorAfterSeedOne)
{
    plat::Srand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) EXPECT_EQ(plat::Rand(), value);
}

TEST(RandomTest, SameSeedSameSequence)
{
    plat::Srand(12345);
    int a = plat::Rand(), b = plat::Rand();
    plat::Srand(12345);
    EXPECT_EQ(plat::Rand(), a);
    EXPECT_EQ(plat::Rand(), b);
}
