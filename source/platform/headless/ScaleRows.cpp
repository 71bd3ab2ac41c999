#include "platform/headless/ScaleRows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QV_SCALE_ROWS_AVX2 1
#endif

namespace plat::soft {

namespace {

constexpr Argb kOpaque = 0xFF000000u;

// `a` and `b` mixed, `weight` 256ths of `b`; red and blue are weighed together in one word.
inline Argb Mix(Argb a, Argb b, uint32_t weight)
{
    const uint32_t keep = 256 - weight;
    const uint32_t rb = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8) & 0xFF00FFu;
    const uint32_t g = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight + 0x008000u) >> 8) & 0x00FF00u;
    return rb | g | kOpaque;
}

void MixAcrossPlain(const Argb* line, const int32_t* first, const int32_t* second, const uint32_t* weight,
                    Argb* out, int n)
{
    for (int i = 0; i < n; ++i) out[i] = Mix(line[first[i]], line[second[i]], weight[i] & 0xFFFFu);
}

// Channel by channel: a loop the compiler turns into vector instructions of the baseline.
void MixRowsPlain(const Argb* upper, const Argb* lower, uint32_t weight, Argb* out, int n)
{
    const auto* a = reinterpret_cast<const uint8_t*>(upper);
    const auto* b = reinterpret_cast<const uint8_t*>(lower);
    auto* o = reinterpret_cast<uint8_t*>(out);
    const auto keep = static_cast<uint16_t>(256 - weight), take = static_cast<uint16_t>(weight);
    for (size_t i = 0, bytes = size_t(n) * 4; i < bytes; ++i)
        o[i] = static_cast<uint8_t>((uint16_t(a[i] * keep + b[i] * take + 128)) >> 8);
}

#ifdef QV_SCALE_ROWS_AVX2

// One 16-bit lane a channel: x and y mixed, `take` 256ths of y. With keep + take = 256 every sum
// stays below 65536, so the lanes give the plain loops' result.
__attribute__((target("avx2"))) inline __m256i MixLanes(__m256i x, __m256i y, __m256i take)
{
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(256), take);
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(x, keep), _mm256_mullo_epi16(y, take));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}

// Eight pixels mixed: their channels widened to 16 bits in two halves and narrowed back. unpacklo
// takes pixels 0, 1 (and 4, 5) of each 128-bit lane, unpackhi 2, 3 (and 6, 7); packus puts them
// back in that order.
__attribute__((target("avx2"))) inline __m256i MixEight(__m256i a, __m256i b, __m256i takeLow,
                                                        __m256i takeHigh)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = MixLanes(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), takeLow);
    const __m256i high = MixLanes(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), takeHigh);
    return _mm256_packus_epi16(low, high);
}

__attribute__((target("avx2"))) void MixAcrossAvx2(const Argb* line, const int32_t* first,
                                                   const int32_t* second, const uint32_t* weight, Argb* out,
                                                   int n)
{
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(kOpaque));
    const auto* base = reinterpret_cast<const int*>(line);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // Loaded one by one: the vector unit's gathers are slower than that on the processors
        // measured.
        const int32_t* f = first + i;
        const int32_t* g = second + i;
        const __m256i a = _mm256_setr_epi32(base[f[0]], base[f[1]], base[f[2]], base[f[3]], base[f[4]],
                                            base[f[5]], base[f[6]], base[f[7]]);
        const __m256i b = _mm256_setr_epi32(base[g[0]], base[g[1]], base[g[2]], base[g[3]], base[g[4]],
                                            base[g[5]], base[g[6]], base[g[7]]);
        // Each pixel's weight four times, once for each of its channels.
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weight + i));
        const __m256i mixed = MixEight(a, b, _mm256_unpacklo_epi32(w, w), _mm256_unpackhi_epi32(w, w));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_or_si256(mixed, opaque));
    }
    MixAcrossPlain(line, first + i, second + i, weight + i, out + i, n - i);
}

__attribute__((target("avx2"))) void MixRowsAvx2(const Argb* upper, const Argb* lower, uint32_t weight,
                                                 Argb* out, int n)
{
    const __m256i take = _mm256_set1_epi16(static_cast<short>(weight));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), MixEight(a, b, take, take));
    }
    MixRowsPlain(upper + i, lower + i, weight, out + i, n - i);
}

#endif

} // namespace

const ScaleRowKernels& PlainScaleRows()
{
    static const ScaleRowKernels plain{MixAcrossPlain, MixRowsPlain};
    return plain;
}

const ScaleRowKernels& FastScaleRows()
{
#ifdef QV_SCALE_ROWS_AVX2
    static const ScaleRowKernels avx2{MixAcrossAvx2, MixRowsAvx2};
    static const bool has = __builtin_cpu_supports("avx2");
    if (has) return avx2;
#endif
    return PlainScaleRows();
}

} // namespace plat::soft
