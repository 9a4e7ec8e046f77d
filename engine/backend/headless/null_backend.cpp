/*
 * Gives callers plausible sizes and ids without drawing anything. Text is measured by arithmetic
 * alone, so results do not depend on installed fonts, and renderText takes its image size from
 * measureText so that the two agree.
 */
#include "engine/backend/headless/null_backend.h"

#include <cmath>

#include "engine/backend/image_file.h"

namespace engine {

std::optional<Image> NullPlatform::decodeImage(const std::string& path, std::string& error) {
  return loadImageFile(path, error);
}

TextureId NullDrawing::createTexture(const Image& image) {
  if (image.width <= 0 || image.height <= 0) return 0;
  return nextId_++;
}

Size NullText::measureText(const std::string& text, const std::string& font, float size) {
  (void)font;
  std::size_t characters = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and add nothing.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  return {std::ceil(0.55f * size * static_cast<float>(characters)), std::ceil(1.2f * size)};
}

Image NullText::renderText(const std::string& text, const std::string& font, float size) {
  const Size s = measureText(text, font, size);
  // Empty text has width 0, and createTexture answers such an image with id 0.
  return Image{static_cast<int>(s.width), static_cast<int>(s.height), {}};
}

}  // namespace engine
