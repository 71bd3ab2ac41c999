/*
 * Lets the player choose the year and the numbers of human and computer players, one click at a
 * time. Update reports 1 from the frame OK is pressed. The constructor turns the shared patterned
 * background on and the destructor leaves it on.
 */
#include "menus/MenuOfPlayers.h"

#include "Ui/ScreenOverlays.h"

using namespace menu;

C_MenuOfPlayers::C_MenuOfPlayers()
    : background(MakeSheet("MNU_11_0.txt")), choiceDot(MakeSheet("MNU_11_1.txt")),
      okButton(MakeSheet("MNU_11_2.txt"))
{
    LoadHitMap(hitMap, 11, "Testhit");
    C_PatternBackground::GetInstance()->SetVisible(true);
}

C_MenuOfPlayers::~C_MenuOfPlayers() = default;

int C_MenuOfPlayers::Update()
{
    SetCursor(0);
    if (!hidden) Input();
    return done;
}

void C_MenuOfPlayers::Input()
{
    okButton->SetAnimation(0);
    OfferPadTargets(hitMap, 0, 0);
    const int region = hitMap.GetRegion(Ui().GetMouseX(), Ui().GetMouseY());
    if (region == 0) return;
    SetCursor(1);
    if (region == 12) {
        okButton->SetAnimation(1);
        if (Pressed()) {
            Play(kConfirm);
            done = 1;
        }
        return;
    }
    if (!Pressed()) return;
    // Region 6 means 3 humans, region 10 means 2 computers. The limits below change only the
    // computers: 3 humans with 3 computers becomes 3 with 1.
    Play(kPick);
    if (region >= 1 && region <= 3)
        year = region - 1;
    else if (region >= 4 && region <= 7)
        humans = region - 3;
    else if (region >= 8 && region <= 11)
        computers = region - 8;
    // At most four players, and a single human always has a computer opponent.
    if (humans + computers > 4)
        computers = 4 - humans;
    else if (humans == 1 && computers == 0)
        computers = 1;
}

void C_MenuOfPlayers::Draw()
{
    if (hidden) return;
    C_PatternBackground::GetInstance()->Draw();
    background->Draw(0, 0);
    okButton->Draw(0, 0);
    choiceDot->Draw(102 + 147 * year, 171);
    // Humans count from 1, so the 11 is subtracted to put the first dot at 102, as in the other
    // rows.
    choiceDot->Draw(113 * humans - 11, 277);
    choiceDot->Draw(102 + 113 * computers, 390);
}
