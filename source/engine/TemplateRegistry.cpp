/*
 * Reads the template file into a map and answers lookups by key from it. GetInstance makes the
 * shared registry, whose constructor runs Load, which reads the whole file and hands its bytes to
 * Parse. Find returns pointers into the map; as nothing changes the map after Load, they hold for
 * as long as the registry lives.
 */
#include "engine/TemplateRegistry.h"

#include "engine/DataNote.h"
#include "engine/Error.h"
#include "engine/MemoryStream.h"
#include "engine/WholeFile.h"

#include <vector>

namespace {

C_TemplateRegistry* g_registry = nullptr;

} // namespace

std::string C_TemplateRegistry::Parse(const uint8_t* data, size_t size,
                                      std::map<std::string, C_Template>& out, size_t* used)
{
    C_MemoryStream in(data, size);
    const std::string why = Parse(in, out);
    // Taken on failure too, before the stream goes out of scope.
    if (used) *used = in.Tell();
    return why;
}

std::string C_TemplateRegistry::Parse(CustomIStream& in, std::map<std::string, C_Template>& out)
{
    const int32_t count = CustomIStream::ReadInt(in);
    if (in.Truncated()) return "no template count";
    if (count < 0) return "negative template count " + std::to_string(count);
    // Each template takes at least 20 bytes, so a count the file cannot hold ends at the first
    // missing one: no allocation and no loop longer than the file.
    for (int32_t i = 0; i < count; ++i) {
        // Built apart from `out` and added only once complete. Truncation is tested after each
        // group of reads and before their values are relied on, so a template cut short is never
        // added.
        C_Template t;
        const std::string where = "template " + std::to_string(i) + " of " + std::to_string(count);
        t.key = CustomIStream::ReadString(in);
        t.texture = CustomIStream::ReadString(in);
        if (in.Truncated()) return where + ": name truncated";
        t.animationCount = CustomIStream::ReadInt(in);
        t.offsetX = CustomIStream::ReadInt(in);
        t.offsetY = CustomIStream::ReadInt(in);
        if (in.Truncated()) return where + ": truncated";
        // Must come before the loop, which writes to arrays of kMaxAnimations entries: 64 fills
        // indices 0 to 63, 65 is refused, and 0 is valid and skips the loop.
        if (t.animationCount < 0 || t.animationCount > C_Template::kMaxAnimations)
            return where + " (" + t.key + "): " + std::to_string(t.animationCount) +
                   " animations (at most 64)";
        for (int32_t a = 0; a < t.animationCount; ++a) {
            t.firstFrame[a] = CustomIStream::ReadInt(in);
            t.lastFrame[a] = CustomIStream::ReadInt(in);
            t.delay[a] = CustomIStream::ReadFloat(in);
        }
        if (in.Truncated()) return where + " (" + t.key + "): animation truncated";
        out.emplace(t.key, t);
    }
    return {};
}

C_TemplateRegistry* C_TemplateRegistry::GetInstance()
{
    // The pointer is set only after the constructor returns. When Load throws, it stays null and
    // the next call tries again.
    if (!g_registry) g_registry = new C_TemplateRegistry();
    return g_registry;
}

bool C_TemplateRegistry::Exists()
{
    return g_registry != nullptr;
}

C_TemplateRegistry::C_TemplateRegistry()
{
    last = templates.end();
    Load();
}

C_TemplateRegistry::~C_TemplateRegistry()
{
    // An instance made directly, not through GetInstance, must not clear the pointer to the shared
    // one.
    if (g_registry == this) g_registry = nullptr;
}

void C_TemplateRegistry::Load()
{
    // Without templates no screen can be drawn: a file that is not there, cannot be read or holds
    // nothing is noted; a damaged one is refused.
    last = templates.end();
    std::vector<uint8_t> bytes;
    std::string unreadable;
    if (!ReadWholeFile(path, bytes, &unreadable, E_FileKind::kTemplates)) {
        NoteData(path + ": " + (unreadable.empty() ? "missing" : unreadable) + ", no templates");
        return;
    }
    size_t used = 0;
    const std::string why = Parse(bytes.data(), bytes.size(), templates, &used);
    if (!why.empty()) {
        templates.clear();
        // Clearing the map invalidates iterators to its elements, so `last` goes back to end(),
        // the mark for no remembered hit.
        last = templates.end();
        throw Error("C_TemplateRegistry::Load(): " + path + " is damaged: " + why, __FILE__, __LINE__);
    }
    last = templates.end();
    if (templates.empty()) NoteData(path + ": holds no templates");
    // Extra bytes do not make the file damaged: with 1000 bytes and templates ending at 940, the
    // note reports 60 and the templates stay loaded.
    if (used < bytes.size())
        NoteData(path + ": " + std::to_string(bytes.size() - used) + " bytes after the last of its " +
                 std::to_string(templates.size()) + " templates, left out");
}

const C_Template* C_TemplateRegistry::Find(const std::string& key)
{
    // Repeated lookups of one key skip the search. end() is ruled out first because it cannot be
    // dereferenced; a miss keeps the earlier hit.
    if (last != templates.end() && last->first == key) return &last->second;
    auto it = templates.find(key);
    if (it == templates.end()) return nullptr;
    last = it;
    return &it->second;
}
