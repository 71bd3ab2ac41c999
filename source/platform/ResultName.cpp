/*
 * Turns a result code into text by a linear search of a small fixed table, with a hexadecimal
 * spelling for codes not in it.
 */
#include "platform/ResultName.h"

#include <cstdio>

namespace plat {

std::string ResultName(int32_t code)
{
    struct Entry
    {
        int32_t code;
        const char* name;
    };
    static const Entry kNames[] = {
        {kResultOk, "S_OK"},
        {kResultFail, "E_FAIL"},
        {kResultOutOfMemory, "E_OUTOFMEMORY"},
        {kResultInvalidArgument, "E_INVALIDARG"},
        {kResultNotFound, "ERROR_FILE_NOT_FOUND"},
        {kResultDeviceLost, "D3DERR_DEVICELOST"},
        {kResultDeviceNotReset, "D3DERR_DEVICENOTRESET"},
        {kResultInvalidCall, "D3DERR_INVALIDCALL"},
        {kResultInputLost, "DIERR_INPUTLOST"},
        {kResultNotAcquired, "DIERR_NOTACQUIRED"},
    };
    for (const Entry& e : kNames)
        if (e.code == code) return e.name;
    char text[16];
    // The cast prints a negative code by its bit pattern: -1 gives "0xFFFFFFFF", ten characters
    // and a terminator, within the 16.
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
    return text;
}

} // namespace plat
