/*
 * Sets a process-wide signal disposition, which child processes inherit even across exec.
 */
#include "platform/FileSizeLimit.h"

#include <csignal>

namespace plat {

void LetWritesPastTheSizeLimitFail()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace plat
