#pragma once
// Arithmetic on the software drawing's pixels: 32-bit words of four 8-bit channels, alpha in the top byte, colour
// premultiplied by it. Most of it works on two channels at once, each in a 16-bit half of a word, which has room
// for a channel times 256.

#include <cstdint>

namespace engine::pixels {

inline constexpr std::uint32_t kEvenChannels = 0x00FF00FFu;  // channels 0 and 2; channels 1 and 3 are odd

constexpr std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

// Every channel times k / 255, rounded; k from 0 to 255. (t + t / 256) / 256 with t = x + 128 is round(x / 255)
// for every x up to 255 * 255.
constexpr std::uint32_t scale(std::uint32_t pixel, std::uint32_t k) {
  std::uint32_t even = (pixel & kEvenChannels) * k + 0x00800080u;
  std::uint32_t odd = ((pixel >> 8) & kEvenChannels) * k + 0x00800080u;
  even = ((even + ((even >> 8) & kEvenChannels)) >> 8) & kEvenChannels;
  odd = (odd + ((odd >> 8) & kEvenChannels)) & ~kEvenChannels;
  return even | odd;
}

// One channel times k / 255, rounded, for tints whose channels differ.
constexpr std::uint32_t scaleChannel(std::uint32_t value, std::uint32_t k) {
  const std::uint32_t t = value * k + 128;
  return (t + (t >> 8)) >> 8;
}

// A premultiplied pixel over another: src + dst (255 - src alpha) / 255. Channels of a premultiplied pixel never
// exceed its alpha, so no sum exceeds 255.
constexpr std::uint32_t over(std::uint32_t dst, std::uint32_t src) { return src + scale(dst, 255 - alphaOf(src)); }

// The light of a premultiplied pixel added to another, each channel at most 255.
constexpr std::uint32_t addSaturated(std::uint32_t dst, std::uint32_t src) {
  std::uint32_t even = (dst & kEvenChannels) + (src & kEvenChannels);
  std::uint32_t odd = ((dst >> 8) & kEvenChannels) + ((src >> 8) & kEvenChannels);
  even = (even | (((even >> 8) & 0x00010001u) * 255)) & kEvenChannels;
  odd = (odd | (((odd >> 8) & 0x00010001u) * 255)) & kEvenChannels;
  return even | (odd << 8);
}

// a (256 - f) / 256 + b f / 256 in every channel, rounded down; f from 0 to 256.
constexpr std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t even = (((a & kEvenChannels) * g + (b & kEvenChannels) * f) >> 8) & kEvenChannels;
  const std::uint32_t odd = (((a >> 8) & kEvenChannels) * g + ((b >> 8) & kEvenChannels) * f) & ~kEvenChannels;
  return even | odd;
}

}  // namespace engine::pixels
