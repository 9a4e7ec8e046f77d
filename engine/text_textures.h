#pragma once
// The textures of text: a label's own texture of white text (owned by the label's handle), and the glyph atlases
// of the fonts and sizes in use (glyph_atlas.h: one per font and size, made on first use and kept). Both are drawn
// again when the drawing device lost them.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend.h"
#include "engine/texture.h"

namespace engine {

class GlyphAtlas;

class TextTextures {
 public:
  // The objects behind the backend's roles must outlive the textures.
  explicit TextTextures(const Backend& backend);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // A texture of white text, owned by the caller's handle.
  TextureHandle create(const std::string& text, const std::string& font, float size);
  // The atlas of a font and size, made on first use and kept as long as this.
  GlyphAtlas& glyphAtlas(const std::string& font, float size);

  // Draws every text texture and atlas again (after the drawing device lost them).
  void reload();

  // Text textures still held, and atlases with a texture.
  std::size_t count() const;
  // Their pixels' bytes (width * height * 4 each).
  std::size_t bytes() const;

 private:
  struct Source {
    std::string text;
    std::string font;
    float size;
  };

  Backend backend_;
  std::vector<std::pair<std::weak_ptr<Texture>, Source>> texts_;
  std::vector<std::unique_ptr<GlyphAtlas>> atlases_;  // a handful: one per font and size in use
};

}  // namespace engine
