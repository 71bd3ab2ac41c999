#pragma once
// File paths as the game spells them: "\" or "/" as separators, any letter case.
#include <string>

namespace plat {

// Turns every "\" into "/". When that path does not exist, each component is looked up again
// without regard to ASCII letter case, from the first that is missing on; the path found is
// returned. When a component has no match at all, the rest is kept as spelled (so that a file about
// to be created gets the name asked for). Relative paths stay relative to the working folder. The
// door's own lookup (ResolveAnyCase, packages/OpenFile.h), which says which of several names that
// differ only in case is taken.
std::string ResolvePath(const std::string& path);

} // namespace plat
