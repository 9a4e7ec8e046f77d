#pragma once
// A backend's platform role: what the engine needs of the system besides drawing, text and sound. Game thread
// only.

#include <optional>
#include <string>

#include "engine/image.h"

namespace engine {

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;

  // Decodes a picture file; nothing when it is missing or unreadable, with the reason in `error`.
  virtual std::optional<Image> decodeImage(const std::string& path, std::string& error) = 0;
  // Hands a link to the host; the backend decides what, if anything, to open.
  virtual void openLink(const std::string& text) = 0;
};

}  // namespace engine
