#pragma once
// Rows of the software drawing's pixels blended at once: where a frame's time goes (a backdrop over the whole
// window, the fade). Each gives, pixel for pixel, what the word arithmetic of pixel_math.h gives; on x86-64 four
// pixels at a time in SSE2, elsewhere one at a time.

#include <cstdint>

namespace engine::pixels {

// dst = src over dst, for n premultiplied pixels.
void overRow(std::uint32_t* dst, const std::uint32_t* src, int n);
// dst = (src scaled by k / 255) over dst: a picture at some opacity.
void scaledOverRow(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t k);
// dst = dst + (src scaled by k / 255), each channel at most 255: light added (k 255 for the picture as it is).
void addRow(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t k);
// dst = colour over dst, one premultiplied colour for the whole row: the fade.
void fillOverRow(std::uint32_t* dst, std::uint32_t colour, int n);
// n straight RGBA pixels (4 bytes each) as premultiplied words, red and blue swapped or not (for a frame whose
// bytes go blue, green, red); returns the AND of their alphas (255: all opaque).
std::uint32_t premultiplyRow(std::uint32_t* dst, const std::uint8_t* rgba, int n, bool swapRedAndBlue);

}  // namespace engine::pixels
