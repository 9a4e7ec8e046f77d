#pragma once
// What a picture file says of itself before any pixel is decoded, so that a small file cannot make the game
// decode a picture of gigabytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The largest picture, in pixels on each side: what every renderer the game runs on can hold as one texture.
inline constexpr int kLargestPictureSide = 8192;
// A picture file larger than this is refused unread; the game's largest is under 1 MB.
inline constexpr std::uintmax_t kLargestPictureFile = 64u << 20;

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size in a PNG file's header (its signature and IHDR chunk) when it is one and at most kLargestPictureSide
// on each side. Nothing otherwise, with one short reason in `error`.
std::optional<PictureSize> checkPictureHeader(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
