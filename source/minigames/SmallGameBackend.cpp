/*
 * Holds a non-owning pointer to the backend in use; null falls back to the engine's.
 */
#include "minigames/SmallGameBackend.h"

namespace {
C_SmallGameBackend* s_Installed = nullptr;
}

C_SmallGameBackend& C_SmallGameBackend::Get()
{
    return s_Installed ? *s_Installed : GetEngineSmallGameBackend();
}

void C_SmallGameBackend::Install(C_SmallGameBackend* backend)
{
    s_Installed = backend;
}
