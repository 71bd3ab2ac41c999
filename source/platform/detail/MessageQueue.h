#pragma once
// The program's own message queue, shared by the plat implementations only.
#include "platform/Window.h"

namespace plat::detail {

bool TakeQueued(Message& out);
bool HasQueued();

} // namespace plat::detail
