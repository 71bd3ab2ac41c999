#pragma once
// Stage screen 3: every player's face and name over a column of results, the ranking with its
// rewards and penalties, and a summary text for the composed message. Variants 0 and 1 rank by
// stat 8 and clear it when the board closes; variant 2 ranks by the four group-A scores and
// clears those.
#include "stage/StageSubScreen.h"

#include <cstdint>
#include <memory>
#include <string>

class C_UiTemplateSprite;

class C_StageResults : public C_StageSubScreen
{
public:
    static constexpr int kSlots = 4;
    // Variants 0 and 1: at least this much stat 8 wins a first place and avoids the rest turns.
    static constexpr int kPassMark = 60;

    C_StageResults();
    ~C_StageResults() override;

    // 0, 1 or 2; other values change nothing.
    void SetVariant(int v) override;
    // The ranking, the rewards and penalties and the summary, at once.
    void Begin();
    void Start() override { Begin(); }
    int Update() override;
    bool IsDone() const override { return done; }
    void Draw() override;
    std::string GetText() const override { return summary; }

    int GetVariant() const { return variant; }
    int GetRank(int slot) const { return rank[slot]; }

    // Ranks `count` values: the highest unranked value next (a later slot on a tie); equal values
    // share the rank of the first of them, and the next rank skips (1, 1, 3).
    static void Rank(const int32_t* values, int count, int32_t* ranks);

private:
    // Up to `places` digits of `number` (no leading zeros, the last always), `pitch` apart from x.
    void DrawDigits(int number, double x, double y, double pitch, int places);

    std::string summary;
    bool done = false;
    int32_t variant = 0;
    bool yearSheets = false; // the board and digits are the year's (variant 2), not the terms'
    int32_t playerCount = 0;
    float startTime = 0.0f;
    float now = 0.0f;
    float timeLimit = 10.0f;
    double boardX = 46, boardY = 120;
    double titleX = 61, titleY = 33;
    std::unique_ptr<C_UiTemplateSprite> p_Board, p_Title, p_Pass, p_Fail, p_Digits;
    int32_t value[kSlots] = {};
    int32_t rank[kSlots] = {};
};
