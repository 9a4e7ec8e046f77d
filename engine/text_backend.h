#pragma once
// A backend's text role: measuring and rasterising one line of text in a named font. Game thread only.

#include <string>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

class TextBackend {
 public:
  virtual ~TextBackend() = default;

  // The size in points of `text` set in `font` at `size` points.
  virtual Size measureText(const std::string& text, const std::string& font, float size) = 0;
  // White glyphs on transparency (the label tints them); an image without pixels when nothing can be drawn.
  virtual Image renderText(const std::string& text, const std::string& font, float size) = 0;
};

}  // namespace engine
