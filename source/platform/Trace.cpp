/*
 * Calls the one process-wide sink directly, on the caller's thread, before Trace returns.
 */
#include "platform/Trace.h"

#include <utility>

namespace plat {

namespace {
TraceSink g_sink;
} // namespace

void SetTraceSink(TraceSink sink)
{
    g_sink = std::move(sink);
}

void Trace(const char* kind, const std::string& text)
{
    if (g_sink) g_sink(kind, text);
}

} // namespace plat
