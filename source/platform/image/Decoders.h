#pragma once
// The picture decoders behind DecodePicture; each checks every size against the bytes there.
#include "platform/Picture.h"

#include <optional>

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

// A failure after the header gave a size that CheckSize accepted: the result keeps that size as the
// one the picture states, so that a damaged picture can still be stood in for at its own size.
inline DecodeResult Failure(std::string reason, long long width, long long height)
{
    DecodeResult r = Failure(std::move(reason));
    r.statedWidth = static_cast<int>(width);
    r.statedHeight = static_cast<int>(height);
    return r;
}

// False (with the reason in `r`) when width x height is not a size we decode.
bool CheckSize(long long width, long long height, DecodeResult& r);

DecodeResult DecodePng(const uint8_t* data, size_t size);
// The two roads of DecodePng. The plain one takes the layout every picture of the game has (8-bit
// RGB or RGBA, not interlaced, no tRNS), checked and inflated whole in one step; it gives nothing
// for any other layout and for anything it doubts (a checksum, a chunk it does not know, data past
// the image), which then goes to libpng, the one judge of damage.
std::optional<DecodeResult> DecodePlainPng(const uint8_t* data, size_t size);
DecodeResult DecodePngWithLibpng(const uint8_t* data, size_t size);
DecodeResult DecodeJpeg(const uint8_t* data, size_t size);
DecodeResult DecodeTga(const uint8_t* data, size_t size);
DecodeResult DecodeBmp(const uint8_t* data, size_t size);

} // namespace plat::image
