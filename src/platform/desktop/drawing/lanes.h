// Pixel arithmetic on two pixels at once, in the compiler's portable vector types.
#pragma once

#include "platform/desktop/drawing/bitmap.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace roamly::platform::desktop::lanes {

static_assert(std::endian::native == std::endian::little);

/// Blue, green, red and alpha of one pixel and then of another, each with room for a product.
using Pair = std::uint16_t __attribute__((vector_size(16)));
using SignedPair = std::int16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using PackedPair = std::uint8_t __attribute__((vector_size(8)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

inline Pair widen(std::uint64_t twoPixels)
{
    const auto bytes = std::bit_cast<Bytes>(Halves{twoPixels, 0});
    return std::bit_cast<Pair>(__builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19,
                                                       4, 20, 5, 21, 6, 22, 7, 23));
}

inline Pair twice(Pixel pixel)
{
    return widen(std::uint64_t{pixel} << 32 | pixel);
}

template <int count = 2>
Pair load(const Pixel* pixels)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, pixels, count * sizeof(Pixel));
    return widen(bits);
}

/// Levels above 255, which added light can reach, are stored as 255.
template <int count = 2>
void store(Pixel* pixels, Pair pair)
{
#if defined(__SSE2__)
    // One instruction packs and limits levels, which never come near the sign of a lane.
    const auto packed = std::bit_cast<Halves>(
        _mm_packus_epi16(std::bit_cast<__m128i>(pair), std::bit_cast<__m128i>(pair)))[0];
#else
    const auto levels = std::bit_cast<SignedPair>(pair);
    const auto packed = __builtin_convertvector(levels < 255 ? levels : 255, PackedPair);
#endif
    std::memcpy(pixels, &packed, count * sizeof(Pixel));
}

/// Multiplies by factors for which 255 means 1.
inline Pair times(Pair pair, Pair factors)
{
    return (pair * factors + 255) >> 8;
}

inline Pair over(Pair top, Pair bottom)
{
    const Pair alphas = __builtin_shufflevector(top, top, 3, 3, 3, 3, 7, 7, 7, 7);
    return top + times(bottom, 255 - alphas);
}

/// Goes `share` 256ths of the way from one pair to the other.
inline Pair mix(Pair from, Pair to, Pair share)
{
    return ((from << 8) + (to - from) * share) >> 8;
}

inline Pair firsts(Pair a, Pair b)
{
    return __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11);
}

inline Pair seconds(Pair a, Pair b)
{
    return __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15);
}

} // namespace roamly::platform::desktop::lanes
