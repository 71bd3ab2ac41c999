// Linked into every test program of the engine: the whole process runs on the headless platform
// (no display, sound card or joystick needed), chosen before any test runs.
#include "platform/Headless.h"

namespace {
const bool kHeadless = [] {
    plat::SetHeadless(true);
    return true;
}();
} // namespace
