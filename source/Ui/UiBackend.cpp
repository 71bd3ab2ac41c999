/*
 * Offers every aim point of a hit map, shifted to screen coordinates, as a one-pixel pad target.
 */
#include "UiBackend.h"

#include "HitMap.h"

void OfferPadTargets(const C_HitMap& map, double left, double top)
{
    C_UiBackend& ui = C_UiBackend::Get();
    for (const C_HitMap::S_Aim& aim : map.Aims()) ui.OfferPadTarget(left + aim.x, top + aim.y, 1, 1);
}
