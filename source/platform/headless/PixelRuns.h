#pragma once
// The software device's pixel arithmetic: modulation by a colour and source-alpha blending, for one
// pixel and for runs of pixels. Every result is the exactly rounded one, whichever way it is
// computed: runs work on two pixels at a time in 16-bit lanes (with SSE2 where the processor has
// it), where every channel's product and its rounding fit (255 * 255 + 255 + 128 < 65536).
#include "platform/Render.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::soft::pixels {

// a * b / 255, rounded (exact for 8-bit a and b).
inline uint32_t Mul(uint32_t a, uint32_t b)
{
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Multiplies each channel of `texel` by the matching channel of `colour` / 255.
inline Argb Modulate(Argb texel, Argb colour)
{
    if ((colour & 0x00FFFFFFu) == 0x00FFFFFFu)
        return (Mul(texel >> 24, colour >> 24) << 24) | (texel & 0x00FFFFFFu);
    return (Mul(texel >> 24, colour >> 24) << 24) | (Mul((texel >> 16) & 0xFF, (colour >> 16) & 0xFF) << 16) |
           (Mul((texel >> 8) & 0xFF, (colour >> 8) & 0xFF) << 8) | Mul(texel & 0xFF, colour & 0xFF);
}

// Source-alpha blending of `src` over `below`: every channel src * a + below * (1 - a), rounded,
// two channels at a time in 16-bit lanes. Right for every alpha (255 gives `src`, 0 `below`): for
// pixels of unforeseeable alpha, where a branch on it would mostly guess wrong.
inline Argb OverAny(Argb src, Argb below)
{
    const uint32_t a = src >> 24;
    const uint32_t ia = 255 - a;
    uint32_t rb = (src & 0x00FF00FFu) * a + (below & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((src >> 8) & 0x00FF00FFu) * a + ((below >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return ag | rb;
}

inline Argb Over(Argb src, Argb below)
{
    const uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return below;
    return OverAny(src, below);
}

inline Argb Blend(Argb texel, Argb colour, Argb below)
{
    return Over(colour == 0xFFFFFFFFu ? texel : Modulate(texel, colour), below);
}

// ---- two pixels in lanes: B, G, R, A of each in a 16-bit lane -------------------------------

#if defined(__SSE2__)
struct Lanes
{
    __m128i v;
};

inline Lanes Spread(Argb colour)
{
    return {_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128())};
}

// (t + (t >> 8)) >> 8 in every lane: the rounded division by 255 of a product that has its 128.
inline __m128i Div255(__m128i t)
{
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Mul of every channel by the matching channel of `c`.
inline Lanes Mul(Lanes s, Lanes c)
{
    return {Div255(_mm_add_epi16(_mm_mullo_epi16(s.v, c.v), _mm_set1_epi16(128)))};
}

inline Lanes Over(Lanes s, Lanes d)
{
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s.v, 0xFF), 0xFF);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return {Div255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s.v, a), _mm_mullo_epi16(d.v, ia)),
                                 _mm_set1_epi16(128)))};
}

// Four pixels at `p` as two pairs, and back.
inline void Load4(const Argb* p, Lanes& lo, Lanes& hi)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    lo = {_mm_unpacklo_epi8(v, _mm_setzero_si128())};
    hi = {_mm_unpackhi_epi8(v, _mm_setzero_si128())};
}

inline void Store4(Argb* p, Lanes lo, Lanes hi)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo.v, hi.v));
}

inline Lanes Load2(const Argb* p)
{
    return {_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128())};
}

inline void Store2(Argb* p, Lanes v)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(v.v, v.v));
}
#else
struct Lanes
{
    uint16_t v[8];
};

inline Lanes Spread(Argb colour)
{
    Lanes l{};
    for (int i = 0; i < 8; ++i) l.v[i] = static_cast<uint16_t>((colour >> (8 * (i % 4))) & 0xFF);
    return l;
}

inline Lanes Mul(Lanes s, Lanes c)
{
    for (int i = 0; i < 8; ++i) s.v[i] = static_cast<uint16_t>(Mul(s.v[i], c.v[i]));
    return s;
}

inline Lanes Over(Lanes s, Lanes d)
{
    for (int i = 0; i < 8; ++i) {
        const uint32_t a = s.v[i / 4 * 4 + 3];
        const uint32_t t = s.v[i] * a + d.v[i] * (255 - a) + 128;
        s.v[i] = static_cast<uint16_t>((t + (t >> 8)) >> 8);
    }
    return s;
}

inline Lanes Load2(const Argb* p)
{
    Lanes l{};
    for (int i = 0; i < 8; ++i) l.v[i] = static_cast<uint16_t>((p[i / 4] >> (8 * (i % 4))) & 0xFF);
    return l;
}

inline void Store2(Argb* p, Lanes v)
{
    for (int k = 0; k < 2; ++k)
        p[k] = Argb(v.v[4 * k]) | Argb(v.v[4 * k + 1]) << 8 | Argb(v.v[4 * k + 2]) << 16 |
               Argb(v.v[4 * k + 3]) << 24;
}

inline void Load4(const Argb* p, Lanes& lo, Lanes& hi)
{
    lo = Load2(p);
    hi = Load2(p + 2);
}

inline void Store4(Argb* p, Lanes lo, Lanes hi)
{
    Store2(p, lo);
    Store2(p + 2, hi);
}
#endif

// ---- runs ---------------------------------------------------------------------------------

// out[i] = Blend(in[i], colour, out[i]) for n pixels.
inline void BlendRun(Argb* out, const Argb* in, size_t n, Argb colour)
{
    const bool plain = colour == 0xFFFFFFFFu;
    const Lanes c = Spread(colour);
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        Lanes sl, sh, dl, dh;
        Load4(in + i, sl, sh);
        Load4(out + i, dl, dh);
        if (!plain) sl = Mul(sl, c), sh = Mul(sh, c);
        Store4(out + i, Over(sl, dl), Over(sh, dh));
    }
    // The blended edges of most pictures are a block of two or four; a last odd pixel has no
    // branch on its alpha either.
    if (i + 2 <= n) {
        const Lanes s = plain ? Load2(in + i) : Mul(Load2(in + i), c);
        Store2(out + i, Over(s, Load2(out + i)));
        i += 2;
    }
    if (i < n) out[i] = OverAny(plain ? in[i] : Modulate(in[i], colour), out[i]);
}

// out[i] = Modulate(in[i], colour) for n pixels (opaque texels under an opaque colour stay opaque).
inline void ModulateRun(Argb* out, const Argb* in, size_t n, Argb colour)
{
    const Lanes c = Spread(colour);
    size_t i = 0;
    for (; i + 2 <= n; i += 2) Store2(out + i, Mul(Load2(in + i), c));
    if (i < n) out[i] = Modulate(in[i], colour);
}

// out[i] = Over(src, out[i]) for n pixels.
inline void OverSolidRun(Argb* out, size_t n, Argb src)
{
    if ((src >> 24) == 255) {
        std::fill(out, out + n, src);
        return;
    }
    if ((src >> 24) == 0) return;
    const Lanes s = Spread(src);
    size_t i = 0;
    for (; i + 2 <= n; i += 2) Store2(out + i, Over(s, Load2(out + i)));
    if (i < n) out[i] = Over(src, out[i]);
}

// out[i] = in[i] for n pixels: the short runs most pictures are cut into are copied in line, four
// pixels a move.
inline void CopyRun(Argb* out, const Argb* in, size_t n)
{
    if (n < 4 || n > 64) {
        std::memcpy(out, in, n * sizeof(Argb));
        return;
    }
    constexpr size_t kFour = 4 * sizeof(Argb);
    size_t i = 0;
    for (; i + 4 <= n; i += 4) std::memcpy(out + i, in + i, kFour);
    if (i < n) std::memcpy(out + n - 4, in + n - 4, kFour); // the last four again: the same texels
}

} // namespace plat::soft::pixels
