// The script interpreter on scripts of random records: valid and invalid command numbers and
// arguments, run through the world's queue for a bounded number of frames with a stage that is
// sometimes busy. Nothing may crash, hang or read out of bounds.
#include "world/GameWorld.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Takes bytes from the input as it runs out: zeros past its end.
struct Input
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    int32_t Int()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t{Byte()} << (8 * i);
        return static_cast<int32_t>(v);
    }
    // Mostly small values (flags, labels, indexes, amounts), sometimes any 32-bit value.
    int32_t Argument()
    {
        const uint8_t kind = Byte();
        if (kind < 160) return kind % 24;
        if (kind < 224) return 8290 + kind % 40;
        return Int();
    }
};

struct Stage : C_StageLink
{
    bool ready = true;
    int result = -1, choice = 1, roulette = 0;
    bool IsReady() const override { return ready; }
    int GetResult() const override { return result; }
    int GetChoice() const override { return choice; }
    int GetRouletteResult() const override { return roulette; }
    std::string GetResultsText() const override { return "results"; }
    void SetPartnerChoice(int, int) override {}
    int GetPartnerChoice(int) const override { return 0; }
    void SetBackgroundTint(int, int, int, int) override {}
    void Fade(int, int, int, int, int) override {}
    std::string ShowBackground(int) override { return {}; }
    void HideBackground() override {}
    void ShowPatternBackground(bool) override {}
    void Shake(int) override {}
    std::string ShowEventPicture(int, bool) override { return {}; }
    std::string ShowEndingPicture(int, bool) override { return {}; }
    std::string FadeEndingPicture(int, bool) override { return {}; }
    void ShowCaption(float, float, int, const std::string&) override {}
    void Say(int, const std::string&, const std::string&, float, bool) override {}
    void AskChoice(int, const std::string&) override {}
    void SetDialogInputLocked(bool) override {}
    void ShowPortrait(int, int, int, int) override {}
    void HidePortrait(int, int) override {}
    void MovePortrait(int, int) override {}
    void SetPortraitAnimation(int, int) override {}
    void OpenRoulette() override {}
    void OpenBonus() override {}
    void OpenResultsVariant0() override {}
    void OpenResultsVariant1() override {}
    void OpenResultsVariant2() override {}
    void OpenGift(int) override {}
    void OpenShop() override {}
    void OpenPartnerChoice() override {}
    void OpenProfile() override {}
    void OpenHairstyle() override {}
    void NextChoiceScene() override {}
    void NextEndingScene() override {}
};

struct Scenario : C_ScenarioLink
{
    int mode = 0;
    void SetMode(int m, int) override { mode = m; }
    int GetMode() const override { return mode; }
    void StartMiniGame(int) override { mode = 2; }
};

std::string Entry(uint32_t id, Input& in, int records)
{
    static const std::string kStrings[] = {"10 yes",    "11 no",    "",     "8001.wav",
                                           "../up.wav", "#1#2#3#4", "-5 x", std::string(300, 'w')};
    std::string out;
    const auto put = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i));
    };
    put(id);
    const uint32_t strings = std::size(kStrings);
    put(static_cast<uint32_t>(records) | strings << 16);
    for (int r = 0; r < records; ++r) {
        // Command numbers across the whole table and just outside it, now and then any number.
        const uint8_t pick = in.Byte();
        const int32_t command = pick < 240 ? 1000 + static_cast<int32_t>(in.Byte() | in.Byte() << 8) % 6100
                                           : (pick < 248 ? 6999 : in.Int());
        put(static_cast<uint32_t>(command));
        for (int a = 0; a < 3; ++a) put(static_cast<uint32_t>(in.Argument()));
    }
    for (const std::string& s : kStrings) out.append(s.c_str(), s.size() + 1);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in{data, size};
    C_GameWorld world;
    for (int i = 0; i < 4; ++i) {
        auto c = std::make_unique<C_Character>();
        c->id = 2001 + i;
        c->kind = i % 2;
        world.AddCharacter(std::move(c));
        C_PartySlot slot;
        slot.character = 2001 + i;
        slot.controller = in.Byte() % 5; // humans and the four computer profiles
        world.party.push_back(slot);
    }
    auto partner = std::make_unique<C_Character>();
    partner->id = 1001;
    world.AddCharacter(std::move(partner));
    auto card = std::make_unique<C_Item>();
    card->id = 1001;
    card->page = 1;
    world.AddItem(std::move(card));
    world.folder = "/nonexistent-qv-fuzz"; // photos are not written

    Stage stage;
    Scenario scenario;
    const uint8_t links = in.Byte();
    if (links & 1) world.p_StageLink = &stage;
    if (links & 2) world.p_ScenarioLink = &scenario;

    // Two scripts that may raise each other's flags (ids 5 and 12), one maybe for a computer's
    // skipped range.
    const uint32_t firstId = (links & 4) ? 2500 : 5;
    for (const uint32_t id : {firstId, 12u}) {
        const std::string entry = Entry(id, in, 1 + in.Byte() % 48);
        world.AddDrama(
            std::make_unique<C_Drama>(reinterpret_cast<const uint8_t*>(entry.data()), entry.size()));
    }
    world.SetFlag(static_cast<int>(firstId), 1, 0);
    // A frame may run 100,000 records; a script that loops for ever gives the frame back each time,
    // and past two frames' worth of records an input only repeats itself.
    constexpr uint64_t kRecordsPerInput = 200000;
    for (int frame = 0; frame < 24 && !world.IsDramaQueueEmpty() && world.scriptRecordsRun < kRecordsPerInput;
         ++frame) {
        const uint8_t step = in.Byte();
        stage.ready = (step & 3) != 0;
        stage.result = (step & 4) ? -1 : in.Argument();
        // Any choice, negative ones included: shifted by 4 with wrap-around, not signed overflow.
        stage.choice = static_cast<int32_t>(static_cast<uint32_t>(in.Argument()) - 4u);
        stage.roulette = in.Argument();
        world.currentSlot = (step >> 4) % 4;
        world.RunDramaQueue();
    }
    return 0;
}
