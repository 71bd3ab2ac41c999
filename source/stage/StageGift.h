#pragma once
// Stage screen 4: the current member picks one of the gifts of the second inventory page, reads
// its text and confirms; the item leaves the bag and its id is the screen's result, from which
// the script raises the gift's event. Closing without a gift gives -1.
#include "stage/StageSubScreen.h"

#include <cstdint>
#include <memory>
#include <string>

class C_StageQuestion;
class C_UiTemplateSprite;

class C_StageGift : public C_StageSubScreen
{
public:
    static constexpr int kEntries = 10;

    // Copies the ten slots of the current member's second page.
    C_StageGift();
    ~C_StageGift() override;

    // 0 while open, -1 closed without a gift, otherwise the item given.
    int Update() override;
    void Draw() override;

    int GetState() const { return state; }
    int GetHovered() const { return hovered; }
    int GetEntry(int i) const { return entries[i].id; }
    int GetIcon(int i) const { return entries[i].icon; }

private:
    struct Entry
    {
        int32_t id = 0;
        int32_t icon = 0;
    };
    void Choose();
    void Confirm();

    Entry entries[kEntries];
    int32_t result = 0;
    int32_t state = 0;
    int32_t hovered = -1;
    bool closeHovered = false;
    std::string hoveredText;
    std::unique_ptr<C_UiTemplateSprite> p_Page, p_Highlight, p_Close, p_Frame, p_Icons;
    std::unique_ptr<C_StageQuestion> p_Question;
};
