/*
 * Follows sprite templates from the written file to the drawn frame. Records are encoded with
 * qvtools, written to data/template/template.bin and read back by C_TemplateRegistry, which is
 * tested for duplicate keys, damaged input and the notes it leaves on the console and stderr. The
 * sprite tests then load a registry, install a timer and move a virtual clock to see when
 * C_TemplateSprite changes frame and which part of the sheet it draws. File, registry instance,
 * timer and clock are shared by the process, so setup and teardown order matters.
 */
#include "TemplateWriter.h"
#include "engine/Console.h"
#include "engine/Error.h"
#include "engine/TemplateRegistry.h"
#include "engine/TemplateSprite.h"
#include "engine/Timer.h"
#include "platform/Clock.h"
#include "support/DrawLog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

std::vector<qvtools::TemplateRecord> Records()
{
    // A record gives key, picture, x and y offset, then animations as first frame, last frame and
    // delay in seconds. {2, 5, 0.1f} cycles through frames 2 to 5.
    return {
        {"ANIM.txt", "anim-6-6-1.png", 0, 0, {{2, 5, 0.1f}, {0, 0, 0.0f}, {4, 4, 0.0f}}},
        {"OFFSET.txt", "anim-6-6-1.png", -16, -8, {}},
        {"ANIM.txt", "a-b.png", 1, 1, {}}, // a second template of one key: the first stays
    };
}

void WriteTemplateFile(const std::vector<uint8_t>& bytes)
{
    // A failed ASSERT leaves just this helper, so the calling test carries on and fails again at
    // its own checks. The path is relative to the working directory.
    ASSERT_TRUE(qvtools::WriteBytes("data/template/template.bin", bytes));
}

TEST(TemplateRegistryTest, ReadsTheFileAndKeepsTheFirstOfEqualKeys)
{
    WriteTemplateFile(qvtools::EncodeTemplates(Records()));
    C_TemplateRegistry registry;
    // Three records were written, but two of them share the key "ANIM.txt".
    EXPECT_EQ(registry.Size(), 2u);
    const C_Template* t = registry.Find("ANIM.txt");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->texture, "anim-6-6-1.png");
    EXPECT_EQ(t->animationCount, 3);
    EXPECT_EQ(t->firstFrame[0], 2);
    EXPECT_EQ(t->lastFrame[0], 5);
    EXPECT_FLOAT_EQ(t->delay[0], 0.1f);
    EXPECT_EQ(registry.Find("ANIM.txt"), t); // the remembered lookup
    // Keys are case-sensitive, and a miss gives a null pointer rather than an error.
    EXPECT_EQ(registry.Find("anim.txt"), nullptr);

    std::filesystem::remove("data/template/template.bin");
    C_TemplateRegistry empty;
    EXPECT_EQ(empty.Size(), 0u);
}

TEST(TemplateSetTest, ASecondDefinitionOfAKeyIsRefusedNamingIt)
{
    qvtools::TemplateSet set;
    set.Add(Records()[0]);
    set.Add(Records()[1]);
    try {
        // The writing side is stricter than the registry, which quietly keeps the first of two
        // equal keys.
        set.Add(Records()[2]); // "ANIM.txt" again, with another picture
        ADD_FAILURE() << "a second ANIM.txt was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "template ANIM.txt is defined twice");
    }
    // The refused Add must leave the set as it was, with the first picture still in place.
    ASSERT_EQ(set.Records().size(), 2u);
    EXPECT_EQ(set.Records()[0].picture, "anim-6-6-1.png");
    EXPECT_TRUE(set.Has("OFFSET.txt"));
    // Keys are exact byte strings, as the registry compares them.
    EXPECT_NO_THROW(set.Add({"anim.txt", "a-b.png", 0, 0, {}}));
}

TEST(TemplateRegistryTest, DamagedFilesAreRefusedWithoutHangingOrOverflowing)
{
    const std::vector<uint8_t> good = qvtools::EncodeTemplates(Records());
    std::map<std::string, C_Template> out;
    // Cuts the file at every length short of the full one, zero included. Parse returns a reason
    // as text, and an empty text means success, so each cut must give a non-empty one.
    for (size_t len = 0; len < good.size(); ++len) {
        out.clear();
        EXPECT_FALSE(C_TemplateRegistry::Parse(good.data(), len, out).empty()) << "length " << len;
    }
    auto patched = [&](size_t at, int32_t value) {
        std::vector<uint8_t> b = good;
        // memcpy because the offset need not be aligned for an int32_t.
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    // Offset of the first record's animation count: record count 4, key length 4, "ANIM.txt" with
    // its NUL 9, picture length 4, "anim-6-6-1.png" with its NUL 15, together 36. A change to the
    // file layout or to the first record moves it.
    const size_t animCountAt = 4 + 4 + strlen("ANIM.txt") + 1 + 4 + strlen("anim-6-6-1.png") + 1;
    const std::vector<uint8_t> cases[] = {
        patched(0, 0x7FFFFFFF),   // a count far beyond the file
        patched(0, -1),           // a negative count
        patched(4, 0x7FFFFFF0),   // a name longer than the file
        patched(animCountAt, 65), // more animations than a template holds
        patched(animCountAt, -3),
    };
    for (const auto& bytes : cases) {
        out.clear();
        EXPECT_FALSE(C_TemplateRegistry::Parse(bytes.data(), bytes.size(), out).empty());
    }
    // The same damage through the constructor, which throws an Error naming the file where Parse
    // merely returns the reason.
    WriteTemplateFile(patched(animCountAt, 65));
    try {
        C_TemplateRegistry registry;
        ADD_FAILURE() << "damaged file accepted";
    } catch (const Error& e) {
        EXPECT_NE(e.GetMessage().find("data/template/template.bin"), std::string::npos) << e.GetMessage();
    }
}

TEST(TemplateRegistryTest, AFileThatGivesNoTemplatesOrGrewIsNotedOnTheConsoleAndStderr)
{
    namespace fs = std::filesystem;
    const std::vector<uint8_t> good = qvtools::EncodeTemplates(Records());
    std::vector<uint8_t> grown = good;
    // Bytes after the last template are noted but do not cost the templates already read, so this
    // case still expects 2.
    grown.resize(grown.size() + 10, 0xAB);
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        size_t templates;
        const char* note; // empty: no note
    };
    // A missing, zero-filled or wrong kind of file leaves an empty registry and a note, not an
    // exception; damaged contents, tested above, do throw.
    const Case cases[] = {
        {"good", [&] { WriteTemplateFile(good); }, 2, ""},
        {"missing", [] { fs::remove("data/template/template.bin"); }, 0,
         "template.bin: missing, no templates"},
        {"all zeros", [] { WriteTemplateFile(std::vector<uint8_t>(1024, 0)); }, 0,
         "template.bin: holds no templates"},
        {"grown", [&] { WriteTemplateFile(grown); }, 2, "10 bytes after the last of its 2 templates"},
        {"a folder", [] { fs::create_directories("data/template/template.bin"); }, 0,
         "template.bin: not a regular file"},
    };
    for (const Case& c : cases) {
        c.prepare();
        C_Console console;
        // Lines already on the console are counted first, so that they are not taken for the
        // registry's.
        const size_t before = console.GetLines().size();
        ::testing::internal::CaptureStderr();
        std::unique_ptr<C_TemplateRegistry> registry;
        EXPECT_NO_THROW(registry = std::make_unique<C_TemplateRegistry>()) << c.what;
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (registry) {
            EXPECT_EQ(registry->Size(), c.templates) << c.what;
        }
        // The lines the registry added (newest first).
        std::string added;
        // New lines go to the front, so the first (size - before) entries are the added ones.
        for (size_t i = 0; i + before < console.GetLines().size(); ++i) added += console.GetLines()[i] + "\n";
        if (*c.note) {
            EXPECT_NE(added.find(c.note), std::string::npos) << c.what << ": " << added;
            EXPECT_NE(err.find(c.note), std::string::npos) << c.what << ": " << err;
        } else {
            // A good file must leave both outputs silent.
            EXPECT_EQ(added + err, "") << c.what;
        }
        // remove_all, because the last case puts a folder where the file belongs.
        fs::remove_all("data/template/template.bin");
    }
}

// Gives each sprite test a fresh template file, registry and installed timer, so that frame
// changes depend on nothing but the calls to Step.
class TemplateSpriteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<qvtools::TemplateRecord> records = Records();
        // A still picture that is not the sheet's first frame, as most item cards are.
        records.push_back({"FOURTH.txt", "anim-6-6-1.png", 0, 0, {{3, 3, 0.0f}, {1, 1, 0.0f}, {5, 5, 0.0f}}});
        // Two moving animations of their own delays, neither of them the first template's.
        records.push_back({"TWO.txt", "anim-6-6-1.png", 0, 0, {{0, 2, 0.25f}, {3, 5, 0.05f}}});
        WriteTemplateFile(qvtools::EncodeTemplates(records));
        // Called for its effect, once the file is written, so the registry is ready before a
        // sprite looks up its key.
        C_TemplateRegistry::GetInstance();
        timer = std::make_unique<C_Timer>();
        C_Timer::Install(timer.get());
    }
    void TearDown() override
    {
        // Install got a raw pointer while the fixture keeps ownership, so it is withdrawn before
        // the timer is destroyed.
        C_Timer::Install(nullptr);
        // The registry must not outlive the test, as the next SetUp writes the file anew.
        delete C_TemplateRegistry::GetInstance();
        g_PauseFlag = 0;
    }
    void Step(double seconds)
    {
        // The clock moves first, because Update takes the elapsed time from it.
        plat::AdvanceVirtualClock(seconds);
        timer->Update();
    }
    std::unique_ptr<C_Timer> timer;
};

TEST_F(TemplateSpriteTest, FramesStepOnTheGameClockAndCycle)
{
    // One second is more than the delay of 0.1, so the first Advance already steps from 2 to 3 and
    // the recorded frames begin with 3.
    Step(1.0); // the game has run a while: the first step comes at once
    C_TemplateSprite s("ANIM.txt");
    EXPECT_EQ(s.GetSprite()->GetFrame(), 2); // the animation's first frame until the first step
    std::vector<unsigned> shown;
    std::vector<double> changedAt;
    // No frame of the sheet has this number, so the first pass is recorded as a change.
    unsigned last = 99;
    for (int frame = 0; frame < 60; ++frame) {
        s.Advance();
        if (s.GetFrame() != last) {
            last = s.GetFrame();
            shown.push_back(last);
            changedAt.push_back(timer->GetGameSeconds());
            EXPECT_EQ(s.GetSprite()->GetFrame(), int(last));
        }
        Step(1.0 / 60);
    }
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(std::vector<unsigned>(shown.begin(), shown.begin() + 6),
              (std::vector<unsigned>{3, 4, 5, 2, 3, 4}));
    for (size_t i = 1; i < changedAt.size(); ++i) {
        // A step may not come before its delay has passed, and since time moves in sixtieths of a
        // second it may come up to one such tick late. The 1e-6 absorbs rounding.
        EXPECT_GE(changedAt[i] - changedAt[i - 1], 0.1 - 1e-6);
        EXPECT_LT(changedAt[i] - changedAt[i - 1], 0.1 + 1.0 / 60 + 1e-6);
    }

    s.SetAnimation(0); // the current one: no rewind
    EXPECT_EQ(s.GetFrame(), last);
    s.SetAnimation(2);
    EXPECT_EQ(s.GetFrame(), 4u);
    EXPECT_EQ(s.GetSprite()->GetFrame(), 4);
    s.SetAnimation(3); // past the template's animations
    // The template has animations 0 to 2; index 3 is ignored and the current one stays.
    EXPECT_EQ(s.GetAnimation(), 2u);

    // Paused, the game clock stands still and so does the animation.
    s.SetAnimation(0);
    g_PauseFlag = 1;
    const unsigned before = s.GetFrame();
    // Thirty ticks are half a second, five times the delay, so an unpaused sprite would have
    // moved.
    for (int i = 0; i < 30; ++i) {
        Step(1.0 / 60);
        s.Advance();
    }
    EXPECT_EQ(s.GetFrame(), before);
}

// Each animation steps at its own delay: the template's first animation, another animation, and
// the animations of a template that is not the file's first, all of different delays.
TEST_F(TemplateSpriteTest, EachAnimationStepsAtItsOwnDelay)
{
    struct Case
    {
        const char* key;
        unsigned animation;
        float delay;
        std::vector<unsigned> frames;
    };
    // The expected frames start after the immediate first step. Animation 0 of "TWO.txt" runs from
    // 0 to 2: the sprite starts at 0, steps to 1 at once, and the loop then sees 2, 0, 1.
    const Case cases[] = {
        {"ANIM.txt", 0, 0.1f, {4, 5, 2, 3}},
        {"TWO.txt", 0, 0.25f, {2, 0, 1}},
        {"TWO.txt", 1, 0.05f, {5, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        Step(1.0);
        C_TemplateSprite s(c.key);
        s.SetAnimation(c.animation);
        s.Advance(); // the first step comes at once: the clock has run past every delay
        std::vector<unsigned> shown;
        std::vector<double> changedAt;
        unsigned last = s.GetFrame();
        // The limit of 90 ticks, 1.5 seconds, stops the loop if an animation stands still; the
        // slowest case needs about 0.75 seconds.
        for (int frame = 0; frame < 90 && shown.size() < c.frames.size(); ++frame) {
            Step(1.0 / 60);
            s.Advance();
            if (s.GetFrame() != last) {
                last = s.GetFrame();
                shown.push_back(last);
                changedAt.push_back(timer->GetGameSeconds());
            }
        }
        EXPECT_EQ(shown, c.frames) << c.key << " animation " << c.animation;
        for (size_t i = 1; i < changedAt.size(); ++i) {
            EXPECT_GE(changedAt[i] - changedAt[i - 1], c.delay - 1e-6)
                << c.key << " animation " << c.animation;
            EXPECT_LT(changedAt[i] - changedAt[i - 1], c.delay + 1.0 / 60 + 1e-6)
                << c.key << " animation " << c.animation;
        }
    }
}

TEST_F(TemplateSpriteTest, ShowsTheFirstFrameOfItsAnimationFromTheStartWithoutAStep)
{
    // Drawn without a step in between, as a card shown over the board is: what is drawn is the
    // frame the template names, not the sheet's frame 0.
    struct Case
    {
        const char* what;
        std::function<void(C_TemplateSprite&)> change;
        unsigned animation;
        int frame;
    };
    // SetTemplate keeps the animation number when the new template has it: animation 2 chosen on
    // "FOURTH.txt" becomes animation 2 of "ANIM.txt", whose first frame is 4. Without animations
    // the sprite falls back to animation 0, frame 0.
    const Case cases[] = {
        {"new", [](C_TemplateSprite&) {}, 0, 3},
        {"another template", [](C_TemplateSprite& s) { s.SetTemplate("ANIM.txt"); }, 0, 2},
        {"another template, the animation kept",
         [](C_TemplateSprite& s) {
             s.SetAnimation(2);
             s.SetTemplate("ANIM.txt");
         },
         2, 4},
        {"a template without animations", [](C_TemplateSprite& s) { s.SetTemplate("OFFSET.txt"); }, 0, 0},
    };
    for (const Case& c : cases) {
        C_TemplateSprite s("FOURTH.txt");
        c.change(s);
        // Made anew for each case, before the scene begins, so that it holds exactly this one
        // draw.
        DrawLog rec;
        plat::BeginScene();
        plat::SpriteBegin();
        s.Draw({0, 0});
        plat::SpriteEnd();
        plat::EndScene();
        EXPECT_EQ(s.GetAnimation(), c.animation) << c.what;
        EXPECT_EQ(s.GetFrame(), unsigned(c.frame)) << c.what;
        ASSERT_EQ(rec.draws.size(), 1u) << c.what;
        // Frames of the 6 x 1 sheet lie side by side: frame n starts at n frame widths.
        const int width = s.GetSprite()->GetFrameWidth();
        EXPECT_EQ(rec.draws[0].source.left, c.frame * width) << c.what;
        EXPECT_EQ(rec.draws[0].source.right, (c.frame + 1) * width) << c.what;
    }
}

TEST_F(TemplateSpriteTest, DrawsAtThePointPlusTheOffset)
{
    C_TemplateSprite s("OFFSET.txt");
    DrawLog rec;
    plat::BeginScene();
    plat::SpriteBegin();
    s.Draw({100, 100});
    plat::SpriteEnd();
    plat::EndScene();
    ASSERT_EQ(rec.draws.size(), 1u);
    // The offset is added to the point: 100 - 16 = 84 across and 100 - 8 = 92 down.
    EXPECT_EQ(rec.draws[0].transform.dx, 84);
    EXPECT_EQ(rec.draws[0].transform.dy, 92);
    EXPECT_EQ(rec.draws[0].colour, 0xFFFFFFFFu);
    // An unknown key fails in the constructor, so no sprite exists without a template.
    EXPECT_THROW(C_TemplateSprite("NONE.txt"), Error);
}

} // namespace
