/*
 * Hands the exit code to an optional hook first; a hook that throws leaves Exit without ending the
 * process.
 */
#include "platform/Exit.h"
#include "platform/detail/Seams.h"

#include <cstdlib>
#include <functional>
#include <utility>

namespace plat {

namespace {
std::function<void(int)> g_hook;
} // namespace

void Exit(int code)
{
    if (g_hook) g_hook(code);
    std::exit(code);
}

void SetExitHook(std::function<void(int code)> hook)
{
    g_hook = std::move(hook);
}

} // namespace plat
