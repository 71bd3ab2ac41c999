// A save killed at any moment leaves its slot holding a whole save, old or new, that loads.
#include "RulesWorld.h"
#include "SaveFixture.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

TEST(SaveKill, SlotHoldsAWholeSaveWheneverTheWriterDies)
{
    TempDir dir;
    C_GameWorld world;
    RulesWorld::FillRecords(world);
    FillSaveWorld(world);
    const std::string path = dir / "Saves/Save0001.sav";
    // Each save is told apart by a game variable.
    int32_t& mark = world.globalVariables[0];
    mark = 1;
    ASSERT_TRUE(world.SaveGameFile(path));

    std::mt19937 moments(20050516);
    int lastMark = 1;
    int newer = 0;
    int interrupted = 0; // rounds that killed a save half-way
    for (int round = 1; round <= 30; ++round) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves again and again, each told apart by its mark, until it is killed; tells the parent
            // once its first save of the round is whole, so that a slow disk still sees new saves.
            close(done[0]);
            for (int n = 1000 * round;; ++n) {
                mark = n;
                if (!world.SaveGameFile(path)) _exit(3);
                if (n == 1000 * round && write(done[1], "s", 1) != 1) _exit(4);
            }
        }
        close(done[1]);
        char first = 0;
        // Every other round the kill may land in the first save too.
        if (round % 2 == 0) {
            ASSERT_EQ(read(done[0], &first, 1), 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moments() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(done[0]); // only now: the child's one write must never meet a closed pipe
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed before it was killed";

        C_GameWorld check;
        RulesWorld::FillRecords(check);
        ASSERT_EQ(check.Load(path), 1) << "round " << round;
        // The old save, or one the child finished in this round.
        const int32_t loaded = check.globalVariables[0];
        EXPECT_TRUE(loaded == lastMark || (loaded >= 1000 * round && loaded < 1000 * (round + 1))) << loaded;
        if (loaded != lastMark) ++newer;
        if (std::filesystem::exists(path + ".tmp")) ++interrupted;
        lastMark = loaded;
    }
    EXPECT_GT(newer, 0); // the children did finish saves
    std::printf("%d of 30 rounds killed a save half-way\n", interrupted);
}
