#pragma once
// PNG pictures through libpng, with error and warning handlers of ours: a damaged file gives one reason, and
// libpng prints nothing by itself.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image.h"

namespace engine {

// Straight RGBA, whatever the file's colour type and depth. Nothing, with libpng's reason, when the bytes do not
// decode. The caller checks the header's size first (checkPictureHeader).
std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string& error);

// The PNG file of an RGBA image; empty, with the reason, when libpng cannot make one.
std::vector<std::uint8_t> encodePng(const Image& image, std::string& error);

}  // namespace engine
