/*
 * Gives the text, sound and platform roles the same message callback, and leaves picture decoding
 * to loadImageFile.
 */
#include "engine/backend/web/web_backend.h"

#include "engine/backend/image_file.h"

namespace engine {

WebBackend::WebBackend(const std::string& fontFolder, WebMessages messages)
    : text_(fontFolder, messages), sound_(messages), platform_(messages) {}

std::optional<Image> WebBackend::decodeImage(const std::string& path, std::string& error) {
  return loadImageFile(path, error);
}

}  // namespace engine
