#pragma once
// Short symbolic names of the result codes that the platform layer reports with a failure.
#include <cstdint>
#include <string>

namespace plat {

// Result codes of our own platform layer, named as the program's reports name them.
inline constexpr int32_t kResultOk = 0;
inline constexpr int32_t kResultFail = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t kResultOutOfMemory = static_cast<int32_t>(0x8007000Eu);
inline constexpr int32_t kResultInvalidArgument = static_cast<int32_t>(0x80070057u);
inline constexpr int32_t kResultNotFound = static_cast<int32_t>(0x80070002u);
inline constexpr int32_t kResultDeviceLost = static_cast<int32_t>(0x88760868u);
inline constexpr int32_t kResultDeviceNotReset = static_cast<int32_t>(0x88760869u);
inline constexpr int32_t kResultInvalidCall = static_cast<int32_t>(0x8876086Cu);
inline constexpr int32_t kResultInputLost = static_cast<int32_t>(0x8007001Eu);
inline constexpr int32_t kResultNotAcquired = static_cast<int32_t>(0x8007000Cu);

// The name of a known code ("E_FAIL"), otherwise the code in hexadecimal ("0x12345678").
std::string ResultName(int32_t code);

} // namespace plat
