#pragma once
// Ending the process at once, without any teardown of the program's objects.
#include <functional>

namespace plat {

// Ends the process with `code`. A hook installed by a test runs instead first; if it returns, the
// process still ends.
[[noreturn]] void Exit(int code);

// Tests: replaces the ending (the hook typically throws an exception of the test's own).
void SetExitHook(std::function<void(int code)> hook);

} // namespace plat
