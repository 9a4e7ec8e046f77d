/*
 * Chains file access and the PNG codec. Loading goes from cheap checks to costly ones and stops at
 * the first failure, whose step has filled in the error.
 */
#include "engine/backend/image_file.h"

#include "engine/backend/png_codec.h"
#include "engine/file_access.h"
#include "engine/picture_header.h"

namespace engine {

std::optional<Image> loadImageFile(const std::string& path, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!readRegularFile(path, kLargestPictureFile, bytes, error)) return std::nullopt;
  if (bytes.empty()) {
    error = "the file is empty";
    return std::nullopt;
  }
  // Comes before decoding, so an oversized picture is refused before memory is taken for its
  // pixels.
  if (!checkPictureHeader(bytes, error)) return std::nullopt;
  return decodePng(bytes, error);
}

bool saveImageFile(const Image& image, const std::string& path, std::string& error) {
  const std::vector<std::uint8_t> file = encodePng(image, error);
  // An empty result is the encoder's failure: nothing is written and its reason stays in the
  // error.
  return !file.empty() && writeWholeFile(path, file, error);
}

}  // namespace engine
