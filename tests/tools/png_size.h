#pragma once
// The pixel size of a PNG file, read from its header.

#include <cstdint>
#include <optional>
#include <span>

namespace asset_test {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Nothing when the bytes do not start like a PNG file with its IHDR chunk.
std::optional<PixelSize> pngSize(std::span<const std::uint8_t> bytes);

}  // namespace asset_test
