#pragma once
// The headless switch: chosen once, by the program's entry point, qvplay or a test, before any other
// plat function runs. Headless means: SDL's "dummy" video and audio drivers, the software renderer,
// the main window active from its creation, the virtual clock (Clock.h) and message boxes written to
// stderr with their default answer (MessageBox.h). Game code never asks which mode is on; only the
// implementations in source/platform/ do.

namespace plat {

void SetHeadless(bool headless);
bool IsHeadless();

} // namespace plat
