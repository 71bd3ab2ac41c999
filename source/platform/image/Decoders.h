#pragma once
// The picture decoders behind DecodePicture; each checks every size against the bytes there.
#include "platform/Picture.h"

namespace plat::image {

// The largest picture the game can use: no screen or texture of it is larger than 4096 a side.
inline constexpr int kMaxSide = 4096;
inline constexpr long long kMaxPixels = 16LL * 1024 * 1024;

inline DecodeResult Failure(std::string reason)
{
    DecodeResult r;
    r.reason = std::move(reason);
    return r;
}

// False (with the reason in `r`) when width x height is not a size we decode.
bool CheckSize(long long width, long long height, DecodeResult& r);

DecodeResult DecodePng(const uint8_t* data, size_t size);
DecodeResult DecodeJpeg(const uint8_t* data, size_t size);
DecodeResult DecodeTga(const uint8_t* data, size_t size);
DecodeResult DecodeBmp(const uint8_t* data, size_t size);

} // namespace plat::image
