/*
 * Runs a duel of repeated bouts, timed from boutTimeStart. In each bout both sides pick a hand,
 * the hands decide who may attack, and the reactions decide how much health the loser gives up; a
 * draw goes back to choosing. UpdatePlay advances the bout and turns an empty health bar into a
 * knock-out, which ends the play two seconds later. Poses are set through SetPose and carried out
 * by GlideFighter, and DrawFighters reads the resulting positions. EndPlay compares the health
 * left to find the result.
 */
#include "minigames/SmallGame06.h"

#include "minigames/SmallGameBackend.h"

#include "engine/ScanCodes.h"
#include "engine/Utility.h"

namespace {

constexpr const int (&kHandKeys1)[3] = C_SmallGame06::kHandKeys[0];
constexpr const int (&kHandKeys2)[3] = C_SmallGame06::kHandKeys[1];

// Where each pose stands: standing, showing, hitting, blocking, hurt.
constexpr double kTargets1[5][2] = {{0, 205}, {50, 205}, {270, 110}, {0, 205}, {-50, 205}};
// GlideFighter picks the row by the pose number, so the rows must stay in the order of the pose
// constants. The second fighter moves the opposite way: showing takes him 50 to the left, where
// the first goes 50 to the right.
constexpr double kTargets2[5][2] = {{460, 205}, {410, 205}, {220, 110}, {460, 205}, {510, 205}};

C_SmallGame::Setup Game06Setup()
{
    C_SmallGame::Setup s;
    s.number = 6;
    s.playTime = 61;
    s.playMusic = "2001.mp3";
    s.ownSounds = {"6013.wav", "6014.wav", "6015.wav", "6016.wav"};
    s.background = "G_6_003.txt";
    return s;
}

} // namespace

// Adds each player's keys to the standard layout, pad 0 for fighter 1 and pad 1 for fighter 2. It
// is built on the first call and kept, so the returned reference stays valid. The keys come from
// the same constants that UpdateBout tests, which keeps pad and keyboard in step.
const C_PadLayout& C_SmallGame06::DuelLayout()
{
    static const C_PadLayout layout = [] {
        C_PadLayout l = C_PadLayout::Standard();
        for (int pad = 0; pad < 2; ++pad) {
            const int(&hands)[3] = pad == 0 ? kHandKeys1 : kHandKeys2;
            l.AddKey(plat::PadButton::DpadLeft, hands[0], pad)
                .AddKey(plat::PadButton::DpadUp, hands[1], pad)
                .AddKey(plat::PadButton::DpadRight, hands[2], pad)
                .AddKey(plat::PadButton::A, kHitKeys[pad], pad)
                .AddKey(plat::PadButton::B, kBlockKeys[pad], pad);
        }
        return l;
    }();
    return layout;
}

// An unknown pose gives the standing sprite, in line with GlideFighter, which falls back to row 0
// for it.
C_SmallGameSprite& C_SmallGame06::Fighter::ForPose(int pose) const
{
    switch (pose) {
    case kShowing:
        return *showing;
    case kHitting:
        return *hitting;
    case kBlocking:
        return *blocking;
    case kHurt:
        return *hurt;
    default:
        return *standing;
    }
}

// Returns the winning side, 1 or 2, or 0 for a draw. A hand of 0 means none was chosen and loses
// to any real one. For example, 3 against 2 gives 1, while 2 against 3 falls through to 2.
int C_SmallGame06::HandWinner(int a, int b)
{
    if (a == b) return 0; // equal hands, or none on both sides
    if (b == 0) return 1;
    if (a == 0) return 2;
    // 1 beats 3, 3 beats 2, 2 beats 1.
    if ((a == 1 && b == 3) || (a == 3 && b == 2) || (a == 2 && b == 1)) return 1;
    return 2;
}

C_SmallGame06::C_SmallGame06() : C_SmallGame(Game06Setup())
{
    Load();
}

C_SmallGame06::~C_SmallGame06() = default;

void C_SmallGame06::Load()
{
    LoadFirst();
    piece007 = Sprite("G_6_007.txt");
    timeDigits = Sprite("G_6_008.txt");
    keyHints = Sprite("G_6_030.txt");
    keyHints1 = Sprite("G_6_031.txt");
    keyHints2 = Sprite("G_6_032.txt");
    Fighter* fighters[2] = {&fighter1, &fighter2};
    for (int p = 0; p < 2; ++p) {
        // Both fighters use the same last digits, so the second one's hand is "G_6_05" + "2.txt".
        const std::string g = p == 0 ? "G_6_04" : "G_6_05";
        fighters[p]->standing = Sprite(g + "0.txt");
        fighters[p]->showing = Sprite(g + "1.txt");
        fighters[p]->hand = Sprite(g + "2.txt");
        fighters[p]->hitting = Sprite(g + "3.txt");
        fighters[p]->hurt = Sprite(g + "4.txt");
        fighters[p]->blocking = Sprite(g + "5.txt");
    }
    healthBar1 = Sprite("G_6_046.txt");
    healthBar2 = Sprite("G_6_056.txt");
    namePlates = Sprite("G_6_033.txt");
    zoomChant = Sprite("G_6_034.txt");
    standingChant = Sprite("G_6_035.txt");
    resultBanner = Sprite("G_6_057.txt");
    LoadLast();
    health1 = health2 = 10;
    // The bars show the health itself from the start, so that 0 is free to show an empty row.
    healthBar1->SetAnimation(health1);
    healthBar2->SetAnimation(health2);
    fighter1Position = fighter1Base = {0, 205};
    fighter2Position = fighter2Base = {460, 205};
    pose1 = pose2 = kStanding;
    boutState = kChoosing;
    // Zero means no hand chosen yet; real hands are 1 to 3.
    hand1 = hand2 = 0;
    action1 = action2 = kNoAction;
    computerDelay = 0;
    chantScale = 1.0f;
    againstComputer = 1;
    // A value outside 0 to 2, the results DecideResult can give, marks the duel as undecided.
    result = 1000;
    chantPosition = {305, 245};
}

void C_SmallGame06::OnPlayStart()
{
    boutTimeStart = now;
}

bool C_SmallGame06::UpdatePlay()
{
    standingChant->Advance();
    // Runs before the two tests below, so a blow that empties a bar leads to the knock-out in the
    // same frame.
    UpdateBout();
    if (boutState == kOver) return true;
    // A knock-out takes the place of the pause in the frame the health runs out.
    if ((health1 == 0 || health2 == 0) && boutState < kKnockOut) {
        // The state test above lets this happen once. Without it the empty bar would restart the
        // clock every frame and the knock-out would never run out.
        boutState = kKnockOut;
        boutTimeStart = now;
    }
    return false;
}

// DecideResult looks at the health alone, so it also settles a duel in which both fighters are
// still standing.
void C_SmallGame06::EndPlay()
{
    C_SmallGameBackend& b = Backend();
    SetPhase(kResult);
    DecideResult();
    b.StopAllMusic();
    b.PlayMusic(kResultMusic);
}

void C_SmallGame06::UpdateResult()
{
    C_SmallGameBackend& b = Backend();
    // The result ends by itself after resultTime or earlier by a press. The press also cuts off
    // the two sounds DecideResult may have started.
    if (Elapsed() >= setup.resultTime) {
        done = 1;
        b.StopAllMusic();
        return;
    }
    resultPrompt->Advance();
    if (IsPress()) {
        done = 1;
        b.StopAllMusic();
        b.StopSound("6004.wav");
        b.StopSound("6005.wav");
    }
}

// Also restarts the pose's clock, from which GlideFighter measures the 0.1 s move, so poses should
// be changed through here.
void C_SmallGame06::SetPose(int player, int pose)
{
    (player == 1 ? pose1 : pose2) = pose;
    (player == 1 ? poseTime1 : poseTime2) = now;
}

// Moves a fighter in a straight line from base to the place of his pose. base is where the glide
// began and takes the new place once the time is up. From standing to hitting, fighter 1 is at
// (135, 157.5) after 0.05 s, halfway between (0, 205) and (270, 110).
void C_SmallGame06::GlideFighter(int player)
{
    const int pose = player == 1 ? pose1 : pose2;
    const float t = now - (player == 1 ? poseTime1 : poseTime2);
    const Fighter& f = player == 1 ? fighter1 : fighter2;
    C_Vector2& position = player == 1 ? fighter1Position : fighter2Position;
    C_Vector2& base = player == 1 ? fighter1Base : fighter2Base;
    const double* target = (player == 1 ? kTargets1 : kTargets2)[pose >= 0 && pose <= 4 ? pose : 0];
    f.ForPose(pose).Advance();
    // A fighter glides to each new pose's place in 0.1 s.
    if (t <= 0.1f) {
        position.x = base.x - (base.x - target[0]) * t / 0.1f;
        position.y = base.y - (base.y - target[1]) * t / 0.1f;
    } else {
        position = base = {target[0], target[1]};
    }
}

// Advances the glides and then the bout by one step. Every change of state restarts boutTimeStart,
// so e counts from the start of the state in hand.
void C_SmallGame06::UpdateBout()
{
    GlideFighter(1);
    GlideFighter(2);
    C_SmallGameBackend& b = Backend();
    const float e = now - boutTimeStart;
    switch (boutState) {
    case kChoosing: {
        // The choice closes after 2 s even if a hand is missing; HandWinner then gives the bout to
        // the side that has one, or a draw if neither has.
        if (e >= 2.0f) {
            boutTimeStart = now;
            boutState = kShowingHands;
            ResolveHands();
            zoomChant->SetAnimation(0);
            standingChant->SetAnimation(0);
            return;
        }
        // The two seconds are split into three equal parts, showing animations 0, 1 and 2.
        if (e >= 4.0f / 3.0f) {
            zoomChant->SetAnimation(2);
            standingChant->SetAnimation(2);
        } else if (e >= 2.0f / 3.0f) {
            zoomChant->SetAnimation(1);
            standingChant->SetAnimation(1);
        }
        // The chant zooms in during the first half of each second and then holds. At e = 0.25, g
        // is 0.5, so the scale is 1.5, the alpha 127 and the position (330, 270).
        const float f = e - float(int(e));
        const float g = 2 * f < 1 ? 2 * f : 1;
        chantScale = 2 - g;
        chantAlpha = int(255 * g);
        chantPosition = {305 + 50.0 * g, 245 + 50.0 * g};
        // Two chosen hands end the wait early. The keys are read below this test, so a hand picked
        // now takes effect on the next frame.
        if (hand1 != 0 && hand2 != 0) {
            boutTimeStart = now;
            boutState = kShowingHands;
            ResolveHands();
            return;
        }
        if (hand1 == 0)
            for (int k = 0; k < 3; ++k)
                if (KeyPressed(kHandKeys1[k])) hand1 = k + 1;
        if (hand2 == 0) {
            // The computer draws its hand at random, without regard to hand1, on the first frame
            // it has none.
            if (againstComputer)
                hand2 = RandomInt(1, 3);
            else
                for (int k = 0; k < 3; ++k)
                    if (KeyPressed(kHandKeys2[k])) hand2 = k + 1;
        }
        break;
    }
    case kShowingHands:
        if (e >= 1.0f) {
            boutTimeStart = now;
            if (boutWinner == 0) {
                boutState = kChoosing; // the bout is played again
                // The hands must be emptied, or the test for two chosen hands would end the next
                // choosing at once.
                hand1 = hand2 = 0;
                action1 = action2 = kNoAction;
                computerDelay = 0;
            } else {
                boutState = kReacting;
            }
            SetPose(1, kStanding);
            SetPose(2, kStanding);
        }
        break;
    case kReacting: {
        // Just the winner's action cuts the 3 s short. The loser's is stored and waits, so he can
        // have a block ready when the winner strikes.
        const int winnerAction = boutWinner == 1 ? action1 : boutWinner == 2 ? action2 : kNoAction;
        if (e >= 3.0f || winnerAction != kNoAction) {
            boutTimeStart = now;
            boutState = kPause;
            ResolveAttack();
            return;
        }
        // The first action stands for the whole bout, and hit is tested before block when both
        // keys are pressed.
        if (action1 == kNoAction) {
            if (KeyPressed(kHitKeys[0])) {
                action1 = kHit;
                SetPose(1, kHitting);
            } else if (KeyPressed(kBlockKeys[0])) {
                action1 = kBlock;
                SetPose(1, kBlocking);
            }
        }
        if (action2 == kNoAction) {
            if (!againstComputer) {
                if (KeyPressed(kHitKeys[1])) {
                    action2 = kHit;
                    SetPose(2, kHitting);
                } else if (KeyPressed(kBlockKeys[1])) {
                    action2 = kBlock;
                    SetPose(2, kBlocking);
                }
            } else if (computerDelay == 0) {
                // Zero means the delay is not drawn yet. The drawn values run from 0.05 to 0.5 s
                // and are never zero, so it is drawn once a bout; 200 gives 0.2 s.
                computerDelay = float(RandomInt(50, 500)) * 0.001f;
            } else if (e >= computerDelay) {
                // Nine times in ten the computer does the right thing: block a lost bout, hit a won one.
                const bool right = RandomInt(1, 100) <= 90;
                const bool won = boutWinner == 2;
                // Equal flags mean hit: won and right, or lost and wrong. A won bout played wrong
                // gives a block, and so does a lost one played right.
                action2 = (won == right) ? kHit : kBlock;
                SetPose(2, action2 == kHit ? kHitting : kBlocking);
            }
        }
        break;
    }
    case kPause:
        if (e >= 1.0f) {
            boutTimeStart = now;
            boutState = kChoosing;
            b.PlaySound("6013.wav");
            // Everything a bout has gathered is reset here, including computerDelay, so that the
            // computer draws a new reaction time.
            hand1 = hand2 = 0;
            action1 = action2 = kNoAction;
            computerDelay = 0;
            SetPose(1, kStanding);
            SetPose(2, kStanding);
        }
        break;
    case kKnockOut:
        // UpdatePlay looks for kOver right after this call, so the play ends in the same frame.
        if (e >= 2.0f) {
            boutTimeStart = now;
            boutState = kOver;
        }
        break;
    default:
        break;
    }
}

// Closes the choosing, whether by time or by two chosen hands. Hands 1 to 3 become animations 0 to
// 2. A missing hand keeps its old animation, which DrawFighters does not show.
void C_SmallGame06::ResolveHands()
{
    if (hand1 != 0 || hand2 != 0) {
        if (hand1 != 0) fighter1.hand->SetAnimation(unsigned(hand1 - 1));
        if (hand2 != 0) fighter2.hand->SetAnimation(unsigned(hand2 - 1));
    }
    boutWinner = HandWinner(hand1, hand2);
    SetPose(1, kShowing);
    SetPose(2, kShowing);
}

// Settles the bout from the two actions. A hit by the winner costs the loser 1 point if he
// blocked, 2 if he did nothing and 3 if he tried to hit back. A winner who blocks or lets the time
// run out does no damage.
void C_SmallGame06::ResolveAttack()
{
    const int w = boutWinner;
    if (w != 1 && w != 2) return;
    // Turns 1 into 2 and 2 into 1.
    const int loser = 3 - w;
    const int winnerAction = w == 1 ? action1 : action2;
    const int loserAction = loser == 1 ? action1 : action2;
    C_SmallGameBackend& b = Backend();
    if (winnerAction == kNoAction) {
        SetPose(1, kStanding);
        SetPose(2, kStanding);
        return;
    }
    if (winnerAction != kHit) return; // the winner blocked
    if (loserAction == kBlock) {
        LoseHealth(loser, 1);
        b.PlaySound("6016.wav");
        return;
    }
    // A blocked hit has returned above, so the loser is shown hurt just for an open one.
    LoseHealth(loser, loserAction == kHit ? 3 : 2);
    SetPose(loser, kHurt);
    b.PlaySound("6015.wav");
}

// Health is unsigned, so a loss greater than what is left must stop at 0: 1 minus 3 would wrap
// round to a huge number, and UpdatePlay's test for 0 would miss the knock-out. The bar's
// animation is the health itself.
void C_SmallGame06::LoseHealth(int player, int amount)
{
    uint32_t& health = player == 1 ? health1 : health2;
    health = uint32_t(amount) <= health ? health - uint32_t(amount) : 0;
    (player == 1 ? healthBar1 : healthBar2)->SetAnimation(health);
}

void C_SmallGame06::DecideResult()
{
    result = health1 > health2 ? 1 : health1 < health2 ? 2 : 0;
    C_SmallGameBackend& b = Backend();
    if (againstComputer) {
        // The banner has separate images for the two modes: 0, 1 and 4 for win, loss and draw
        // against the computer; 2, 3 and 5 for player 1, player 2 and draw between two players.
        resultBanner->SetAnimation(result == 1 ? 0 : result == 2 ? 1 : 4);
        if (result == 1) b.PlaySound("6004.wav");
        if (result == 2) b.PlaySound("6005.wav");
    } else {
        resultBanner->SetAnimation(result == 1 ? 2 : result == 2 ? 3 : 5);
        // Between two players the same sound plays for any result, while a draw against the
        // computer has none.
        b.PlaySound("6004.wav");
    }
}

unsigned C_SmallGame06::GetResultBannerAnimation() const
{
    return resultBanner->GetAnimation();
}

void C_SmallGame06::RenderPlay()
{
    background->Draw(0, 0);
    piece007->Draw(350, 15);
    // One sprite serves several places here and below, so its animation has to be set before each
    // draw.
    keyHints->SetAnimation(0);
    keyHints->Draw(10, 5);
    keyHints->SetAnimation(1);
    keyHints->Draw(470, 5);
    struct Hint
    {
        unsigned animation;
        double x, y;
    };
    constexpr Hint hints1[] = {{3, 10, 135}, {4, 70, 135}, {0, 10, 530}, {1, 70, 530}, {2, 130, 530}};
    constexpr Hint hints2[] = {{3, 670, 135}, {4, 730, 135}, {0, 610, 530}, {1, 670, 530}, {2, 730, 530}};
    for (const Hint& h : hints1) {
        keyHints1->SetAnimation(h.animation);
        keyHints1->Draw(h.x, h.y);
    }
    for (const Hint& h : hints2) {
        keyHints2->SetAnimation(h.animation);
        keyHints2->Draw(h.x, h.y);
    }
    healthBar1->Draw(117, 65);
    healthBar2->Draw(492, 65);
    namePlates->SetAnimation(0);
    namePlates->Draw(255, 15);
    // The second plate depends on the opponent: 2 for the computer, 1 for a second player.
    namePlates->SetAnimation(againstComputer ? 2 : 1);
    namePlates->Draw(475, 15);
    DrawFighters();
    DrawTimeDigits(*timeDigits, int(setup.playTime - Elapsed()), 365, 405, 28);
}

void C_SmallGame06::DrawFighters()
{
    // The chant values are kept up to date just during the choosing, so it is drawn in that state
    // alone.
    if (boutState == kChoosing) {
        standingChant->Draw(237, 270);
        zoomChant->DrawEx(chantPosition.x, chantPosition.y, 0, 0, 0, chantScale, chantScale,
                          uint32_t(chantAlpha) << 24 | 0x00FFFFFF);
    }
    fighter1.ForPose(pose1).Draw(fighter1Position.x, fighter1Position.y);
    // The hand is placed relative to the fighter and so glides along with him; with no hand chosen
    // nothing is drawn.
    if (pose1 == kShowing && hand1 != 0)
        fighter1.hand->Draw(fighter1Position.x + 220, fighter1Position.y + 150);
    fighter2.ForPose(pose2).Draw(fighter2Position.x, fighter2Position.y);
    if (pose2 == kShowing && hand2 != 0)
        fighter2.hand->Draw(fighter2Position.x - 20, fighter2Position.y + 150);
}

void C_SmallGame06::DrawResult()
{
    // DecideResult has to run first, as it selects the animation shown here.
    resultBanner->Draw(222, 259);
}
