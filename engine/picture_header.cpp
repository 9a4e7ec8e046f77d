/*
 * Reads a picture's size from the first 24 bytes of a PNG file, refusing the file at the first
 * check that fails.
 */
#include "engine/picture_header.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The caller must make sure that four bytes exist from `at`. Bytes 0, 0, 4, 0 give 1024.
std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

}  // namespace

std::optional<PictureSize> checkPictureHeader(std::span<const std::uint8_t> bytes, std::string& error) {
  // Signature, then the IHDR chunk: its length (13), its type, the width and the height.
  constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;
  // The length is tested first: every read below, up to byte 23, relies on it.
  if (bytes.size() < kHeaderBytes || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) {
    error = "not a PNG picture";
    return std::nullopt;
  }
  if (bigEndian32(bytes, 8) != 13 || !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) {
    error = "the PNG header is damaged";
    return std::nullopt;
  }
  const std::uint32_t width = bigEndian32(bytes, 16), height = bigEndian32(bytes, 20);
  if (width == 0 || height == 0) {
    error = "the picture is empty";
    return std::nullopt;
  }
  // Compared while still unsigned, so a huge value is refused here rather than turning negative in
  // the casts to int below.
  if (width > kLargestPictureSide || height > kLargestPictureSide) {
    error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
            std::to_string(kLargestPictureSide) + " on a side";
    return std::nullopt;
  }
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
