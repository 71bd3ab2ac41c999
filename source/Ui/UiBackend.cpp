#include "UiBackend.h"

#include "HitMap.h"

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

void OfferPadTargets(const C_HitMap& map, double left, double top)
{
    C_UiBackend& ui = C_UiBackend::Get();
    for (const C_HitMap::S_Aim& aim : map.Aims()) ui.OfferPadTarget(left + aim.x, top + aim.y, 1, 1);
}
