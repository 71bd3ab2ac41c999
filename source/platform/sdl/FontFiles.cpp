// Font faces by the names the game uses, found through fontconfig.
#include "platform/Text.h"

#include "platform/Words.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace plat {
namespace {

struct KnownFace
{
    const char* faceCp950;
    const char* family;
    const char* package;
};

// The game's face names and the free faces that stand in for them.
constexpr KnownFace kKnownFaces[] = {
    {"\xBC\xD0\xB7\xA2\xC5\xE9", "AR PL UKai TW", "fonts-arphic-ukai"},   // the Kai face
    {"\xB2\xD3\xA9\xFA\xC5\xE9", "AR PL UMing TW", "fonts-arphic-uming"}, // the Ming face
    {"KV_TERMINAL", "DejaVu Sans Mono", "fonts-dejavu-core"},
};

bool HasFamily(FcPattern* pattern, const std::string& family)
{
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
    }
    return false;
}

} // namespace

bool FindFamilyFile(const std::string& family, const std::string& package, FontFile& out, std::string& reason)
{
    static const bool initialised = [] {
        if (!FcInit()) return false;
        std::atexit(FcFini); // gives back fontconfig's caches, so that leak checks stay quiet
        return true;
    }();
    if (!initialised) {
        reason = "fontconfig could not be initialised";
        return false;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);

    // fontconfig always offers some face; only the family asked for will do.
    bool ok = false;
    if (match && result == FcResultMatch && HasFamily(match, family)) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            out.path = reinterpret_cast<const char*>(file);
            out.index = index;
            out.family = family;
            ok = true;
        }
    }
    if (match) FcPatternDestroy(match);
    if (!ok) reason = "the font family \"" + family + "\" is not installed (Debian package " + package + ")";
    return ok;
}

bool FindFontFile(std::string_view faceCp950, FontFile& out, std::string& reason)
{
    for (const KnownFace& known : kKnownFaces) {
        if (faceCp950 == known.faceCp950) {
            if (FindFamilyFile(known.family, known.package, out, reason)) return true;
            reason = "no font for the face " + std::string(faceCp950) + ": " + reason;
            return false;
        }
    }
    reason = "no font is known for the face " + std::string(faceCp950);
    return false;
}

std::string MissingFontWords(std::string_view faceCp950)
{
    FontFile found;
    std::string reason;
    if (FindFontFile(faceCp950, found, reason)) return {};
    for (const KnownFace& known : kKnownFaces) {
        if (faceCp950 == known.faceCp950)
            return Fill(
                PlayerWord("The font %s, which the game draws its text with, is not installed.\n"
                           "Install the Debian package %s (sudo apt install %s) and start the game again."),
                {known.family, known.package, known.package});
    }
    return {}; // a face the game does not know: the program's fault, not the player's
}

} // namespace plat
