#include "engine/TemplateRegistry.h"

#include "engine/DataNote.h"
#include "engine/Error.h"
#include "engine/WholeFile.h"

#include <cstring>
#include <vector>

namespace {

C_TemplateRegistry* g_registry = nullptr;

// Little-endian fields of the template file, each checked against the bytes there.
class Reader
{
public:
    Reader(const uint8_t* d, size_t n) : data(d), size(n) {}
    bool Int(int32_t& v)
    {
        if (size - pos < 4) return false;
        const uint32_t u =
            data[pos] | (data[pos + 1] << 8) | (data[pos + 2] << 16) | (uint32_t(data[pos + 3]) << 24);
        pos += 4;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool Float(float& v)
    {
        int32_t bits = 0;
        if (!Int(bits)) return false;
        std::memcpy(&v, &bits, 4);
        return true;
    }
    // A 32-bit byte count (the terminating NUL included) followed by the bytes.
    bool String(std::string& s)
    {
        int32_t n = 0;
        if (!Int(n) || n < 0 || static_cast<size_t>(n) > size - pos) return false;
        s.assign(reinterpret_cast<const char*>(data + pos), static_cast<size_t>(n));
        pos += static_cast<size_t>(n);
        if (!s.empty() && s.back() == '\0') s.pop_back();
        return true;
    }

    size_t Position() const { return pos; }

private:
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

} // namespace

std::string C_TemplateRegistry::Parse(const uint8_t* data, size_t size,
                                      std::map<std::string, C_Template>& out, size_t* used)
{
    Reader in(data, size);
    int32_t count = 0;
    if (!in.Int(count)) return "no template count";
    if (count < 0) return "negative template count " + std::to_string(count);
    // Each template takes at least 20 bytes, so a count the file cannot hold ends at the first
    // missing one: no allocation and no loop longer than the file.
    for (int32_t i = 0; i < count; ++i) {
        C_Template t;
        const std::string where = "template " + std::to_string(i) + " of " + std::to_string(count);
        if (!in.String(t.key) || !in.String(t.texture)) return where + ": name truncated";
        if (!in.Int(t.animationCount) || !in.Int(t.offsetX) || !in.Int(t.offsetY))
            return where + ": truncated";
        if (t.animationCount < 0 || t.animationCount > C_Template::kMaxAnimations)
            return where + " (" + t.key + "): " + std::to_string(t.animationCount) +
                   " animations (at most 64)";
        for (int32_t a = 0; a < t.animationCount; ++a)
            if (!in.Int(t.firstFrame[a]) || !in.Int(t.lastFrame[a]) || !in.Float(t.delay[a]))
                return where + " (" + t.key + "): animation truncated";
        out.emplace(t.key, t);
    }
    if (used) *used = in.Position();
    return {};
}

C_TemplateRegistry* C_TemplateRegistry::GetInstance()
{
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
    if (g_registry == this) g_registry = nullptr;
}

void C_TemplateRegistry::Load()
{
    // Without templates no screen can be drawn: a file that is not there, cannot be read or holds
    // nothing is noted; a damaged one is refused.
    last = templates.end();
    std::vector<uint8_t> bytes;
    std::string unreadable;
    if (!ReadWholeFile(path, bytes, &unreadable)) {
        NoteData(path + ": " + (unreadable.empty() ? "missing" : unreadable) + ", no templates");
        return;
    }
    size_t used = 0;
    const std::string why = Parse(bytes.data(), bytes.size(), templates, &used);
    if (!why.empty()) {
        templates.clear();
        last = templates.end();
        throw Error("C_TemplateRegistry::Load(): " + path + " is damaged: " + why, __FILE__, __LINE__);
    }
    last = templates.end();
    if (templates.empty()) NoteData(path + ": holds no templates");
    if (used < bytes.size())
        NoteData(path + ": " + std::to_string(bytes.size() - used) + " bytes after the last of its " +
                 std::to_string(templates.size()) + " templates, left out");
}

const C_Template* C_TemplateRegistry::Find(const std::string& key)
{
    if (last != templates.end() && last->first == key) return &last->second;
    auto it = templates.find(key);
    if (it == templates.end()) return nullptr;
    last = it;
    return &it->second;
}
