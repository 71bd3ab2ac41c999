#pragma once
// The main panel's stand-in until the in-game menus bring the real one: a single roll button at the
// bottom left of the board, shown while the panel is slid in and the board shows its panel. A click
// on it while a human player waits for the roll asks for the roll, which the human turn then takes.
#include "board/ScenarioParts.h"

#include <memory>

class C_UiTemplateSprite;

class C_RollPanel final : public C_MainPanel
{
public:
    static constexpr double kX = 20;
    static constexpr double kY = 500;
    static constexpr double kWidth = 160;
    static constexpr double kHeight = 60;

    C_RollPanel();
    ~C_RollPanel() override;

    void SetPlayer(int slot) override { player = slot; }
    void SlidePanel(bool in) override { slidIn = in; }
    bool IsRollRequested() const override { return rollRequest; }
    void ClearRollRequest() override;
    void SetAction(int action) override;
    void Update() override;
    void Draw() override;

    bool IsIn() const { return slidIn; }

private:
    bool Shown() const;
    bool Hovered() const;

    std::unique_ptr<C_UiTemplateSprite> p_Button;
    int player = 0;
    bool slidIn = false;
    bool rollRequest = false;
    bool busy = false;
};
