/*
 * Lets each party slot in turn choose one of six partners. Start begins at slot 0, and each choice
 * goes through Choose, which hands it to the stage and then calls Advance for the next slot or the
 * end. Computer slots choose by affection without input; a human clicks a portrait and confirms on
 * the yes/no board. The flag choosing tells which of the two is active, and hovered carries the
 * clicked portrait over to the answer. The world's current member is moved along with currentSlot.
 */
#include "stage/StagePartnerChoice.h"

#include "Ui/Button.h"
#include "Ui/PortraitDoll.h"
#include "Ui/YesNoBox.h"
#include "stage/StageScreenKit.h"
#include "world/GameWorld.h"

using namespace stagescreen;

namespace {
constexpr double kButtonX[3] = {92, 228, 364};

// The portraits stand in two rows of three: index 4 is column 1 of the lower row, at x = 92 + 135
// = 227 and y = 302.
double CandidateX(int i)
{
    return 92 + 135 * (i % 3);
}

double CandidateY(int i)
{
    return i < 3 ? 114 : 302;
}

} // namespace

C_StagePartnerChoice::C_StagePartnerChoice()
    : p_Background(Ui().MakeTemplateSprite("SCN_SE_0012.txt")),
      p_Candidates(Ui().MakeTemplateSprite("SCN_SE_0010.txt")),
      p_Highlight(Ui().MakeTemplateSprite("SCN_SE_0011.txt")),
      p_Hearts(Ui().MakeTemplateSprite("SCN_SE_0013.txt"))
{
    for (int i = 0; i < kCandidates; ++i) {
        p_Buttons[i] = std::make_unique<C_Button>(135, 175);
        p_Buttons[i]->SetPosition(kButtonX[i % 3], CandidateY(i));
    }
    LoadSound("8001.wav");
}

C_StagePartnerChoice::~C_StagePartnerChoice() = default;

// Computer slots choose without showing the page for input, so only a human's doll slides in.
void C_StagePartnerChoice::SlideIn()
{
    if (AiProfile(currentSlot) != 0) return;
    if (C_PortraitDoll* doll = Doll(currentSlot)) doll->SlideIn();
}

void C_StagePartnerChoice::Start()
{
    done = false;
    startTime = Now();
    playerCount = PlayerCount();
    currentSlot = 0;
    if (C_GameWorld* world = World()) world->SetCurrentMember(0);
    SlideIn();
}

void C_StagePartnerChoice::Choose(int candidate)
{
    const C_GameWorld* world = World();
    // The portrait index alone doesn't name the candidate; the member's kind is needed too. The
    // choice must be stored before Advance, which changes currentSlot.
    if (C_StageLink* stage = Stage())
        stage->SetPartnerChoice(currentSlot,
                                CandidateNumber(candidate, world ? world->GetMemberKind(currentSlot) : 0));
    Advance();
}

void C_StagePartnerChoice::Advance()
{
    // After the last player currentSlot stays where it is, so Draw still has a valid slot once
    // done is set.
    if (currentSlot >= playerCount - 1) {
        done = true;
        return;
    }
    ++currentSlot;
    if (C_GameWorld* world = World()) world->SetCurrentMember(currentSlot);
    SlideIn();
}

// The strict comparison keeps the lowest index on a tie: affections 10, 30, 30 give index 1. With
// no world, or nobody above 0, the answer is 0.
int C_StagePartnerChoice::BestCandidate() const
{
    const C_GameWorld* world = World();
    int best = 0;
    int bestAffection = 0;
    for (int i = 0; world && i < kCandidates; ++i)
        if (world->GetAffection(i, currentSlot) > bestAffection) {
            best = i;
            bestAffection = world->GetAffection(i, currentSlot);
        }
    return best;
}

// Any partner with affection above 0 may be chosen. If there is none, BestCandidate gives 0 and
// only portrait 0 is open, so a player who likes nobody can still choose and the sequence can't
// get stuck.
bool C_StagePartnerChoice::IsChoosable(int i) const
{
    const C_GameWorld* world = World();
    if (world && world->GetAffection(i, currentSlot) > 0) return true;
    const int best = BestCandidate();
    return i == best && (!world || world->GetAffection(best, currentSlot) <= 0);
}

int C_StagePartnerChoice::Update()
{
    if (done) return 0;
    now = Now();
    // A computer slot is settled in a single call, so several in a row take one Update each.
    if (AiProfile(currentSlot) != 0) {
        Choose(BestCandidate());
        return 0;
    }
    if (C_PortraitDoll* doll = Doll(currentSlot)) doll->UpdateSlide();
    C_YesNoBoard* board = C_YesNoBoard::GetInstance();
    if (choosing) {
        // Cleared only while picking. With the board open this branch doesn't run, so hovered
        // still holds the clicked portrait when the answer comes.
        hovered = kNone;
        for (int i = 0; i < kCandidates; ++i) {
            C_Button& button = *p_Buttons[i];
            button.Update();
            if (button.IsMouseOver()) hovered = i;
            // A press on a portrait that can't be chosen is ignored. An accepted one opens the
            // board and leaves the loop, and from the next call the answer is awaited.
            if (button.GetState() == kInputPressed && hovered != kNone && IsChoosable(hovered)) {
                board->Show(true);
                choosing = false;
                Play("8001.wav");
                break;
            }
        }
    } else if (board->GetYesState() == kInputReleased || Key(kKeySpace, kInputReleased)) {
        Play("8001.wav");
        board->Show(false);
        // Picking is switched back on before Choose moves to the next slot, so the next player
        // starts with the portraits and not with the question.
        choosing = true;
        Choose(hovered);
    } else if (board->GetNoState() == kInputReleased || Key(kKeyEscape, kInputReleased)) {
        // A refusal stores nothing and leaves currentSlot alone, so the same player picks again.
        Play("8002.wav");
        board->Show(false);
        choosing = true;
    }
    return 0;
}

void C_StagePartnerChoice::Draw()
{
    p_Background->Draw(backgroundX, backgroundY);
    const C_GameWorld* world = World();
    const int kind = world ? world->GetMemberKind(currentSlot) : 0;
    for (int i = 0; i < kCandidates; ++i) {
        const double x = CandidateX(i), y = CandidateY(i);
        const int a = world ? world->GetAffection(i, currentSlot) : 0;
        if (a > 0) {
            // Kind 1 uses frames 0-5 for the portraits and 6 for a partner not met; other kinds
            // use 7-12 and 13. Portrait 2 is thus frame 2 or frame 9.
            p_Candidates->SetAnimation(static_cast<unsigned>(kind == 1 ? i : i + 7));
            p_Candidates->Draw(x, y);
            p_Hearts->SetAnimation(Hearts(a));
            p_Hearts->Draw(x + 5, y + 110);
            if (hovered == i) p_Highlight->Draw(x, y);
        } else {
            // A partner not met yet; lit when hovered only as the one choice of a player who
            // likes nobody.
            p_Candidates->SetAnimation(kind == 1 ? 6u : 13u);
            p_Candidates->Draw(x, y);
            if (hovered == i && IsChoosable(i)) p_Highlight->Draw(x, y);
        }
    }
    if (C_PortraitDoll* doll = Doll(currentSlot)) doll->Draw();
    if (!choosing) {
        C_YesNoBoard* board = C_YesNoBoard::GetInstance();
        board->Draw();
        // The question is placed relative to the board, so it follows wherever the board stands.
        const C_Vector2 at = board->GetPosition();
        Ui().DrawTextBox(at.x + 35, at.y + 65, 235, 65, 0, world ? world->GetMessage(33) : "", kWhite, -1.0f);
    }
}
