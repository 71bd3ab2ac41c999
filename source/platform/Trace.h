#pragma once
// Trace lines: one event of the running program, "kind text". Nothing is recorded unless a sink is
// installed (qvplay writes them to its trace file as "FRAME kind text"). Kinds in use: request, state,
// box, console, sound, music, script, flag, mode.
#include <functional>
#include <string>

namespace plat {

using TraceSink = std::function<void(const char* kind, const std::string& text)>;

// Installs the sink (an empty function removes it).
void SetTraceSink(TraceSink sink);

// Hands one event to the sink, if any. `text` is CP950 bytes; it may hold line breaks.
void Trace(const char* kind, const std::string& text);

} // namespace plat
