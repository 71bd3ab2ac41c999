#pragma once
// Ending the process at once, without any teardown of the program's objects.

namespace plat {

// Ends the process with `code`. A hook installed by a test runs first; if it returns, the process
// still ends.
[[noreturn]] void Exit(int code);

} // namespace plat
