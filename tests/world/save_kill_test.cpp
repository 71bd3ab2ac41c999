// A save killed at any moment leaves its slot holding a whole save, old or new, that loads.
#include "RulesWorld.h"
#include "SaveFixture.h"

#include "packages/ReplaceFile.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "world/SettingsFile.h"

#include <csignal>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The door's temporary files in FOLDER: "." NAME "." and six letters or digits.
int Leftovers(const std::string& folder)
{
    int n = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        n += name.size() > 8 && name[0] == '.' && name[name.size() - 7] == '.';
    }
    return n;
}

} // namespace

// Killed at any moment while saving its slots and writing its settings, a game leaves each slot a
// whole save, old or new, that loads, and a settings file that reads; what its writers left half
// way is removed by the next start, and nothing else is.
TEST(SaveKill, SlotHoldsAWholeSaveWheneverTheWriterDies)
{
    TempDir dir;
    plat::SetFolders(dir.Path(), dir.Path());
    C_GameWorld world;
    RulesWorld::FillRecords(world);
    FillSaveWorld(world);
    const std::string path = dir / "Saves/Save0001.sav";
    const std::string other = dir / "Saves/Save0002.sav";
    // Each save is told apart by a game variable.
    int32_t& mark = world.globalVariables[0];
    mark = 1;
    ASSERT_TRUE(world.SaveGameFile(path));
    ASSERT_TRUE(world.SaveGameFile(other));
    ASSERT_TRUE(world.KeepSettings({}, nullptr));
    std::ofstream(dir / "Saves/.notes.txt.Ab12Cd") << "the player's own";

    std::mt19937 moments(20050516);
    int lastMark = 1;
    int newer = 0;
    int interrupted = 0; // rounds that killed a write half-way
    int leftBefore = 1;  // the player's own look-alike
    constexpr int kRounds = 50;
    for (int round = 1; round <= kRounds; ++round) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves and keeps its settings again and again, each save told apart by its mark, until
            // it is killed; tells the parent once its first save of the round is whole, so that a
            // slow disk still sees new saves.
            close(done[0]);
            S_KeptSettings values;
            for (int n = 1000 * round;; ++n) {
                mark = n;
                if (!world.SaveGameFile(path)) _exit(3);
                if (n == 1000 * round && write(done[1], "s", 1) != 1) _exit(4);
                values.lastSavePos = n % 16;
                if (!world.KeepSettings(values, nullptr)) _exit(5);
                if (n % 3 == 0 && !world.SaveGameFile(other)) _exit(6);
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
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writing child failed before it was killed";

        C_GameWorld check;
        RulesWorld::FillRecords(check);
        ASSERT_EQ(check.Load(other), 1) << "round " << round;
        ASSERT_EQ(check.Load(path), 1) << "round " << round;
        // The old save, or one the child finished in this round.
        const int32_t loaded = check.globalVariables[0];
        EXPECT_TRUE(loaded == lastMark || (loaded >= 1000 * round && loaded < 1000 * (round + 1))) << loaded;
        if (loaded != lastMark) ++newer;
        const int left = Leftovers(dir / "Saves") + Leftovers(dir.Path());
        if (left > leftBefore) ++interrupted;
        leftBefore = left;
        lastMark = loaded;
    }
    EXPECT_GT(newer, 0); // the children did finish saves
    std::printf("%d of %d kills left a write half-way\n", interrupted, kRounds);
    // The next start: every leftover of the door goes, the player's own file stays.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    RemoveLeftoverWrites(plat::PlayerFolder(), plat::ResolvePath(plat::PlayerPath("Saves")),
                         std::chrono::system_clock::now());
    EXPECT_EQ(Leftovers(dir.Path()), 0);
    EXPECT_EQ(Leftovers(dir / "Saves"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "Saves/.notes.txt.Ab12Cd"));
    C_GameWorld check;
    check.ReadSettingsFiles(dir.Path());
    RulesWorld::FillRecords(check);
    EXPECT_EQ(check.Load(path), 1);
    EXPECT_EQ(check.Load(other), 1);
    EXPECT_EQ(check.LoadWorld(dir.Path()), 1); // the settings file reads
    plat::SetFolders(".", ".");
}
