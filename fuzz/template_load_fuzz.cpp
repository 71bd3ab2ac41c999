// The template file as the game loads it: the registry reads "data/template/template.bin" below
// the working folder and refuses a damaged one with an Error; a file it takes has every template
// findable under its key, with at most 64 animations.
#include "FuzzTemp.h"
#include "engine/Error.h"
#include "engine/TemplateRegistry.h"

#include <filesystem>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The registry reads its file below the working folder: the fuzzing folder, for the load only.
    static const std::filesystem::path home = std::filesystem::current_path();
    static const bool made = std::filesystem::create_directories(FuzzDir() + "/data/template") || true;
    (void)made;
    FuzzWrite(FuzzDir() + "/data/template/template.bin", data, size);
    std::map<std::string, C_Template> parsed;
    const bool good = C_TemplateRegistry::Parse(data, size, parsed).empty();
    std::filesystem::current_path(FuzzDir());
    try {
        C_TemplateRegistry registry;
        std::filesystem::current_path(home);
        if (!good || registry.Size() != parsed.size()) __builtin_trap();
        for (const auto& [key, t] : parsed) {
            const C_Template* found = registry.Find(key);
            if (!found || found->key != key || found->animationCount < 0 ||
                found->animationCount > C_Template::kMaxAnimations)
                __builtin_trap();
        }
    } catch (const Error&) {
        // A damaged file is refused as a whole.
        std::filesystem::current_path(home);
        if (good) __builtin_trap();
    }
    return 0;
}
