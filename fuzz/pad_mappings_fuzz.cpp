// The player's game-controller mappings ("gamecontrollerdb.txt"): the input is the whole file, read
// as the controller hub reads it at start-up; any bytes are taken line by line or refused.
#include "FuzzTemp.h"

#include "engine/Controller.h"

#include "platform/Headless.h"
#include "platform/Input.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool open = [] {
        plat::SetHeadless(true);
        return plat::OpenInput() == plat::kInputOk;
    }();
    if (!open) __builtin_trap();
    const std::string path = FuzzDir() + "/gamecontrollerdb.txt";
    FuzzWrite(path, data, size);
    C_Controller::LoadPadMappings(path);
    return 0;
}
