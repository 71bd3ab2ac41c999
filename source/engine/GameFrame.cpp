/*
 * Keeps one unowned frame pointer, null until SetInstance stores one.
 */
#include "engine/GameFrame.h"

namespace {
C_GameFrame* g_frame = nullptr;
} // namespace

C_GameFrame* C_GameFrame::GetInstance()
{
    return g_frame;
}

void C_GameFrame::SetInstance(C_GameFrame* frame)
{
    g_frame = frame;
}
