#pragma once
// A backend's platform role: what the engine needs of the system besides drawing, text and sound. Game thread
// only, except decodeImage, which the texture cache's decode threads call too, several at once.

#include <optional>
#include <string>

#include "engine/image.h"
#include "engine/picture_loader.h"

namespace engine {

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;

  // Decodes a picture file; nothing when it is missing or unreadable, with the reason in `error`. Safe to call
  // from any thread.
  virtual std::optional<Image> decodeImage(const std::string& path, std::string& error) = 0;
  // A picture's width and height without its pixels (a PNG's header); nothing when they cannot be told so, and the
  // picture is then decoded at once. Safe to call from any thread.
  virtual std::optional<PictureSize> pictureSize(const std::string& path) { return readPngSize(path); }
  // Hands a link to the host; the backend decides what, if anything, to open.
  virtual void openLink(const std::string& text) = 0;
};

}  // namespace engine
