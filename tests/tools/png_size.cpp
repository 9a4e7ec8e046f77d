/*
 * Takes a picture's width and height from fixed offsets in the first 24 bytes, without decoding
 * the image or checking anything after them.
 */
#include "tools/png_size.h"

#include <algorithm>
#include <array>

namespace asset_test {
namespace {

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         std::uint32_t{bytes[at + 3]};
}

}  // namespace

std::optional<PixelSize> pngSize(std::span<const std::uint8_t> bytes) {
  constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::array<std::uint8_t, 4> kHeader = {'I', 'H', 'D', 'R'};
  // The length test must come first: it keeps both comparisons and the reads up to byte 23 inside
  // the span.
  if (bytes.size() < 24 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()) ||
      !std::equal(kHeader.begin(), kHeader.end(), bytes.begin() + 12)) {
    return std::nullopt;
  }
  return PixelSize{static_cast<int>(bigEndian(bytes, 16)), static_cast<int>(bigEndian(bytes, 20))};
}

}  // namespace asset_test
