// Feeds arbitrary bytes to the picture reader: the header check, then libpng's decoder for what the check lets
// through. Neither may crash or hang; nothing larger than the stated limit is ever decoded, and what decodes is
// the size its header said.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/backend/png_codec.h"
#include "engine/picture_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::string error;
  const auto header = engine::checkPictureHeader(bytes, error);
  if (!header) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (header->width < 1 || header->height < 1 || header->width > engine::kLargestPictureSide ||
      header->height > engine::kLargestPictureSide)
    __builtin_trap();
  // Decoding a picture of up to 8192 x 8192 is allowed, but would make each run take a quarter of a gigabyte:
  // the fuzzer decodes those of up to four million pixels.
  if (static_cast<std::int64_t>(header->width) * header->height > (4 << 20)) return 0;
  const auto image = engine::decodePng(bytes, error);
  if (image && (image->width != header->width || image->height != header->height ||
                image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4))
    __builtin_trap();
  if (!image && error.empty()) __builtin_trap();
  return 0;
}
