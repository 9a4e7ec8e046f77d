/*
 * Hands picture decoding to the shared file reader and passes its result and error text through.
 */
#include "engine/backend/sdl/sdl_platform.h"

#include "engine/backend/image_file.h"

namespace engine {

std::optional<Image> SdlPlatform::decodeImage(const std::string& path, std::string& error) {
  return loadImageFile(path, error);
}

}  // namespace engine
