// The title, its gallery and the face composer, driven with scripted mouse input.
#include "MenuFixture.h"

#include "engine/ScanCodes.h"
#include "menus/MenuOfGallery.h"
#include "menus/MenuOfTitle.h"

namespace {

// The tests name a clickable region by its number in these maps, counted from 1. On the title, 1
// starts a new game, 2 loads, 3 opens the gallery and 4 quits. In the gallery, 2 selects tab 1, 3
// turns the page, 4 goes back and 5 + n is place n of the page shown.
const std::string kTitleMap = "images/menu00/Testhit.pcx";
const std::string kGalleryMap = "images/menu16/testhit.pcx";

using TitleTest = MenuTest;

TEST_F(TitleTest, StartsTheMusicAndLoadsEveryMenuSound)
{
    C_MenuOfTitle title;
    // The constructor makes these calls, so the log is not cleared first. The whole list is
    // compared, so an added, dropped or reordered call fails.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"render", "clear on", "stop all music", "load music 3001.mp3 loop",
                                        "play 3001.mp3", "load sound 8001.wav", "load sound 8002.wav",
                                        "load sound 8003.wav", "load sound 8004.wav", "load sound 8005.wav",
                                        "load sound 8007.wav", "load sound 8011.wav"}));
}

TEST_F(TitleTest, HoverLightsAnOptionAndAPressOutsideDoesNothing)
{
    C_MenuOfTitle title;
    ClearLogs();
    Frame(title, 5, 5, 3);
    EXPECT_EQ(title.GetHovered(), -1);
    EXPECT_EQ(C_MouseCursor::GetInstance()->GetShape(), 0u);
    EXPECT_TRUE(ui.sounds.empty());
    EXPECT_TRUE(host.calls.empty());
    title.Draw();
    EXPECT_TRUE(DrawsOf("MNU_0_3.txt").empty());

    // Hover indices count from 0 and regions from 1, so region 3 reports index 2 while its
    // highlight template keeps the number 3. With no option under the mouse the index is -1.
    const auto [x, y] = sample::RegionCentre(kTitleMap, 3);
    Frame(title, x, y);
    EXPECT_EQ(title.GetHovered(), 2);
    EXPECT_EQ(C_MouseCursor::GetInstance()->GetShape(), 1u);
    ui.draws.clear();
    title.Draw();
    ASSERT_GE(ui.draws.size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // that ignores scale and colour. The background has to come before the highlight.
    EXPECT_EQ(ui.draws[0].rfind("template MNU_0_0.txt 0 0,0", 0), 0u);
    EXPECT_EQ(ui.draws[1].rfind("template MNU_0_3.txt 0 0,0", 0), 0u);
}

TEST_F(TitleTest, NewGameAndQuitAskForTheirStates)
{
    C_MenuOfTitle title;
    ClearLogs();
    Click(title, kTitleMap, 1);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8001.wav"});
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"stop 3001.mp3", "unload 3001.mp3", "show loading", "state 4"}));
    ClearLogs();
    // Quitting only asks for state 7, whereas a new game first stops and unloads the music and
    // shows the loading screen.
    Click(title, kTitleMap, 4);
    EXPECT_EQ(host.calls, std::vector<std::string>{"state 7"});
}

// A load screen that answers what the test says.
struct ScriptedLoad : C_TitleSubScreen
{
    // The answer is held by pointer so the test can change it after the title owns the screen. The
    // pointed-to int must outlive the title, hence its declaration before the title in the test.
    explicit ScriptedLoad(int* r) : answer(r) {}
    int Update() override { return *answer; }
    void Draw() override {}
    int* answer;
};

TEST_F(TitleTest, LoadOpensTheLoadScreenAndActsOnItsResult)
{
    MakeParty({0});
    int answer = 0;
    int opened = 0;
    // This replaces the real load screen until an empty function is set again at the end; the next
    // test relies on the real one.
    SetLoadOnlyMenuForTest([&] {
        ++opened;
        return std::make_unique<ScriptedLoad>(&answer);
    });
    C_MenuOfTitle title;
    ClearLogs();
    Click(title, kTitleMap, 2);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(title.IsSystemMenuOpen());
    EXPECT_EQ(world.destination, -1);
    // While it is open the options do not react.
    Click(title, kTitleMap, 4);
    EXPECT_FALSE(host.Called("state 7"));

    // Closed without loading: back to the title, the music still playing.
    answer = -1;
    Frame(title, 0, 0);
    EXPECT_FALSE(title.IsSystemMenuOpen());
    EXPECT_TRUE(host.calls.empty());

    // A load: flag 4 without the stage, the board keeps the loaded pawns, into the game.
    answer = 0;
    // The answer goes back to 0, meaning still open, before the click; a leftover -1 would close
    // the reopened screen at once.
    Click(title, kTitleMap, 2);
    answer = 999;
    Frame(title, 0, 0);
    EXPECT_TRUE(world.TestFlag(4));
    EXPECT_EQ(world.duelOpponent, 512);
    // Unlike a new game, a load shows no loading screen and goes to state 5. The log was last
    // cleared before the first click, so this also proves that opening and closing the screen made
    // no host calls.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stop 3001.mp3", "unload 3001.mp3", "state 5"}));
    SetLoadOnlyMenuForTest({});
}

TEST_F(TitleTest, LoadOpensTheLoadOnlySystemMenuAndEscapeClosesIt)
{
    C_MenuOfTitle title;
    ClearLogs();
    Click(title, kTitleMap, 2);
    EXPECT_TRUE(title.IsSystemMenuOpen());
    EXPECT_TRUE(C_PatternBackground::GetInstance()->IsVisible());
    ui.Key(kKeyEscape, 3);
    title.Update();
    EXPECT_FALSE(title.IsSystemMenuOpen());
    EXPECT_FALSE(C_PatternBackground::GetInstance()->IsVisible());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(TitleTest, GalleryOpensInPlaceOfTheTitleAndBackCloses)
{
    C_MenuOfTitle title;
    Click(title, kTitleMap, 3);
    ASSERT_TRUE(title.IsGalleryOpen());
    ui.draws.clear();
    title.Draw();
    EXPECT_TRUE(DrawsOf("MNU_0_0.txt").empty());
    EXPECT_EQ(DrawsOf("MNU_16_0.txt").size(), 1u);
    ui.sounds.clear();
    Click(title, kGalleryMap, 4);
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8002.wav"});
    EXPECT_FALSE(title.IsGalleryOpen());
    EXPECT_FALSE(C_PatternBackground::GetInstance()->IsVisible());
}

TEST(GalleryPictureTest, EntriesMapToTheirEndingPictures)
{
    // Entries 0 to 25 use their number plus one, and entries from 32 count up from 1001, so 45
    // gives 1001 + 13 = 1014. Between them the numbers have gaps, which is why 26, 27 and 31 are
    // checked singly.
    const struct
    {
        int entry;
        const char* key;
    } cases[] = {{0, "SCN_ED_0001.txt"},  {5, "SCN_ED_0006.txt"},  {25, "SCN_ED_0026.txt"},
                 {26, "SCN_ED_0030.txt"}, {27, "SCN_ED_0033.txt"}, {31, "SCN_ED_0038.txt"},
                 {32, "SCN_ED_1001.txt"}, {45, "SCN_ED_1014.txt"}};
    for (const auto& c : cases) EXPECT_EQ(C_MenuOfGallery::PictureKey(c.entry), c.key) << c.entry;
}

class GalleryTest : public MenuTest
{
protected:
    // Writes the album as 48 four-byte records, all ones for a reached entry and zero otherwise;
    // entry 27 fills bytes 108 to 111. Call it before creating the gallery. A failed assertion
    // here leaves only this helper, not the calling test.
    void Album(std::initializer_list<int> reached)
    {
        std::string bytes(48 * 4, '\0');
        for (int e : reached) bytes.replace(static_cast<size_t>(e) * 4, 4, "\xFF\xFF\xFF\xFF");
        ASSERT_EQ(qvtools::WriteBytes(dir / "photo.dat", bytes), "");
    }
};

TEST_F(GalleryTest, CountsReachedEntriesAndAMissingPictureCountsAsLocked)
{
    Album({0, 27, 31, 40});
    host.missingTemplates.insert("SCN_ED_0038.txt"); // entry 31
    C_MenuOfGallery gallery;
    // Tab 0 covers entries 0 to 31, so 0 and 27 count while 31 drops out for its missing picture.
    // Entry 40 belongs to tab 1.
    EXPECT_EQ(gallery.GetSeen(0), 2);
    EXPECT_EQ(gallery.GetSeen(1), 1);
    EXPECT_FALSE(gallery.IsObtained(31));
    gallery.Draw();
    // The counts: seen 2 at (578, 127), the total 32 at (638, 127), digits 20 pixels apart.
    EXPECT_EQ(DrawsOf("MNU_16_2.txt"),
              (std::vector<std::string>{"2 578,127 1x1 FFFFFFFF", "3 638,127 1x1 FFFFFFFF",
                                        "2 658,127 1x1 FFFFFFFF"}));
}

TEST_F(GalleryTest, APressOnAThumbnailOpensOnlyAReachedPicture)
{
    Album({27});
    C_MenuOfGallery gallery;
    ClearLogs();
    Click(gallery, kGalleryMap, 5 + 3); // entry 3: locked
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8003.wav"});
    EXPECT_FALSE(gallery.IsPictureOpen());

    Click(gallery, kGalleryMap, 3); // page 2: entries 20 to 31
    EXPECT_EQ(gallery.GetPage(), 1);
    // The second page starts at entry 20, so place 7 is entry 20 + 7 = 27.
    Click(gallery, kGalleryMap, 5 + 7); // entry 27
    ASSERT_TRUE(gallery.IsPictureOpen());
    ui.draws.clear();
    gallery.Draw();
    EXPECT_EQ(ui.draws, std::vector<std::string>{"template SCN_ED_0033.txt 0 0,0 1x1 FFFFFFFF"});
    Click(gallery, kGalleryMap, 4); // the next press only closes the picture
    EXPECT_FALSE(gallery.IsPictureOpen());
    // Region 4 is the back button, yet the gallery stays open with result 0, because the open
    // picture used up the press.
    EXPECT_EQ(gallery.Update(), 0);
}

TEST_F(GalleryTest, SecondPageShowsTwelveAndTheRestDoNotReact)
{
    Album({});
    C_MenuOfGallery gallery;
    Click(gallery, kGalleryMap, 3);
    ui.draws.clear();
    gallery.Draw();
    EXPECT_EQ(DrawsOf("MNU_16_1.txt").size(), 12u);
    ui.sounds.clear();
    // The page holds 32 - 20 = 12 entries, places 0 to 11. Place 12 is still a region in the map
    // but must not even play the locked sound.
    Click(gallery, kGalleryMap, 5 + 12);
    EXPECT_TRUE(ui.sounds.empty());

    // Tab 1: fourteen places, the page toggle inert.
    Click(gallery, kGalleryMap, 2);
    // The switch happens from the second page of tab 0, so the fourteen places also show that the
    // old page offset does not carry over.
    EXPECT_EQ(gallery.GetTab(), 1);
    ui.draws.clear();
    gallery.Draw();
    EXPECT_EQ(DrawsOf("MNU_16_1.txt").size(), 14u);
    EXPECT_EQ(DrawsOf("MNU_16_5.txt")[0].substr(0, 2), "1 ");
    ui.sounds.clear();
    Click(gallery, kGalleryMap, 3);
    EXPECT_TRUE(ui.sounds.empty());
}

using FaceComposerTest = MenuTest;

TEST_F(FaceComposerTest, DrawsTheKindsSetWithPartZeroLastAndHigher)
{
    const int32_t face[5] = {9, 4, 7, 3, 6};
    C_FaceComposer::GetInstance()->Draw(100, 50, 0, face);
    // Value k of the face goes to part k + 1, so the first value, 9, belongs to part 1, drawn last
    // and 2 pixels higher (50 - 2 = 48). Part 0 is the base and takes no value from the face.
    // Later parts cover earlier ones, so the order matters.
    EXPECT_EQ(ui.draws, (std::vector<std::string>{"template MNU_20_i0.txt 0 100,50 1x1 FFFFFFFF",
                                                  "template MNU_20_i3.txt 7 100,50 1x1 FFFFFFFF",
                                                  "template MNU_20_i2.txt 4 100,50 1x1 FFFFFFFF",
                                                  "template MNU_20_i5.txt 6 100,50 1x1 FFFFFFFF",
                                                  "template MNU_20_i4.txt 3 100,50 1x1 FFFFFFFF",
                                                  "template MNU_20_i1.txt 9 100,48 1x1 FFFFFFFF"}));
    ui.draws.clear();
    C_FaceComposer::GetInstance()->Draw(0, 0, 1, face);
    ASSERT_EQ(ui.draws.size(), 6u);
    // Kind 1 only swaps the letter i for n in the template names; order and positions were covered
    // above.
    for (const std::string& d : ui.draws) EXPECT_EQ(d.rfind("template MNU_20_n", 0), 0u) << d;
}

} // namespace
