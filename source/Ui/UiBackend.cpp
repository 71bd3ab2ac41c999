#include "UiBackend.h"

namespace {
C_UiBackend* s_Installed = nullptr;
}

C_UiBackend& C_UiBackend::Get()
{
    return s_Installed ? *s_Installed : GetEngineUiBackend();
}

void C_UiBackend::Install(C_UiBackend* backend)
{
    s_Installed = backend;
}
