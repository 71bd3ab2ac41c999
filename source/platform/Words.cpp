#include "platform/Words.h"

#include "platform/Encoding.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

// Where the installed catalogs stand from the program's own folder (set by the build from the
// install layout).
#ifndef QV_LOCALE_FROM_PROGRAM
#define QV_LOCALE_FROM_PROGRAM ""
#endif

namespace {

struct S_Word
{
    const char* english;
    const char* chinese; // UTF-8
};

// The zh_TW catalog, sorted by the English (written by po/CatalogTable.py at build time). Built
// in, because the game's screens speak Chinese on any machine: glibc's gettext answers with the
// English under LANG=C or a locale that is not generated, and an installed catalog may be missing.
constexpr S_Word kChinese[] = {
#include "platform/GameWordsTable.inc"
};

constexpr const char* kDomain = "quorvane";

// The catalogs' folder: the installed one beside the program, else the build tree's locale/.
std::string CatalogFolder()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) return {};
    const fs::path relative = QV_LOCALE_FROM_PROGRAM;
    for (const fs::path& folder : {relative.empty() ? fs::path() : program.parent_path() / relative,
                                   program.parent_path() / "locale"}) {
        if (!folder.empty() && fs::is_directory(folder, ec)) return folder.lexically_normal().string();
    }
    return {};
}

} // namespace

namespace plat {

std::string GameWord(const char* english)
{
    static std::map<std::string, std::string, std::less<>> s_Converted;
    static std::mutex s_Lock;
    const auto found =
        std::lower_bound(std::begin(kChinese), std::end(kChinese), english,
                         [](const S_Word& w, const char* e) { return std::strcmp(w.english, e) < 0; });
    if (found == std::end(kChinese) || std::strcmp(found->english, english) != 0) return english;
    const std::lock_guard<std::mutex> hold(s_Lock);
    auto it = s_Converted.find(english);
    if (it == s_Converted.end()) it = s_Converted.emplace(english, Utf8ToCp950(found->chinese)).first;
    return it->second;
}

std::string PlayerWord(const char* english)
{
    static std::once_flag s_Bound;
    std::call_once(s_Bound, [] {
        // Only the messages' category: numbers, collation and the character type stay "C", so
        // nothing the game writes or traces changes with the locale.
        std::setlocale(LC_MESSAGES, "");
        const std::string folder = CatalogFolder();
        if (!folder.empty()) bindtextdomain(kDomain, folder.c_str());
        bind_textdomain_codeset(kDomain, "UTF-8");
    });
    return dgettext(kDomain, english);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string out;
    auto value = values.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && value != values.end()) {
            out += *value++;
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace plat
