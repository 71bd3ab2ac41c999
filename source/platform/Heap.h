#pragma once
// The process's heap, set up for a program that decodes and releases many pictures of a few MB.

namespace plat {

// Keeps freed memory in the process for the next allocation instead of handing it back to the
// system, serves large buffers from the heap too, and asks the system to back the heap's first
// 120 MiB with huge pages where it offers them on request. A page of fresh memory costs a fault
// when it is first touched: a picture released and another decoded then reuse the same pages, and
// fresh memory faults once per 2 MiB instead of once per 4 KiB. Call once, before the big loads.
void PrepareHeap();

} // namespace plat
