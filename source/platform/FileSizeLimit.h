#pragma once
// A process with a limit on the size of the files it writes.

namespace plat {

// From now on a write past the process's file-size limit fails (EFBIG) instead of ending the
// process with SIGXFSZ: a save that runs into the limit is then refused like one on a full disk.
void LetWritesPastTheSizeLimitFail();

} // namespace plat
