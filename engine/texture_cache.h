#pragma once
// Loads pictures by file name once and keeps them; makes the textures of text labels and the glyph atlases
// they are set from; re-creates every texture when the drawing device was lost.
//
// A picture that is missing or unreadable is reported once on the log, by name, and gives an empty handle.
//
// By default a picture is decoded and uploaded when it is loaded. With decode threads (setLoading), loading a
// PNG reads only its header, for the size, and the pixels are decoded on the workers and uploaded on the game
// thread when a node first draws the picture (idForDrawing), or earlier, one a frame, once decoded, so that a screen
// built in a press handler costs that frame almost nothing, and a screen that fades in finds its pictures uploaded at
// the half-way point. When a texture is made depends on when its decode finished, but nothing the game sees does: sizes
// come from headers, and a picture whose decode failed is reported when it is first drawn. A picture whose header reads
// but whose pixels do not keeps its size, draws nothing, and is reported when it is first drawn. Pictures no scene uses
// any more can be kept, most recently released first, within a byte budget, so that a screen shown again without a fade
// (the back key) finds its pictures ready.
//
// Pictures may also come from outside (setLoading with a PictureFeed: the browser's page downloads and decodes
// them): sizes then come from the platform's list, pixels when the host delivers them, and the host asks
// waitingForPictures() before each frame so that it never draws a picture that has not arrived.
//
// Small pictures a screen draws together can be packed into shared pages (packTogether, picture_pages.h): what the
// game sees of them (size, name) is unchanged; only their texture is shared, so their quads draw as one call. Packed
// pictures are dropped, not kept, when no scene uses them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/picture_loader.h"
#include "engine/picture_pages.h"
#include "engine/texture.h"

namespace engine {

class Engine;
class GlyphAtlas;

struct TextureLoading {
  int decodeThreads = 0;      // 0: decode and upload at load, on the game thread
  std::size_t keptBytes = 0;  // pictures released by every scene kept up to this many bytes of pixels
};

class TextureCache {
 public:
  explicit TextureCache(Engine& engine);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture in the asset folder; empty when it cannot be loaded.
  TextureHandle load(const std::string& fileName);
  // True when a scene's node (or a handle) holds the picture; kept and preloaded pictures do not count.
  bool contains(const std::string& fileName) const;
  // How pictures are decoded and kept; set before the first load.
  void setLoading(TextureLoading loading);
  // The same, with pictures from `source` (which may not wait: PictureFeed) instead of decode threads.
  void setLoading(TextureLoading loading, std::unique_ptr<PictureLoader> source);
  // True when a picture a scene holds has not arrived from a source that cannot wait: a frame drawing it now would
  // show the screen half-drawn.
  bool waitingForPictures() const;
  const TextureLoading& loading() const { return loading_; }
  // With decode threads: starts decoding pictures a screen may show soon without a fade (a board, a popup), and
  // keeps them as released pictures; without, nothing.
  void preload(const std::vector<std::string>& fileNames);
  // Plans pages for those of these pictures that are small and not loaded yet: loading one of them then puts it in
  // its page. Plans not used by the next removeUnusedTextures are dropped.
  void packTogether(const std::vector<std::string>& fileNames);
  // The texture to draw a picture with (a packed picture's page's): uploads its pixels first if they are still with
  // the decoder.
  TextureId idForDrawing(const Texture& texture);
  // A texture of white text, owned by the caller's handle; the cache re-creates it after a device reset.
  TextureHandle createText(const std::string& text, const std::string& font, float size);
  // The atlas of a font and size, made on first use and kept as long as the cache.
  GlyphAtlas& glyphAtlas(const std::string& font, float size);

  // Re-uploads every picture and re-draws every text texture and atlas (after the drawing device lost them).
  void reloadAllTextures();
  // Drops the pictures that no node uses any more.
  void removeUnusedTextures();

  std::size_t textureCount() const;
  // Bytes of pixels held by all live textures, atlases included (width * height * 4 each); kept pictures not.
  std::size_t bytesHeld() const;
  // Bytes of pixels of the pictures kept after their scenes released them (at most TextureLoading::keptBytes).
  std::size_t bytesKept() const;

 private:
  struct TextSource {
    std::string text;
    std::string font;
    float size;
  };
  struct Kept {
    std::string name;
    std::shared_ptr<Texture> texture;
  };
  std::shared_ptr<Texture> upload(const std::string& fileName, std::string& error);
  std::shared_ptr<Texture> request(const std::string& fileName, std::string& error);
  std::shared_ptr<Texture> takeKept(const std::string& fileName);
  void keep(const std::string& name, std::shared_ptr<Texture> texture);
  void forget(const Texture* texture);  // drops its decode, if it is still with the decoder
  void finishUpload(const Texture& texture);
  bool placeInPage(Texture& texture, const Image& image);
  void uploadAhead();
  void startFrame();

  Engine& engine_;
  std::unordered_map<std::string, std::shared_ptr<Texture>> pictures_;
  std::unordered_set<std::string> failed_;  // names already reported, so each is logged once
  std::vector<std::pair<std::weak_ptr<Texture>, TextSource>> texts_;
  std::vector<std::unique_ptr<GlyphAtlas>> atlases_;  // a handful: one per font and size in use
  TextureLoading loading_;
  std::unique_ptr<PictureLoader> loader_;
  struct Decoding {
    PictureLoader::Ticket ticket;
    std::weak_ptr<Texture> texture;
  };
  std::unordered_map<const Texture*, Decoding> decoding_;  // pictures loaded but not drawn yet
  std::vector<Kept> kept_;                                 // released pictures, oldest first
  std::vector<std::weak_ptr<Texture>> uploadOrder_;        // pictures loaded with decode threads, in load order
  std::uint64_t lastAheadFrame_ = 0;
  std::unordered_map<std::string, PagePlace> planned_;  // packed pictures not loaded yet
  std::vector<std::weak_ptr<PicturePage>> pages_;       // every page made, to make their textures again
  std::vector<TextureId> retired_;                      // page textures replaced this frame, given back on the next
};

}  // namespace engine
