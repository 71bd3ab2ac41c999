// The template file parser on arbitrary bytes.
#include "engine/TemplateRegistry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::map<std::string, C_Template> out;
    C_TemplateRegistry::Parse(data, size, out);
    return 0;
}
