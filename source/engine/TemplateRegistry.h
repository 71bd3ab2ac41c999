#pragma once
// The sprite templates of "data/template/template.bin", read once at start: each names a
// picture, an offset added to every draw position and up to 64 animations (frame ranges with a
// delay per frame). Screens name their art only by template keys ("MNU_1_0.txt").
#include "engine/CustomIStream.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

struct C_Template
{
    static constexpr int kMaxAnimations = 64;
    int32_t animationCount = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    std::string texture;
    std::string key;
    int32_t firstFrame[kMaxAnimations] = {};
    int32_t lastFrame[kMaxAnimations] = {};
    float delay[kMaxAnimations] = {};
};

class C_TemplateRegistry
{
public:
    // The registry, made (and loaded) on first call; the application object deletes it.
    static C_TemplateRegistry* GetInstance();
    // True when an instance exists (without making one).
    static bool Exists();

    // Loads the template file; a missing or unreadable file gives an empty registry with a note
    // (console and stderr), a damaged one throws.
    C_TemplateRegistry();
    ~C_TemplateRegistry();
    C_TemplateRegistry(const C_TemplateRegistry&) = delete;
    C_TemplateRegistry& operator=(const C_TemplateRegistry&) = delete;

    // The template of `key` (exact bytes), or null.
    const C_Template* Find(const std::string& key);
    size_t Size() const { return templates.size(); }

    // Parses a template file into `out` (the first of two equal keys stays). Returns an empty
    // string, or what is wrong with the file (then `out` holds what was read before).
    static std::string Parse(CustomIStream& in, std::map<std::string, C_Template>& out);
    // The same over the bytes of a file held in memory; `used`, when given, receives the bytes the
    // templates took (less than `size` for a grown file).
    static std::string Parse(const uint8_t* data, size_t size, std::map<std::string, C_Template>& out,
                             size_t* used = nullptr);

private:
    void Load();

    std::map<std::string, C_Template> templates;
    std::map<std::string, C_Template>::const_iterator last;
    std::string path = "data/template/template.bin";
};
