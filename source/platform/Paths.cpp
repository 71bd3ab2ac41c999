#include "platform/Paths.h"

#include "packages/AsciiCase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace plat {

namespace {
namespace fs = std::filesystem;

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

// The entry of `folder` whose name matches `name` without regard to case, or empty.
std::string FindIgnoringCase(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    if (ec) return {};
    for (const fs::directory_entry& entry : it) {
        const std::string candidate = entry.path().filename().string();
        if (AsciiEqualNoCase(candidate, name)) return candidate;
    }
    return {};
}
} // namespace

std::string ResolvePath(const std::string& path)
{
    std::string spelled = path;
    std::replace(spelled.begin(), spelled.end(), '\\', '/');
    if (spelled.empty() || Exists(spelled)) return spelled;

    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= spelled.size()) {
        size_t slash = spelled.find('/', start);
        if (slash == std::string::npos) slash = spelled.size();
        parts.push_back(spelled.substr(start, slash - start));
        start = slash + 1;
    }

    std::string result;
    bool matching = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string next = part;
        if (matching && !part.empty() && part != "." && part != "..") {
            const std::string candidate = result + part;
            if (!Exists(candidate)) {
                const std::string found = FindIgnoringCase(result, part);
                if (found.empty())
                    matching = false;
                else
                    next = found;
            }
        }
        result += next;
        if (i + 1 < parts.size()) result += '/';
    }
    return result;
}

} // namespace plat
