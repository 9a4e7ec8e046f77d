/*
 * Blends and converts rows of n pixels held as 32-bit words. With SSE2 a loop takes four pixels at
 * a time through unaligned loads and a plain loop finishes the last few; without it the plain loop
 * does the whole row. Both round alike, so a pixel's result does not depend on where in the row it
 * falls. The blending functions expect premultiplied sources, which premultiplyRow() makes from
 * straight RGBA bytes.
 */
#include "engine/backend/software/pixel_rows.h"

#include <cstring>

#include "engine/backend/software/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixels {

namespace {

#if defined(__SSE2__)
// Each 16-bit lane times its k / 255, rounded: (t + t / 256) / 256 with t = x k + 128, as scale() does.
inline __m128i scaleLanes(__m128i x, __m128i k) {
  // With x and k at most 255, t reaches 65153 and the sum below 65407, which still fit 16 unsigned
  // bits; the shifts must therefore be logical, not arithmetic. For x = 200, k = 128: t = 25728,
  // plus 100 is 25828, and the high byte is 100.
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, k), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels, each channel times its pixel's k / 255 (k in the low 16 bits of each pixel's 32-bit lane).
inline __m128i scalePixels(__m128i p, __m128i k32) {
  const __m128i k16 = _mm_or_si128(k32, _mm_slli_epi32(k32, 16));  // k in both halves of each pixel
  const __m128i zero = _mm_setzero_si128();
  // Two pixels widen to eight 16-bit lanes; repeating each pixel's k16 word gives its four
  // channels the same k.
  const __m128i low = scaleLanes(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi32(k16, k16));
  const __m128i high = scaleLanes(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi32(k16, k16));
  return _mm_packus_epi16(low, high);
}

// Four premultiplied pixels over four others.
inline __m128i overPixels(__m128i dst, __m128i src) {
  // The byte addition below wraps rather than saturates, so no source channel may exceed its
  // alpha. At alpha 128 a channel is at most 128 and the destination keeps at most 127, together
  // 255.
  const __m128i keep = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(src, 24));
  return _mm_add_epi8(src, scalePixels(dst, keep));
}

inline __m128i load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
#endif

}  // namespace

void overRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) store(dst + i, overPixels(load(dst + i), load(src + i)));
#endif
  for (; i < n; ++i) dst[i] = over(dst[i], src[i]);
}

void scaledOverRow(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t k) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i k32 = _mm_set1_epi32(static_cast<int>(k));
  // Alpha is scaled along with colour, and before it is read for the blend: an opaque source at k
  // = 128 covers with alpha 128.
  for (; i + 4 <= n; i += 4) store(dst + i, overPixels(load(dst + i), scalePixels(load(src + i), k32)));
#endif
  for (; i < n; ++i) dst[i] = over(dst[i], scale(src[i], k));
}

void addRow(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t k) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i k32 = _mm_set1_epi32(static_cast<int>(k));
  for (; i + 4 <= n; i += 4) {
    const __m128i light = k == 255 ? load(src + i) : scalePixels(load(src + i), k32);
    // Saturating, so 200 + 100 stops at 255 instead of wrapping to 44.
    store(dst + i, _mm_adds_epu8(load(dst + i), light));
  }
#endif
  for (; i < n; ++i) dst[i] = addSaturated(dst[i], k == 255 ? src[i] : scale(src[i], k));
}

void fillOverRow(std::uint32_t* dst, std::uint32_t colour, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i src = _mm_set1_epi32(static_cast<int>(colour));
  // One colour has one alpha, so its complement is worked out once for the row.
  const __m128i keep = _mm_set1_epi32(static_cast<int>(255 - alphaOf(colour)));
  for (; i + 4 <= n; i += 4) store(dst + i, _mm_add_epi8(src, scalePixels(load(dst + i), keep)));
#endif
  for (; i < n; ++i) dst[i] = over(dst[i], colour);
}

// Returns the bitwise AND of the row's alphas: 255 exactly when every pixel is opaque, or the row
// is empty. Any other value only says that some pixel is not; 128 and 127 together give 0.
std::uint32_t premultiplyRow(std::uint32_t* dst, const std::uint8_t* rgba, int n, bool swapRedAndBlue) {
  int i = 0;
  std::uint32_t alphas = 255;
#if defined(__SSE2__)
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i middle = _mm_set1_epi32(static_cast<int>(0x0000FF00u)), low = _mm_set1_epi32(0xFF);
  __m128i allAlphas = _mm_set1_epi32(-1);
  for (; i + 4 <= n; i += 4) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + static_cast<std::size_t>(i) * 4));
    const __m128i alpha = _mm_srli_epi32(p, 24);
    allAlphas = _mm_and_si128(allAlphas, p);
    // The swap drops the alpha byte, so alpha has to be taken out before it.
    if (swapRedAndBlue)
      p = _mm_or_si128(_mm_and_si128(p, middle), _mm_or_si128(_mm_slli_epi32(_mm_and_si128(p, low), 16),
                                                              _mm_and_si128(_mm_srli_epi32(p, 16), low)));
    // With its alpha byte at 255, scaling the pixel by its alpha leaves alpha itself there.
    store(dst + i, scalePixels(_mm_or_si128(p, opaque), alpha));
  }
  std::uint32_t lanes[4];
  std::memcpy(lanes, &allAlphas, sizeof lanes);
  // Whole pixels were ANDed, so only the top bytes count. If no group of four ran, the lanes are
  // still all ones and change nothing.
  for (const std::uint32_t lane : lanes) alphas &= lane >> 24;
#endif
  const int red = swapRedAndBlue ? 16 : 0, blue = 16 - red;
  for (; i < n; ++i) {
    const std::uint8_t* in = rgba + static_cast<std::size_t>(i) * 4;
    const std::uint32_t a = in[3];
    alphas &= a;
    const std::uint32_t straight = static_cast<std::uint32_t>(in[0]) << red | static_cast<std::uint32_t>(in[1]) << 8 |
                                   static_cast<std::uint32_t>(in[2]) << blue | 255u << 24;
    dst[i] = a == 255 ? straight : scale(straight, a);
  }
  return alphas;
}

}  // namespace engine::pixels
