// Linked into the test programs that start the whole game: before any test runs, the process
// enters a folder of its own whose record database holds the pictures the engine draws at start-up.
// The folder is removed when the tests have run.
#include "PictureDatabase.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PictureFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        folder = std::make_unique<EnteredTempDir>();
        ASSERT_FALSE(folder->Path().empty());
        const std::string why = qvtools::WritePictureDatabase(folder->Path(), qvtools::EnginePictures());
        ASSERT_TRUE(why.empty()) << why;
    }
    void TearDown() override { folder.reset(); }

private:
    std::unique_ptr<EnteredTempDir> folder;
};

const auto* const kFolder = ::testing::AddGlobalTestEnvironment(new PictureFolder);

} // namespace
