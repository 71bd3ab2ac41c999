#pragma once
// Shared by the plat implementations only.

namespace plat::detail {

// Whether window-system events wait in the event queue (injected input among them), so that the
// message loop takes them before the next frame runs.
bool HasWaitingEvents();

} // namespace plat::detail
