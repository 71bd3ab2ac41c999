/*
 * Joins a player figure and a thrower to the shared phases. Both are built between the two halves
 * of the common load and started together when play begins; the player updates first, so the
 * thrower tests its items against the player's position of the same frame. The player keeps the
 * score, and the base's copy is refreshed from it.
 */
#include "minigames/SmallGame01.h"

#include "minigames/SmallGame01Player.h"
#include "minigames/SmallGame01Thrower.h"

namespace {
C_SmallGame::Setup Game01Setup()
{
    C_SmallGame::Setup s;
    s.number = 1;
    s.instructionTime = 20;
    s.bannerTime = 3;
    s.playTime = 50;
    s.resultTime = 10;
    s.playMusic = "2001.mp3";
    s.ownSounds = {"6007.wav", "6008.wav", "6009.wav", "6010.wav"};
    s.background = "G_1_003.txt";
    return s;
}
} // namespace

C_SmallGame01::C_SmallGame01() : C_SmallGame(Game01Setup())
{
    Load();
}

C_SmallGame01::~C_SmallGame01() = default;

void C_SmallGame01::Load()
{
    LoadFirst();
    player = std::make_unique<C_SmallGame01_Player>();
    thrower = std::make_unique<C_SmallGame01_Thrower>();
    thrower->SetPlayer(player.get());
    LoadLast();
}

int C_SmallGame01::GetResult() const
{
    return player->GetScore();
}

void C_SmallGame01::OnPlayStart()
{
    player->Start();
    thrower->Start();
}

bool C_SmallGame01::UpdatePlay()
{
    player->Update();
    thrower->Update();
    score = player->GetScore();
    // Play has no end of its own here; it runs to the time limit.
    return false;
}

void C_SmallGame01::EndPlay()
{
    score = player->GetScore();
    C_SmallGame::EndPlay();
}

void C_SmallGame01::RenderPlay()
{
    DrawBackground();
    player->Render();
    thrower->Render();
}
