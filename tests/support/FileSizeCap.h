#pragma once
// While it stands, no file of the process may grow past BYTES: a write beyond fails (EFBIG), as on
// a full disk. The one failure of a write that holds for root too.
#include "platform/FileSizeLimit.h"

#include <sys/resource.h>

class FileSizeCap
{
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        plat::LetWritesPastTheSizeLimitFail();
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit capped = old;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() { setrlimit(RLIMIT_FSIZE, &old); }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit old{};
};
