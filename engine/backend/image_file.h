#pragma once
// Decodes a picture file (PNG, and whatever else SDL_image reads) to straight RGBA.

#include <optional>
#include <string>

#include "engine/image.h"

namespace engine {

// Nothing when the file is missing or cannot be decoded; `error` then says why.
std::optional<Image> loadImageFile(const std::string& path, std::string& error);

}  // namespace engine
