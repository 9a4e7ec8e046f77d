/*
 * Answers picture decoding from the shared memory, asking the null backend's platform only for
 * paths not seen before.
 */
#include "reliability/remembering_backend.h"

std::optional<engine::Image> RememberingBackend::decodeImage(const std::string& path, std::string& error) {
  auto known = memory_.pictures.find(path);
  if (known == memory_.pictures.end()) {
    std::string why;
    std::optional<engine::Image> image = null_.platform.decodeImage(path, why);
    if (image) image->rgba = {};  // only the size matters without a screen
    known = memory_.pictures.emplace(path, std::move(image)).first;
    memory_.errors.emplace(path, why);
  }
  // A remembered failure reports its error again on each call; success leaves `error` untouched.
  if (!known->second) error = memory_.errors[path];
  return known->second;
}
