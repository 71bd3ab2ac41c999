// qvplay's input script: the input is the whole file, read as qvplay reads it; every line is taken
// or the file is refused with a reason.

#include "FuzzTemp.h"
#include "InputScript.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzDir() + "/input.txt";
    FuzzWrite(path, data, size);
    InputScript script;
    std::string error;
    if (!script.Load(path, error) && error.empty()) __builtin_trap(); // a refusal always says why
    return 0;
}
