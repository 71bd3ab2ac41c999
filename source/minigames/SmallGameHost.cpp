// The host before the games exist: a started game ends at once with result 0.
#include "minigames/SmallGameHost.h"

namespace {
C_SmallGameHost* s_Host = nullptr;
}

C_SmallGameHost* C_SmallGameHost::GetInstance()
{
    if (!s_Host) s_Host = new C_SmallGameHost(); // deleted by the application object's teardown
    return s_Host;
}

C_SmallGameHost::C_SmallGameHost() = default;

C_SmallGameHost::~C_SmallGameHost()
{
    DeleteAll();
    if (s_Host == this) s_Host = nullptr;
}

void C_SmallGameHost::Start(int n)
{
    if (n >= 1 && n <= 6) lastGame = n;
}

void C_SmallGameHost::SetDuelAgainstComputer(bool) {}
void C_SmallGameHost::Update() {}
void C_SmallGameHost::Render() {}

bool C_SmallGameHost::IsIdle() const
{
    return currentGame == 0;
}

int C_SmallGameHost::Finish()
{
    if (currentGame != 0) return 0;
    lastGame = 0;
    DeleteAll();
    return 0;
}

void C_SmallGameHost::DeleteAll() {}
