#pragma once
// Loads pictures by file name once and keeps them; makes the textures of text labels and the glyph atlases
// they are set from; re-creates every texture when the drawing device was lost.
//
// A picture that is missing or unreadable is reported once on the log, by name, and gives an empty handle.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/texture.h"

namespace engine {

class Engine;
class GlyphAtlas;

class TextureCache {
 public:
  explicit TextureCache(Engine& engine);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture in the asset folder; empty when it cannot be loaded.
  TextureHandle load(const std::string& fileName);
  // True when the picture is already decoded and uploaded.
  bool contains(const std::string& fileName) const;
  // A texture of white text, owned by the caller's handle; the cache re-creates it after a device reset.
  TextureHandle createText(const std::string& text, const std::string& font, float size);
  // The atlas of a font and size, made on first use and kept as long as the cache.
  GlyphAtlas& glyphAtlas(const std::string& font, float size);

  // Re-uploads every picture and re-draws every text texture and atlas (after the drawing device lost them).
  void reloadAllTextures();
  // Drops the pictures that no node uses any more.
  void removeUnusedTextures();

  std::size_t textureCount() const;
  // Bytes of pixels held by all live textures, atlases included (width * height * 4 each).
  std::size_t bytesHeld() const;

 private:
  struct TextSource {
    std::string text;
    std::string font;
    float size;
  };
  std::shared_ptr<Texture> upload(const std::string& fileName, std::string& error);

  Engine& engine_;
  std::unordered_map<std::string, std::shared_ptr<Texture>> pictures_;
  std::unordered_set<std::string> failed_;  // names already reported, so each is logged once
  std::vector<std::pair<std::weak_ptr<Texture>, TextSource>> texts_;
  std::vector<std::unique_ptr<GlyphAtlas>> atlases_;  // a handful: one per font and size in use
};

}  // namespace engine
