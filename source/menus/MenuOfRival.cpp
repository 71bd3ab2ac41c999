/*
 * Lets the player toggle preset opponents until their number equals the wanted one. Update runs
 * Input unless the message box holds the frame; Input changes picked and result, which Draw and
 * the caller then read. SetMaxPicks has to come before the first Update, because the limit starts
 * at 0 and every pick would be taken back.
 */
#include "menus/MenuOfRival.h"

#include "Ui/ScreenOverlays.h"

using namespace menu;

C_MenuOfRival::C_MenuOfRival()
    : background(MakeSheet("MNU_14_0.txt")), okButton(MakeSheet("MNU_11_2.txt")),
      tick(MakeSheet("MNU_14_2.txt")), highlight(MakeSheet("MNU_14_1.txt"))
{
    LoadHitMap(hitMap, 14, "hittest");
}

C_MenuOfRival::~C_MenuOfRival() = default;

void C_MenuOfRival::SetMaxPicks(int n)
{
    maxPicks = n;
    // Old picks are dropped with the old limit, so a larger earlier selection cannot exceed the
    // new one.
    for (int32_t& p : picked) p = 0;
}

int C_MenuOfRival::CountPicks() const
{
    int n = 0;
    for (int32_t p : picked) n += p != 0;
    return n;
}

bool C_MenuOfRival::IsWithinMax() const
{
    return CountPicks() <= maxPicks;
}

int C_MenuOfRival::Update()
{
    SetCursor(0);
    if (UpdateBox(box, boxOpen)) return 0;
    Input();
    return result;
}

void C_MenuOfRival::Input()
{
    okButton->SetAnimation(0);
    OfferPadTargets(hitMap, 0, 0);
    const int region = hitMap.GetRegion(Ui().GetMouseX(), Ui().GetMouseY());
    if (region != 0) SetCursor(1);
    if (region == 6) {
        okButton->SetAnimation(1);
        if (!Pressed()) return;
        // Too few picks pass IsWithinMax, so equality is tested here: with a limit of 3 and 2
        // picks, the box opens and result stays 0.
        if (CountPicks() == maxPicks) {
            Play(kConfirm);
            result = -1;
        } else {
            Play(kRefuse);
            box.Open(152);
            boxOpen = 1;
        }
    } else if (region >= 1 && region <= kCandidates) {
        highlight->SetAnimation(static_cast<unsigned>(region - 1));
        if (!Pressed()) return;
        Play(kPick);
        int32_t& p = picked[region - 1];
        p = !p;
        // One pick too many is taken back at once: another must be unpicked first.
        if (!IsWithinMax()) p = 0;
    }
}

void C_MenuOfRival::Draw()
{
    C_PatternBackground::GetInstance()->Draw();
    background->Draw(0, 0);
    okButton->Draw(0, 0);
    for (int c = 0; c < kCandidates; ++c)
        if (picked[c]) tick->Draw(52 + 158 * c, 142);
    highlight->Draw(0, 0);
    box.Draw();
}
