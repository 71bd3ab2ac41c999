// Linked into the test programs that start the whole game: before any test runs, the process
// enters a folder of its own whose record database holds the pictures the engine draws at start-up.
#include "PictureDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

class PictureFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const auto dir = std::filesystem::temp_directory_path() / ("qv-game-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        const std::string why = qvtools::WritePictureDatabase(dir.string(), qvtools::EnginePictures());
        ASSERT_TRUE(why.empty()) << why;
        std::filesystem::current_path(dir);
    }
};

const auto* const kFolder = ::testing::AddGlobalTestEnvironment(new PictureFolder);

} // namespace
