#pragma once
// The system mouse cursor. A plain on/off switch (not a display counter): showing it once shows it,
// however often it was hidden before. Headless: only the switch is recorded.

namespace plat {

void ShowSystemCursor(bool show);
bool IsSystemCursorShown();

} // namespace plat
