#pragma once
// Reads a picture file (PNG) to straight RGBA, and writes one.

#include <optional>
#include <string>

#include "engine/image.h"

namespace engine {

// Nothing when the file is missing, is not a regular file, is larger than kLargestPictureFile, says in its
// header that it is larger than kLargestPictureSide on a side, or cannot be decoded; `error` then says why.
std::optional<Image> loadImageFile(const std::string& path, std::string& error);

// Writes `image` as a PNG file. False, with the reason, when it cannot be encoded or written (a full disk).
bool saveImageFile(const Image& image, const std::string& path, std::string& error);

}  // namespace engine
