#pragma once
// Every texture the engine draws with, by what it shows: the pictures of the asset folder (picture_store.h: loaded
// once by name, decoded ahead, kept within their budget, packed into pages) and the textures of text
// (text_textures.h: labels' own textures and glyph atlases). After the drawing device was lost, both make their
// textures again. Drawing itself only reads texture ids (idForDrawing).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset_folder.h"
#include "engine/backend.h"
#include "engine/picture_store.h"
#include "engine/text_textures.h"
#include "engine/texture.h"

namespace engine {

class GlyphAtlas;
class Log;
class Node;

class TextureCache {
 public:
  // The backend's objects, the log and the folder must outlive the cache.
  TextureCache(const Backend& backend, Log& log, const AssetFolder& assets);

  // Pictures (picture_store.h).
  TextureHandle load(const std::string& fileName) { return pictures_.load(fileName); }
  bool contains(const std::string& fileName) const { return pictures_.contains(fileName); }
  void setLoading(TextureLoading loading) { pictures_.setLoading(loading); }
  // The same, with pictures from `source` (which may not wait: PictureFeed) instead of decode threads.
  void setLoading(TextureLoading loading, std::unique_ptr<PictureSource> source) {
    pictures_.setLoading(loading, std::move(source));
  }
  const TextureLoading& loading() const { return pictures_.loading(); }
  bool waitingForPictures() const { return pictures_.waitingForPictures(); }
  void preload(const std::vector<std::string>& fileNames) { pictures_.preload(fileNames); }
  void packTogether(const std::vector<std::string>& fileNames) { pictures_.packTogether(fileNames); }
  void prepareFrame(const Node* shown) { pictures_.prepareFrame(shown); }
  void removeUnusedTextures() { pictures_.removeUnused(); }

  // The texture to draw a picture with (a packed picture's page's); 0 for one that draws nothing. Only reads: the
  // frame's prepareFrame made ready every picture the frame draws.
  static TextureId idForDrawing(const Texture& texture);

  // Text (text_textures.h).
  TextureHandle createText(const std::string& text, const std::string& font, float size) {
    return texts_.create(text, font, size);
  }
  GlyphAtlas& glyphAtlas(const std::string& font, float size) { return texts_.glyphAtlas(font, size); }

  // Makes every picture, text texture and atlas again (after the drawing device lost them).
  void reloadAllTextures();

  std::size_t textureCount() const { return pictures_.countInUse() + texts_.count(); }
  // Bytes of pixels held by all live textures, atlases included (width * height * 4 each); kept pictures not.
  std::size_t bytesHeld() const { return pictures_.bytesInUse() + texts_.bytes(); }
  // Bytes of pixels of the pictures kept after their scenes released them (at most TextureLoading::keptBytes).
  std::size_t bytesKept() const { return pictures_.bytesKept(); }
  // Bytes of pixels counted against the pictures' budget: those of every picture loaded, kept or decoding.
  std::size_t pictureBytesTaken() const { return pictures_.bytesTaken(); }

 private:
  TextTextures texts_;
  PictureStore pictures_;  // after the texts: the workers stop first
};

}  // namespace engine
