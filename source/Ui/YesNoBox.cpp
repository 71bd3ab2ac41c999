#include "YesNoBox.h"

#include "MouseCursor.h"

C_YesNoBox::C_YesNoBox(const std::string& question, bool okOnly)
    : text(question), panel(C_UiBackend::Get().MakeTemplateSprite("MNU_2_5.txt")),
      yes(std::make_unique<C_Button>(kYesPicture))
{
    if (okOnly) {
        yes->SetPosition(451, 370);
    } else {
        yes->SetPosition(379, 370);
        no = std::make_unique<C_Button>(kNoPicture);
        no->SetPosition(451, 370);
    }
}

C_YesNoBox::~C_YesNoBox() = default;

int C_YesNoBox::Update()
{
    if (result != 0) return result;
    yes->Update();
    if (no) no->Update();
    if (yes->GetState() == 3) {
        C_UiBackend::Get().PlaySound("8001.wav");
        result = 1;
    }
    if (no && no->GetState() == 3) {
        C_UiBackend::Get().PlaySound("8002.wav");
        result = 2;
    }
    return result;
}

void C_YesNoBox::Draw()
{
    C_UiBackend& ui = C_UiBackend::Get();
    panel->Draw(0, 0);
    yes->Draw();
    if (no) no->Draw();
    ui.DrawTextBox(287, 304, 235, 65, 0, text, 0xFFFFFFFF, -1.0f);
    if (yes->IsMouseOver() || (no && no->IsMouseOver())) C_MouseCursor::GetInstance()->SetShape(1);
}

C_YesNoBoard::C_YesNoBoard()
{
    Init();
}

C_YesNoBoard::~C_YesNoBoard() = default;

void C_YesNoBoard::Init()
{
    visible = 0;
    position = {250, 325};
    yesOffset = {127, 130};
    noOffset = {200, 130};
    yes = std::make_unique<C_Button>(kYesPicture);
    no = std::make_unique<C_Button>(kNoPicture);
    sheet = C_UiBackend::Get().MakeTemplateSprite("SD_YNBOARD.txt");
    SetPosition(position.x, position.y);
}

void C_YesNoBoard::SetPosition(double x, double y)
{
    position = {x, y};
    yes->SetPosition(x + yesOffset.x, y + yesOffset.y);
    no->SetPosition(x + noOffset.x, y + noOffset.y);
}

void C_YesNoBoard::Show(bool flag)
{
    visible = flag ? 1 : 0;
    yes->ResetState();
    no->ResetState();
}

void C_YesNoBoard::Update()
{
    if (!visible) return;
    sheet->Advance();
    yes->Update();
    no->Update();
}

void C_YesNoBoard::Draw()
{
    if (!visible) return;
    sheet->Draw(position.x, position.y);
    yes->Draw();
    no->Draw();
}
