// The toolkit over the real sprites, template registry and renderer, on the sample world's own
// pictures and templates: what reaches the sprite batch.
#include "Ui/MouseCursor.h"
#include "Ui/ScreenOverlays.h"
#include "Ui/YesNoBox.h"

#include "SampleWorld.h"
#include "TempDir.h"
#include "support/DrawLog.h"

#include "engine/TemplateRegistry.h"
#include "packages/ResourceArchive.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the sample world once for the whole test program. The files are written before the
// archive and the registry are fetched, so they are in place when those two come up. TearDown goes
// the other way: registry, archive, then the folder.
class SampleWorldEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        folder = std::make_unique<EnteredTempDir>();
        ASSERT_FALSE(folder->Path().empty());
        WriteSampleWorldToolkit(folder->Path());
        WriteSampleWorldPictures(folder->Path());
        C_ResourceArchive::GetInstance();
        C_TemplateRegistry::GetInstance();
    }
    void TearDown() override
    {
        delete C_TemplateRegistry::GetInstance();
        delete C_ResourceArchive::GetInstance();
        folder.reset();
    }

private:
    std::unique_ptr<EnteredTempDir> folder;
};

// Registered while globals are initialised, so before any test runs. GoogleTest takes ownership of
// the environment and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SampleWorldEnvironment);

TEST(ToolkitEngineTest, CursorAndBoardReachTheSpriteBatchAtTheirPlaces)
{
    DrawLog log;
    ASSERT_TRUE(plat::BeginScene());
    ASSERT_TRUE(plat::SpriteBegin());
    C_ScreenOverlays overlays;
    C_MouseCursor* cursor = overlays.GetCursor();
    cursor->SetShape(C_MouseCursor::kHand);
    overlays.Update(); // no controller: the mouse rests at the screen centre (400, 300)
    cursor->Draw();
    ASSERT_EQ(log.draws.size(), 1u);
    EXPECT_EQ(log.draws[0].texture, "gui/mouse-11-11-1.png");
    // The hand is the second 64-pixel cell of the strip. Below, its corner lies 8 pixels up and
    // left of the mouse: 400 - 8 = 392 and 300 - 8 = 292.
    EXPECT_EQ(log.draws[0].source, (plat::IntRect{64, 0, 128, 64}));
    const plat::Vec2 at = log.draws[0].transform.Apply(log.draws[0].position);
    EXPECT_EQ(at, (plat::Vec2{392, 292}));

    log.draws.clear();
    overlays.GetBoard()->Show(true);
    overlays.GetBoard()->Draw();
    // The panel, yes, then no, whose source is its first cell, 72 by 32.
    ASSERT_EQ(log.draws.size(), 3u);
    EXPECT_EQ(log.draws[1].texture, "menu02/yes-3-3-1.tga");
    EXPECT_EQ(log.draws[1].transform.Apply(log.draws[1].position), (plat::Vec2{377, 455}));
    EXPECT_EQ(log.draws[2].source, (plat::IntRect{0, 0, 72, 32}));

    log.draws.clear();
    overlays.GetFade()->Start(true);
    overlays.Update();
    overlays.GetFade()->Draw();
    ASSERT_EQ(log.draws.size(), 1u);
    EXPECT_EQ(log.draws[0].texture, "gui/white.png");
    // The transform takes (1, 1) to the far corner of the screen. The top byte of the colour is
    // alpha, still 0 after one update.
    EXPECT_EQ(log.draws[0].transform.Apply({1, 1}), (plat::Vec2{800, 600}));
    EXPECT_EQ(log.draws[0].colour >> 24, 0u);
    plat::SpriteEnd();
    plat::EndScene();
}

} // namespace
